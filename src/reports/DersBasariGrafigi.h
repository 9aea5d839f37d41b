#pragma once

#include "reports/RaporGrafigi.h"

#include <QStringList>

namespace report {
class Report;
}

// The course success chart of the charted cards: one bar per course, its height the
// percentage the card printed in the course's success cell ("%63,35", or empty for a course
// without questions, which charts 0). With `yuzdeEtikette` a course's label is its name, a line
// break and the percentage ("Türkçe", "%63,35"), else the name alone. The value axis runs from 0
// to 100 in steps of 10, extended down in steps of 10 to the lowest negative percentage.
class DersBasariGrafigi {
public:
    DersBasariGrafigi(QObject* sahip, report::Section& bolum, QRectF yer, QStringList hucreler, QStringList adlar, bool yuzdeEtikette);

    // Charts the success cells as the card now holds them.
    void DersBasariGrafigiCiz(const report::Report& kart);
    const RaporGrafigi& grafik() const { return m_grafik; }

private:
    RaporGrafigi m_grafik;
    QStringList m_hucreler;
    QStringList m_adlar;
    bool m_yuzdeEtikette;
};
