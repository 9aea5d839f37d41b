#pragma once

#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "reports/KartUstBilgisi.h"

// What the nine-course cards without a chart share: the head (exam line, title, date, student
// box, score and ranks) and the score table of Türkçe to Yabancı Dil with a total; Din Kültürü
// has no place on them. The cards differ in their table's names, places and totals.
class DokuzDersKarti : public KartCercevesi {
    Q_OBJECT
protected:
    struct Tablo {
        QString sonekler[6];
        QString satirBasliklari[6];
        QString dilBasligi, toplamBasligi; // captions of the Yabancı Dil and the total heads
        PuanTablosuDuzeni::Toplam toplam;
        double etiketSol, etiketGenislik, ilkSol, sutunGenisligi, toplamSol;
        double baslikUst, ilkSatir, satirAraligi, hucreYukseklik;
        QString dokuzBasliklari[8]; // heads of codes 1 to 8
    };
    DokuzDersKarti(const QString& ad, Ayarlar ayarlar, const KartUstBilgisi& ust, const Tablo& tablo);
    // The head as these cards name it; `kisaSira` heads the ranks "Gnl.Sr." and "Snf. Sr.".
    static KartUstBilgisi ustBilgisi(double genislik, bool kisaSira, bool fmSatiri);

    report::Section& detay() { return *m_detay; }
    // The head, the ranks and the table for the current row.
    void ustVeTablo();
    // The names of the 60 table fields, and of the heads and boxes the cards clear.
    QStringList tabloAlanlari() const;

    PuanTablosuDuzeni m_tablo;

private:
    report::Section* m_detay;
};
