#pragma once

#include "reports/CevapSatirlari.h"
#include "reports/DokuzDersKarti.h"

// The answer-string report card of the nine-course exams: the score table and, under digit
// rulers, the key of the student's booklet and the student's answers for every course as
// fixed-pitch letter lines in two boxes (Türkçe to Fizik, Kimya to Yabancı Dil). Two cards to a
// portrait page.
class ar_karnedik : public DokuzDersKarti {
    Q_OBJECT
public:
    ar_karnedik();

protected:
    // The charted twin: the same card with the hidden FM line, "%" before the percentages and
    // room for its chart under the answer block.
    ar_karnedik(const QString& ad, Ayarlar ayarlar, bool grafikli);

    void KarneAlanlariHazirla() override;
    void kartiDoldur() override;

private:
    CevapSatiriDuzeni m_satirlar;
};
