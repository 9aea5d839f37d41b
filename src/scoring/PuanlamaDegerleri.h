#pragma once

#include <QString>
#include <QVector>

#include <array>

// The score groups, numbered as the score-course codes of DersSabitleri: 1 Türkçe,
// 2 Matematik (codes 2+3), 3 Fen (4+5+6), 4 Sosyal (7+8), 5 Yabancı Dil (9), 6 Din Kültürü (10).
namespace grup {
constexpr int Turkce = 1, Matematik = 2, Fen = 3, Sosyal = 4, YabanciDil = 5, DinKulturu = 6;
constexpr int Sayisi = 6;
}

// One row of DersSabitleri or OzelOkulDersSabitleri; Deger[1]..Deger[6] as stored (Null as 0).
struct DersSabiti {
    int DersKod = 0;
    QString DersAd;
    std::array<double, 7> Deger{};
};

// A base score and the per-net multipliers of the five groups (shortcut and private-school sets).
struct KisayolKatsayilari {
    double Ek = 0;
    std::array<double, 6> Carpan{};   // 1..5 by group
};

// One student's right and wrong counts per group, index 1..6 by group.
struct GrupSayilari {
    std::array<double, 7> dogru{};
    std::array<double, 7> yanlis{};
};

// The scoring engine's module values: what a caller writes before a score routine runs and what
// the routines and loaders leave behind for the windows and reports that read them.
struct PuanlamaDegerleri {
    // Written by the caller before a score routine.
    double TrkDogru = 0, TrkYanlis = 0, MatDogru = 0, MatYanlis = 0, FenDogru = 0, FenYanlis = 0,
           SosDogru = 0, SosYanlis = 0, DilDogru = 0, DilYanlis = 0, DinDogru = 0, DinYanlis = 0;

    // Left by the score routines: the weighted score, the second score, the private-school score.
    double YeniPuan = 0;
    double StandartPuan = 0;
    double OzelOkulPuani = 0;

    // Institution average nets of SprOrtalamaHesapla: OrtNetDers[c] for course code c (1..10).
    std::array<double, 11> OrtNetDers{};
    double OrtNetMatematik = 0, OrtNetFen = 0, OrtNetSosyal = 0, OrtNetToplam = 0;

    // The course group the last scoring processed, for the export.
    QString AktifDersAdi, AktifDersOnEki;
    double AktifDersSoruSayisi = 0;

    // Loaded coefficients: DersSabitleri by DersKod order, OzelOkulDersSabitleri likewise, the
    // shortcut TM and FM sets, the four score limits and the question count per course code.
    QVector<DersSabiti> DersSabitleri;
    QVector<DersSabiti> OzelOkulDersSabitleri;
    KisayolKatsayilari KisayolTM, KisayolFM;
    double ENBUYUK_TM = 0, ENKUCUK_TM = 0, ENBUYUK_FM = 0, ENKUCUK_FM = 0;
    std::array<qint16, 11> DersSoruSayisi{};

    // The twelve shared counts as a group table, and back.
    GrupSayilari grupSayilari() const;
    void setGrupSayilari(const GrupSayilari& sayilar);
};

// The program's one set of scoring values.
PuanlamaDegerleri& puanlama();
// Back to the state at program start (for tests and restarts).
void puanlamaSifirla();
