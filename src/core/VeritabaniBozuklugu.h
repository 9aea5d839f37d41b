#pragma once

#include "platform/db/DamageCheck.h"

#include <QString>
#include <QStringList>

class PlatformError;

// The database layer's damage check (platform/db/DamageCheck.h), which every open runs, with what
// a database the program made from a template of the data root (`sablonAdi`, e.g. "\\SINAV.mdx")
// must hold: every table and column of it, but the columns of `sonradanEklenenler` ("Tablo.Alan")
// and the tables of it ("Tablo"), which the program adds itself when missing. A file cut to
// nothing, a header alone, a page, a table or a column lost, or no database at all is damaged:
// PlatformError 3049 naming the whole path. Nothing is written to the file, and nothing is made
// beside it. Without a template, the file itself is looked at.
void BozuksaDurdur(const QString& yol, const QString& sablonAdi, const QStringList& sonradanEklenenler = {});

// What a database made from the template `sablonAdi` of the data root must hold: the template's
// tables and columns, but those of `sonradanEklenenler`. Nothing when the template is not there.
db::ExpectedSchema SablonunBekledigi(const QString& sablonAdi, const QStringList& sonradanEklenenler = {});

// BozuksaDurdur for an exam's database (against SINAV.mdx) and for the start-up database (against
// Startup.mdx), with what the program adds itself when missing left out.
void SinavVeritabaniBozuksaDurdur(const QString& yol);
void ProgramVeritabaniBozuksaDurdur(const QString& yol);

// The error of a damaged database at `yol` (number 3049; the description names the whole path).
PlatformError BozukVeritabaniHatasi(const QString& yol);
