#pragma once

#include <QString>
#include <QVariant>

// Every occurrence of `aranan` (exact letter case) replaced, left to right; a replacement is
// never searched again. An empty `aranan` leaves the text as it is.
QString StrDegistir(const QString& metin, const QString& aranan, const QString& yeni);

// The pieces between delimiters as a QStringList (empty pieces kept), or the text itself as
// a QString when the delimiter does not occur (or is empty).
QVariant Parcala(const QString& metin, const QString& ayirac);

// Blanks around removed (only the blank character counts; tabs and line breaks stay).
QString BosluklariKirp(const QString& metin);

// Every character that QString::trimmed takes off a text's ends (blank, tab, line breaks, no-break
// space, ...), for SQL's trim(x, ?): a stored text is then trimmed in a query as the program trims
// it, where trim(x) takes blanks only.
const QString& KirpilanBosluklar();

// Blanks around removed and runs of blanks made single (only the blank character counts).
QString BosluklariTemizle(const QString& metin);
qint32 KelimeSay(const QString& metin);
// Words `ilk` to `ilk + adet - 1` (counted from 1) of the cleaned text, joined by blanks;
// words past the end are left out, and nothing is taken when `ilk` is 0 or less.
QString KelimeAl(const QString& metin, int ilk, int adet);

// Every "'" made "`", for text that is stored or shown after going through SQL quotes.
QString TirnakDuzelt(const QString& metin);

// A valid day-first date of exactly ten characters: day, month and year separated by "/",
// "-" or ".", year 1900 to 2040.
bool TarihKontrol(const QVariant& deger);
