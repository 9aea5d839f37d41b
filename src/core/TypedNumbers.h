#pragma once

#include <QString>
#include <QVariant>

#include <limits>
#include <optional>

// Whole numbers typed by the user or read from an imported file, taken only when they fit the
// column they are stored in. A plain cast wraps a number past the column's range (99999999999
// into a Long column becomes -2147483648), and a fraction rounded or cut is another number, so
// the program would store, find or renumber another record than the one typed.
struct SayiAraligi {
    qint64 enAz;
    qint64 enCok;
};

// The ranges of the stored integer columns: Long (student and exam numbers), Integer, Byte.
inline constexpr SayiAraligi UzunSayiAraligi{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
inline constexpr SayiAraligi TamSayiAraligi{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
inline constexpr SayiAraligi BaytAraligi{0, 255};
// Students on a page of a list: any count, 0 for the default.
inline constexpr SayiAraligi SayfaSatiriAraligi{0, std::numeric_limits<qint64>::max()};
// A success limit in per cent: no share is below 0; a limit past 100 is met by every share (or by
// none, as the side chosen says).
inline constexpr SayiAraligi YuzdeAraligi{0, UzunSayiAraligi.enCok};
// A student's number: counted from 1, kept in a Long column.
inline constexpr SayiAraligi OgrenciNumarasiAraligi{1, UzunSayiAraligi.enCok};

// A text read as a field's whole number: the number, or why it was refused.
struct OkunanSayi {
    enum Ret { Yok, TamSayiDegil, AralikDisi };
    qint64 sayi = 0;
    Ret ret = Yok;
    bool tamam() const { return ret == Yok; }
};

// The one reading of a whole number that a person typed or a file holds (Regional::
// parseWholeNumber: a dot grouping three digits is a thousands separator, any other dot or comma
// a fraction, no exponent, nothing rounded), refused when it lies outside the field's range.
OkunanSayi TamSayiOku(const QString& metin, SayiAraligi aralik);

// Why the text was refused, to follow the field's name: "bir tam sayı değil" or "<least> ile
// <most> arasında olmalıdır". Empty for a number that was taken.
QString SayiRetNedeni(const OkunanSayi& okunan, SayiAraligi aralik);

// The typed text's number when TamSayiOku takes it; nothing otherwise.
std::optional<qint64> AraliktakiSayi(const QString& metin, SayiAraligi aralik);

// A typed student number to look a row up by: the number OgrenciNumarasiOku takes, Null for any
// other text, which matches no row ("1.000" finds number 1000, never 1).
QVariant AranacakNumara(const QString& metin);

// A student's number as typed or imported, read by TamSayiOku within OgrenciNumarasiAraligi: the
// one reading of every box, start number and import that gives a student a number.
OkunanSayi OgrenciNumarasiOku(const QString& metin);

// The box that refuses such a number: "Öğrenci numarası 1 ile 2147483647 arasında bir tam sayı
// olmalıdır."
QString OgrenciNumarasiMesaji();

// Why a typed decimal is refused, to follow the field's name: "bir sayı değil" when
// Regional::parseDecimal does not take it, "<least> ile <most> arasında olmalıdır" past the range.
// Empty for a number that was taken.
QString OndalikRetNedeni(const QString& metin, SayiAraligi aralik);

// A student-number bound typed into a list's box: 0 bounds nothing, as a blank box does, and any
// other number is a student number.
inline constexpr SayiAraligi ListeNumarasiAraligi{0, OgrenciNumarasiAraligi.enCok};
// Such a bound as a list takes it: nothing for a blank box or 0 (no bound); otherwise
// AranacakNumara, so "1.000" bounds at 1000 and a text that is no student number at Null, which no
// row meets.
std::optional<QVariant> NumaraSiniri(const QString& metin);
