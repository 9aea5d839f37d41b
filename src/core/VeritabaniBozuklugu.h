#pragma once

#include <QString>
#include <QStringList>

class PlatformError;

// A database the program made from a template of the data root (`sablonAdi`, e.g. "\\SINAV.mdx")
// that lacks a table or a column of it (a file cut to nothing, a header alone, a table or a column
// lost) or is no database at all is damaged: PlatformError 3049 naming the whole path. The columns
// of `sonradanEklenenler` ("Tablo.Alan") and the tables of it ("Tablo") are added by the program
// itself when missing and are not asked for. Nothing is written to the file; with no template to
// compare, only the file's header is looked at.
void BozuksaDurdur(const QString& yol, const QString& sablonAdi, const QStringList& sonradanEklenenler = {});

// BozuksaDurdur for an exam's database (against SINAV.mdx) and for the start-up database (against
// Startup.mdx), with what the program adds itself when missing left out.
void SinavVeritabaniBozuksaDurdur(const QString& yol);
void ProgramVeritabaniBozuksaDurdur(const QString& yol);

// The error of a damaged database at `yol` (number 3049; the description names the whole path).
PlatformError BozukVeritabaniHatasi(const QString& yol);
