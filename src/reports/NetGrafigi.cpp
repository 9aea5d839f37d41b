#include "reports/NetGrafigi.h"

#include "core/ValueHelpers.h"
#include "reports/KarneBicimleri.h"
#include "reports/RaporGrafigi.h"

const QStringList& NetGrafigiSerileri()
{
    static const QStringList seriler{QStringLiteral("Soru Sayısı"), QStringLiteral("Kurum Net Ortalaması"),
                                     QStringLiteral("Öğrenci Net Ortalaması")};
    return seriler;
}

void NetGrafigiCiz(RaporGrafigi& kart, const std::vector<NetGrafigiSatiri>& satirlar, const QStringList& seriler, bool lejant)
{
    chart::ChartModel& m = kart.model();
    m.clear();
    for (const NetGrafigiSatiri& satir : satirlar) {
        const int k = m.addCategory(satir.etiket);
        m.setValue(k, seriler.at(0), BastakiSayi(satir.soru));
        m.setValue(k, seriler.at(1), satir.kurum);
        m.setValue(k, seriler.at(2), N_TVALSayi(satir.net));
    }
    m.showLegend = lejant;
    kart.ciz();
}
