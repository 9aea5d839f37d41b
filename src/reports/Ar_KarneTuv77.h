#pragma once

#include "reports/CevapSatirlari.h"
#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "reports/KonuAnalizi.h"

#include <array>
#include <memory>

// The report card printed onto the pre-printed model 77 result document, one student to an A4
// portrait page: the exam line and date, the student block, the score with the two ranks, the
// course table of six course groups and their total, the key and answer lines of every group
// under a fixed ruler, and a two-column topic table (codes 1 to 4 on the left, the others on the
// right) whose rows are made at each run start from the working exam's topics. The sheet prints
// the headings; the card prints values only.
class Ar_KarneTuv77 : public KartCercevesi {
    Q_OBJECT
public:
    Ar_KarneTuv77();

    void reportStart() override;

    // The rows a column of that many topics gets: one per topic, at most as many as the sheet's
    // table area holds at the closest pitch its text reads apart; the last row of a full column
    // stands for the topics left over.
    static int KonuSatirSayisi(int konular);
    // The topic rows' height for columns of so many topics: 240 twips, or 9,120 shared by the
    // longer column's rows above 38 rows, so that the table always ends within the sheet's area.
    static int KonuSatirYuksekligi(int sol, int sag);
    // The topic rows made for the current run, per column.
    int konuSatirSayisi(int sutun) const { return int(m_konuHucreleri[size_t(sutun)].size()); }

protected:
    void kartiDoldur() override;

private:
    void KonuTablosunuKur();
    void CevapAnahtariGetir();
    void KonuAnaliziGetir(const QString& numara);

    report::Section* m_detay;
    PuanTablosuDuzeni m_tablo;
    CevapSatiriDuzeni m_satirlar;
    KonuListeleri m_konular;
    std::unique_ptr<KonuSorulari> m_sorular;
    // Ders, Konu, Soru, Dogru, Yanlis, Bos, Net, Yuzde of each row.
    std::array<std::vector<std::array<report::Control*, 8>>, 2> m_konuHucreleri;
};
