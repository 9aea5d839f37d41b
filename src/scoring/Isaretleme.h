#pragma once

#include <QString>
#include <QVector>

#include <array>

class GridTable;

// What one answer counts for.
enum class Isaret { Sayilmaz, Dogru, Yanlis, Bos };

// One question: an empty key and a key of "I" or "İ" do not count; "X" is right for any answer,
// a blank included; otherwise the answer in Turkish upper case equal to the key is right, a blank
// (or no character at all, `cevap` null) is blank and anything else, "*" included, is wrong.
Isaret SoruIsaretle(const QString& anahtar, QChar cevap);

// The booklet number of a letter (A..D as 1..4, after trimming and Turkish upper case), 0 otherwise.
int KitapcikNumarasi(QStringView kitapcik);

// The key letters of every booklet and course: row 10 * (booklet - 1) + course code, one text per
// question from question 1.
struct AnahtarTablosu {
    static constexpr int SatirSayisi = 40;
    std::array<QVector<QString>, SatirSayisi + 1> satirlar;

    const QString& anahtar(int kitapcik, int dersKodu, int soru) const;
    // From the window's key grid `cevaplar` (40 rows, one column per question).
    static AnahtarTablosu gridden(const GridTable& cevaplar);
    // Into a key grid laid out as `gridden` reads it: each letter in the column of its place, the
    // grid widened when a place lies beyond its columns; empty letters and other cells stay as
    // they are. The exam's stored key is read through IsaretlemeAnahtariniOku, which checks its
    // places.
    void izgarayaYaz(GridTable& cevaplar) const;
};

struct DogruYanlis {
    int dogru = 0;
    int yanlis = 0;
};

// Marks `soruSayisi` questions of one course of one sheet against its booklet's key.
DogruYanlis DersIsaretle(const AnahtarTablosu& anahtarlar, int kitapcik, int dersKodu, QStringView cevaplar,
                         int soruSayisi);
