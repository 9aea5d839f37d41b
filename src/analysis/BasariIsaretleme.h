#pragma once

#include "analysis/IsaretTablosu.h"
#include "scoring/Isaretleme.h"
#include "scoring/OgrenciBakis.h"

#include <QString>
#include <QVector>

#include <array>

class GridTable;

// The success analyses' view of the question grid `spread` and the student grid `ogrenciler`
// (see analysis/AnalizYukleme.h), read once per run, and the marking of one answer with the
// system's one marking rule.

struct BasariSorusu {
    QString dersAdi;       // trimmed
    QString konu;          // trimmed
    qint16 dersKodu = 0;   // of the course's first row
    QString dersSiraNo;    // of the course's first row
    qint32 ofset = 0;      // the question rows before the course's first row
    std::array<qint32, 5> yer{};       // booklets 1..4
    std::array<QString, 5> anahtar{};  // booklets 1..4, trimmed, in Turkish upper case
    std::array<IsaretTablosu, 5> isaret;  // the marking of each booklet's key
};

// A run of consecutive rows with the same course name starts a course; the course code, order
// number and offset are those of its first row.
QVector<BasariSorusu> BasariSorulariniOku(const GridTable& spread);

class BasariOgrencisi {
public:
    BasariOgrencisi(const QString& numara, const QString& sinif, const QString& cevaplar)
        : numara(numara), sinif(sinif), cevaplar(cevaplar)
    {
    }
    // The students of the grid: number (not numeric as "0"), class, answers (in Turkish upper case
    // when they hold a letter outside ASCII; the marking folds ASCII marks itself).
    static QVector<BasariOgrencisi> oku(const GridTable& ogrenciler);

    // Marks the student's answer to the question against the key of the booklet the student had
    // in the question's course (an empty or unknown letter meaning booklet A, asked once per
    // course); a question without a place in that booklet counts nowhere. `kitapcik` gives
    // back the booklet number used.
    Isaret isaretle(const BasariSorusu& soru, const KitapcikTurleri& kitapciklar, int* kitapcik = nullptr) const;

    QString numara;
    QString sinif;
    QString cevaplar;

private:
    mutable std::array<qint8, 11> m_kitapcik{};  // per course code 0..10, 0 until asked
};
