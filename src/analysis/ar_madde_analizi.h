#pragma once

#include "platform/report/Report.h"

#include <QStringList>

class GridTable;

// What an item-analysis layout reads from the window while it prints.
struct MaddeRaporKaynagi {
    GridTable* Spread = nullptr;
    QString dersBasligi;      // the chosen course option's caption
    QStringList siniflar;     // the captions of the boxes shown blue, in box order
    QString txtbasari;        // difficulty summary
    QString txtAyirtEtmeGucu; // discrimination summary
};

// How the two layouts differ: the landscape one prints each question's topic, the portrait one
// the discrimination summary; their margins, date and cell styles differ.
struct MaddeRaporBicimi {
    QString ad;
    bool yatay;
    int ust, alt, sol, sag;   // own default margins, twips
    bool konu;                // the topic column "Konu Adı"
    bool kayitliTarih;        // the date through SinavTarihiGetir, else the working exam's date
    QString bosBasligi;       // head of column 15
    bool koyuZemin;           // marked, total and "% Doğru" cells white on black
    bool ayirtEtmeOzeti;      // the report footer also prints the discrimination summary
};

// The item analysis printed from the result grid `Spread`, one record per grid row, each
// question a group of its booklet rows and its total row.
class ar_madde_analizi : public report::Report {
    Q_OBJECT
public:
    static const MaddeRaporBicimi Yatay;  // ar_madde_analizi, "Yatay A4 (Konu isimli)"
    static const MaddeRaporBicimi Dik;    // ar_maddeDik_analizi, "Dik A4"

    explicit ar_madde_analizi(const MaddeRaporBicimi& bicim);

    void setKaynak(const MaddeRaporKaynagi& kaynak) { m_kaynak = kaynak; }
    const MaddeRaporBicimi& bicim() const { return m_bicim; }

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;
    void toolbarClick(report::Tool& arac) override;
    void reportEnd() override;

private:
    void hucreBicimi(report::Control& alan, bool isaretli, bool toplam);

    MaddeRaporBicimi m_bicim;
    MaddeRaporKaynagi m_kaynak;
    qint16 m_satir = 1;
};
