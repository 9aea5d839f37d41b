#pragma once

#include <QString>

#include <limits>
#include <optional>

// Whole numbers typed by the user, taken only when they fit the column they are stored in. A plain
// cast wraps a number past the column's range (99999999999 into a Long column becomes
// -2147483648), so the program would store, find or renumber another record than the one typed.
struct SayiAraligi {
    qint64 enAz;
    qint64 enCok;
};

// The ranges of the stored integer columns: Long (student and exam numbers), Integer, Byte.
inline constexpr SayiAraligi UzunSayiAraligi{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
inline constexpr SayiAraligi TamSayiAraligi{std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
inline constexpr SayiAraligi BaytAraligi{0, 255};

// The typed text's number as the program reads a box (N_TVAL: not numeric counts 0, a fraction is
// dropped); nothing when it lies outside the range.
std::optional<qint64> AraliktakiSayi(const QString& metin, SayiAraligi aralik);

// The box that refuses such a number: "Girdiğiniz sayı <least> ile <most> arasında olmalıdır."
QString AralikDisiMesaji(SayiAraligi aralik);
