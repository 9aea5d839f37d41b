#pragma once

#include "platform/report/Report.h"

// The saved key of one booklet, four identical copies on a portrait page (two across, two
// down): the exam's title, six course-group columns of up to 30 numbered letters, and the
// institution's name, with cut lines between the copies.
class ar_cevapanahtari_ozel : public report::Report {
    Q_OBJECT
public:
    // kitapKolonu: the key grid's place column of the booklet (5, 7, 9 or 11 for A to D).
    explicit ar_cevapanahtari_ozel(int kitapKolonu);

    void reportStart() override;
    void fetchData(bool& eof) override;
    void reportEnd() override;
    void toolbarClick(report::Tool& arac) override;

    // Fills the key fields of the block from Kitap for the chosen booklet.
    void SoruSayBul();
    // The booklet's letter at that place of the course; empty when none.
    QString CevapGetir(int dersKodu, int yer);

private:
    int m_kitapKolonu;
    QString m_yerAlani, m_cevapAlani, m_harf;
    quint8 m_sayac = 1;
};
