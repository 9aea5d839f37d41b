#pragma once

#include <QString>
#include <QVariant>

// Null-safe reading of values from databases, grids, text boxes and files. Numbers are read
// and written with the program's regional formats (decimal comma, grouping dot).

// The value as text with the blanks around removed; Null (and a value with no text form)
// gives an empty text.
QString N_TVAR(const QVariant& deger);
// The value itself (the second argument only has to be there); Null gives an empty text.
QVariant N_TVAR(const QVariant& deger, const QVariant& olduguGibi);

// A stored or read answer string (or key string) as it is: one place per question, so nothing is
// trimmed or folded; a blank is an unanswered question, and dropping one would put every later
// answer under another question. Null gives an empty text.
QString CevapDizisi(const QVariant& deger);

// The trimmed text when it reads as a number ("12,5", "1.234"), otherwise the whole number 0.
QVariant N_TVAL(const QVariant& deger);
// N_TVAL read as a number, which is what callers do with its result.
double N_TVALSayi(const QVariant& deger);

// The number with "." as the decimal point and no zero before it (".5"); an empty text
// when the value is not a number.
QString N_TSTR(const QVariant& deger);

// "-" for a zero, Null or non-numeric value, else the value's trimmed text ("05" stays "05").
QString SifirsaTire(const QVariant& deger);
// The value's text (blanks kept) when it is a number above 0, else an empty text.
QString PozitifseYaz(const QVariant& deger);
// Every "." made ",", then only the last "," kept ("1.234.567,89" gives "1234567,89").
QString OndalikAyiraciDuzenle(const QString& metin);
