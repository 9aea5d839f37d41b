#pragma once

#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "reports/NetGrafigi.h"
#include "reports/RaporGrafigi.h"

#include <memory>

// What the student-grouped cards share: the whole card is the header of a group on the report
// field `f_no`, which each row sets to the student's number, so every student opens a group
// and prints one card (two rows of the same number print one card, from the first); the card
// carries the comparative net chart, drawn when its band is laid out. A card never splits: the
// next one follows on the same page when it fits whole.
class GrupluKart : public KartCercevesi {
    Q_OBJECT
public:
    QString OncekiNumara;

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;
    const RaporGrafigi& kart() const { return *m_kart; }

protected:
    // The student box, the score line (the layout's emphasised score field) with the hidden FM
    // and private-school scores, the ranks and the table.
    void kartiDoldur() override;

    struct Grafik {
        QRectF yer, cerceve, baslik;
        double lejantSol;
        double lejantUstleri[3];
        QStringList etiketler;
    };
    GrupluKart(const QString& ad, Ayarlar ayarlar, double kartYuksekligi, const Grafik& grafik);

    report::Section& grupBasligi() { return *m_grup; }
    // The question-count and net cells of chart row k (from 1), and the institution's average.
    virtual NetGrafigiSatiri grafikSatiri(int k) const = 0;
    static double kurumOrtalamasi(const std::vector<int>& kodlar);

    PuanTablosuDuzeni m_tablo;

private:
    report::Section* m_grup;
    std::unique_ptr<RaporGrafigi> m_kart;
    QStringList m_etiketler;
};
