#pragma once

#include <QtGlobal>

namespace db { class Recordset; }

// Deciphers the enciphered fields of the current record of a linked program's recordset (field
// group 1: the student fields). The plain values go into the record's edit buffer and are never
// saved: the caller moves on, which drops the edit. Errors end it silently.
void SifreliAlanlariCoz(db::Recordset& kayit, qint32 mod, qint32 alanGrubu);
