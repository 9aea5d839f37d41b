#include "reports/NetGrafigi.h"

#include "core/ValueHelpers.h"
#include "reports/KarneBicimleri.h"
#include "reports/RaporGrafigi.h"

void NetGrafigiCiz(RaporGrafigi& kart, const std::vector<NetGrafigiSatiri>& satirlar, bool seriAdlari)
{
    static const QString Seriler[] = {QStringLiteral("Soru Sayısı"), QStringLiteral("Kurum Net Ortalaması"),
                                      QStringLiteral("Öğrenci Net Ortalaması")};
    chart::ChartModel& m = kart.model();
    const int n = int(satirlar.size());
    m.setColumnCount(3);
    m.setRowCount(n);
    for (int s = 1; s <= 3; ++s) {
        m.setColumn(s);
        if (seriAdlari)
            m.setColumnLabel(Seriler[s - 1]);
        for (int k = 1; k <= n; ++k) {
            const NetGrafigiSatiri& satir = satirlar[size_t(k - 1)];
            m.setRow(k);
            if (s == 3)
                m.setRowLabel(satir.etiket);
            m.setData(s == 1 ? BastakiSayi(satir.soru) : s == 2 ? satir.kurum : N_TVALSayi(satir.net));
        }
    }
    m.showLegend = seriAdlari;
    kart.ciz();
}
