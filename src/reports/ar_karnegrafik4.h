#pragma once

#include "reports/BesDersCevapKarti.h"
#include "reports/DersBasariGrafigi.h"

#include <memory>

// The charted answer-string card of the five/six-course exams: the score table, the key and
// answer lines of each course group and a bar chart of the six success percentages, one card
// to a page.
class ar_karnegrafik4 : public BesDersCevapKarti {
    Q_OBJECT
public:
    ar_karnegrafik4();

    void sectionBeforePrint(report::Section& bolum) override;
    const RaporGrafigi& kart() const { return m_grafik->grafik(); }

protected:
    void KarneAlanlariHazirla() override;

private:
    std::unique_ptr<DersBasariGrafigi> m_grafik;
};
