#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class GridTable;

// The question-bank key file: fixed-width lines, one per question.
struct SoruBankasiSatiri {
    int soruNo = 0;
    QString cevapA;
    int yerB = 0, yerC = 0, yerD = 0;
    QString cevapB, cevapC, cevapD;
    QString ders;
    QString konu; // topic, with " (sub-topic)" when there is one
};
SoruBankasiSatiri SoruBankasiSatiriOku(const QString& satir);

// The file's lines, UTF-8 when valid, else Windows-1254. PlatformError 53 when it is missing, 75
// when it cannot be read, 7 when it is bigger than a key file can be (32 MiB).
QStringList SoruBankasiDosyasi(const QString& yol);
// A test's key file is a line of a few hundred bytes a question; a larger file is refused.
inline constexpr qint64 kSoruBankasiEnFazla = qint64(32) << 20;

// The refusal of the first number field (question number, and the places of booklets B to D in
// use) that holds something other than a whole number ("2.5", "1,5", "12a"), naming the line and
// the field; empty when every such field is a whole number or empty (0).
QString SoruBankasiSayiHatasi(const QStringList& satirlar, const std::array<quint8, 5>& kitapcikVar);

// True when the line's course field belongs to the course named so in the key grid.
bool DersSatiriMi(const QString& gridDersAdi, const QString& satir);

// Fills the key grid course by course: the t-th line of a course goes to the course's t-th
// row (booklet-A letter, topic and its code, and the places and letters of booklets B to D
// in use, less the course's offset). `konuKodu` gives a topic's code, adding the topic when
// the course lacks it.
using KonuKoduBul = std::function<QString(const QString& dersKodu, const QString& dersAdi, const QString& konu)>;
void SoruBankasiAnahtariniYaz(const QStringList& satirlar, GridTable& grid, const std::array<quint8, 5>& kitapcikVar,
                              const KonuKoduBul& konuKodu);
