#include "reports/DersBasariGrafigi.h"

#include "core/ValueHelpers.h"
#include "platform/regional/Regional.h"
#include "platform/report/Report.h"

#include <cmath>

DersBasariGrafigi::DersBasariGrafigi(QObject* sahip, report::Section& bolum, QRectF yer, QStringList hucreler, QStringList adlar,
                                     bool yuzdeEtikette)
    : m_grafik(sahip, bolum, QStringLiteral("kart"), yer, 1, int(hucreler.size())), m_hucreler(std::move(hucreler)),
      m_adlar(std::move(adlar)), m_yuzdeEtikette(yuzdeEtikette)
{
}

void DersBasariGrafigi::DersBasariGrafigiCiz(const report::Report& kart)
{
    chart::ChartModel& m = m_grafik.model();
    const int satirlar = int(m_hucreler.size());
    m.clear();
    m.chartType = chart::ChartType::Bar2d;
    double enAz = 0;
    for (int r = 1; r <= satirlar; ++r) {
        QString metin = kart.control(m_hucreler[r - 1])->text;
        metin.remove(QLatin1Char('%'));
        const double v = N_TVALSayi(metin);
        const int k = m.addCategory(m_yuzdeEtikette ? m_adlar[r - 1] + QStringLiteral("\r\n%") + Regional::format(v, QStringLiteral("##0.00"))
                                      : m_adlar[r - 1]);
        // The value goes over as its shortest regional text: 63,35, or 100 for a whole value.
        QString deger = Regional::format(v, QStringLiteral("0.##"));
        if (deger.endsWith(Regional::decimalSeparator()))
            deger.chop(1);
        m.setValue(k, QStringLiteral("Başarı Yüzdesi"), deger);
        enAz = std::min(enAz, m.value(k, 1));
    }
    m.valueAxis.autoScale = false;
    m.valueAxis.minimum = std::floor(enAz / 10) * 10;
    m.valueAxis.maximum = 100;
    m.valueAxis.majorDivisions = int(std::lround((100 - m.valueAxis.minimum) / 10));
    m_grafik.ciz();
}
