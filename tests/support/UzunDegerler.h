#pragma once

// Values as long as schools really give them, for the layout tests that render every text a
// layout prints and check that each finds room in its box.

#include <QMetaType>
#include <QString>

namespace uzun {
inline const QString Okul = QStringLiteral("Özel Bahçeşehir Fen ve Teknoloji Lisesi");     // 39 characters
inline const QString Aciklama = QStringLiteral("2026-2027 I. Dönem 13. LGS Deneme Sınavı"); // 40
inline const QString Ad = QStringLiteral("Ece Nur Yıldırım Karaosmanoğlu");               // 30
inline const QString Sinif = QStringLiteral("8A-SAYISAL"); // 10, with a digit: text all the same
inline const QString SinavKodu = QStringLiteral("LGS2026-DENEME-03"); // 17
inline const QString Sira = QStringLiteral("12345/23456"); // a five-digit rank of a five-digit count
inline const QString Puan = QStringLiteral("412,350");
} // namespace uzun

// The longest values of digits the program takes, printed beside other texts: a code of digits
// and dashes (a code, not a number), the largest student number the number boxes accept, and an
// exam held over two weeks.
namespace rakamli {
inline const QString SinavKodu = QStringLiteral("2026-2027-0001-01"); // 17
inline constexpr int OgrenciNo = 2147483647;
inline const QString Tarih = QStringLiteral("01.10.2026-15.10.2026");
} // namespace rakamli

// The values a sweep row runs with: the fixture's, the long ones, or the long ones with the
// values of digits.
enum class Degerler { Fikstur, Uzun, Rakamli };
Q_DECLARE_METATYPE(Degerler)

inline const char* degerlerAdi(Degerler d)
{
    return d == Degerler::Fikstur ? "fixture values" : d == Degerler::Uzun ? "long values" : "digit values";
}
