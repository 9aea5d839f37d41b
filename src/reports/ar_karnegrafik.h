#pragma once

#include "reports/DersBasariGrafigi.h"
#include "reports/ar_karnedik.h"

#include <memory>

// The charted answer-string card of the nine-course exams: the answer-string card with a bar
// chart of the nine success percentages under its answer block, one card to a page.
class ar_karnegrafik : public ar_karnedik {
    Q_OBJECT
public:
    ar_karnegrafik();

    void sectionBeforePrint(report::Section& bolum) override;
    const RaporGrafigi& kart() const { return m_grafik->grafik(); }

private:
    std::unique_ptr<DersBasariGrafigi> m_grafik;
};
