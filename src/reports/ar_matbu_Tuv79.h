#pragma once

#include "reports/CevapSatirlari.h"
#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"

// The report card printed onto the pre-printed model 79 result document, three students to an
// A4 portrait page (cards of 5,650, 5,650 and 4,700 twips): the student block, the score and
// ranks, the exam's number, date, institution and size, a result grid of five course groups
// and their total with the institution's average nets, and the key and answer lines of the
// student's one booklet. Five/six-course exams only; Din Kültürü is never shown.
class ar_matbu_Tuv79 : public KartCercevesi {
    Q_OBJECT
public:
    ar_matbu_Tuv79();

    void reportStart() override;
    void sectionFormat(report::Section& bolum) override;

protected:
    void kartiDoldur() override;

private:
    report::Section* m_detay;
    PuanTablosuDuzeni m_tablo;
    CevapSatiriDuzeni m_satirlar;
    int m_sayfadakiKart = 0;
};
