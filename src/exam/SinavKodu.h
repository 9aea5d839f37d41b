#pragma once

#include <QString>

namespace db { class Database; }

// The exam code of an exam database: an upper group of letters and a lower group of digits,
// kept in the first row of the table SinavKodu.

// The lower group as stored: a number gets leading zeros to three digits ("7" -> "007"); an
// empty text stays empty, any other text is kept as typed.
QString AltGrupBicimle(const QString& yazilan);

// Writes both groups into the first row, adding the row when the table is empty.
void SinavKoduYaz(db::Database& sinav, const QString& ustGrup, const QString& altGrup);
