#pragma once

#include "reports/CevapSatirlari.h"
#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "reports/KonuAnalizi.h"

#include <memory>

// A private course's LGS report card for five-course exams, one student to an A5 landscape
// page with every value at a fixed place of its pre-printed sheet: the student block, the LGS
// score and the two ranks, the counts and nets of Türkçe, Matematik, Fen ve Teknoloji, Sosyal
// Bilgiler and İngilizce, their key and answer lines in the student's one booklet, and five
// topic tables of fixed rows with each topic's questions, right and wrong answers. Din Kültürü
// is nowhere on the card.
class Act_YarmenDershanesi_KArne : public KartCercevesi {
    Q_OBJECT
public:
    Act_YarmenDershanesi_KArne();

    void reportStart() override;

protected:
    void kartiDoldur() override;

private:
    void KonuAnaliziGetir(const QString& numara);

    PuanTablosuDuzeni m_tablo;
    CevapSatiriDuzeni m_satirlar;
    KonuListeleri m_konular;
    std::unique_ptr<KonuSorulari> m_sorular;
};
