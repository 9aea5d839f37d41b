#pragma once

#include <QString>
#include <QVector>
#include <array>
#include <optional>

// The contact data of the working exam's students and their update from another exam in which
// the same students sat, matched by number. Errors reach the caller.

// The cevrim columns handled, in the order of the window's boxes: identity number, student's
// mobile, parent's mobile, parent's e-mail.
constexpr int IletisimAlanSayisi = 4;
using IletisimDegerleri = std::array<QString, IletisimAlanSayisi>;
using IletisimSecimi = std::array<bool, IletisimAlanSayisi>;

struct IletisimSatiri {
    qint32 numara = 0;
    QString adSoyad, sinif;
    IletisimDegerleri degerler;
};

// Every cevrim row of the working exam's database by number, then name; values trimmed, Null as
// an empty text, a number that is not numeric as 0. Opens the exam database when closed and
// closes it after.
QVector<IletisimSatiri> IletisimListesiOku();

// For each number, the chosen columns of the first row of exam `sinavNo` with that number in the
// exam database at `yol` (opened read-only), or nothing when it has none. Columns not chosen are
// left empty and are not read.
QVector<std::optional<IletisimDegerleri>> DigerSinavdanIletisimOku(const QString& yol, qint32 sinavNo,
                                                                   const QVector<qint32>& numaralar, const IletisimSecimi& secim);

// Writes the chosen columns of each row into the first cevrim row of the working exam with its
// number (trimmed; an empty cell an empty text); a number without a row is skipped. One
// transaction.
void IletisimBilgileriniKaydet(const QVector<IletisimSatiri>& satirlar, const IletisimSecimi& secim);
