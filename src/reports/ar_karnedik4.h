#pragma once

#include "reports/BesDersCevapKarti.h"

// The answer-string report card of the five/six-course exams: two cards to a portrait page,
// the percentages with "%" behind.
class ar_karnedik4 : public BesDersCevapKarti {
    Q_OBJECT
public:
    ar_karnedik4();

protected:
    void KarneAlanlariHazirla() override;
};
