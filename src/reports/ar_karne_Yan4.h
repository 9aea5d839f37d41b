#pragma once

#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"

// The score-table report card of the five/six-course exams: the head and the score table of six
// course groups with a total, two cards side by side on a landscape page, filled across.
class ar_karne_Yan4 : public KartCercevesi {
    Q_OBJECT
public:
    ar_karne_Yan4();

protected:
    void KarneAlanlariHazirla() override;
    void kartiDoldur() override;

private:
    PuanTablosuDuzeni m_tablo;
};
