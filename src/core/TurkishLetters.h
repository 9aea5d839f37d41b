#pragma once

#include <QString>
#include <QVariant>

// Turkish upper case: ü ş ğ ö ç i ı become Ü Ş Ğ Ö Ç İ I, every other letter its own capital.
// Each character becomes exactly one: a letter whose capital is more than one character ("ß")
// stays as it is, so an answer or key string keeps one character per question. A Null value
// throws PlatformError 94.
QString TurkceBuyukHarf(const QVariant& deger);
// Turkish lower case, one character for one in the same way: I becomes ı and İ becomes i.
QString TurkceKucukHarf(const QString& metin);
// The same for one character.
QChar TurkceBuyukHarfi(QChar harf);
QChar TurkceKucukHarfi(QChar harf);

// Turkish upper case folded to ASCII (Ğ Ü Ş İ Ç Ö to G U S I C O). The caller's text is
// replaced by the folded text; the result is the same without blanks around.
QString AsciiBuyukHarf(QString& metin);

// The twelve Turkish letters folded to ASCII, letter case kept (file names leaving the system).
QString TurkceKarakterKaldir(const QVariant& deger);

// Gives back the Turkish letters of a text written in the DOS Turkish code page and read
// as Windows Turkish.
QString DosTurkceCevir(const QVariant& deger);

// The optical reader's digit codes 1 to 6 become Ç Ğ İ Ö Ş Ü, then as DosTurkceCevir.
QString OptikTurkceCevir(const QVariant& deger);

// True when every character, in Turkish upper case, is A-Z, 0-9, blank, "." or one of
// "ĞÜŞİÖÇ"; with a non-zero tolerance a character whose upper case occurs in the text as
// given passes too.
bool GecerliKarakterMi(const QString& metin, int tolerans);
