#include "analysis/KonuSinifGrafigi.h"

#include "analysis/GenelBasari.h"
#include "core/GrupAdlari.h"
#include "platform/chart/ChartModel.h"
#include "platform/chart/XYChart.h"
#include "platform/grid/GridTable.h"

#include <QHash>

namespace bg = basarigrid;

QList<KonuSinifGrafigi> KonuSinifGrafikleri(const GridTable& konular)
{
    QList<KonuSinifGrafigi> grafikler;
    const auto metin = [&](int r, int c) { return konular.cellText(r, c).trimmed(); };
    for (int r = 1; r <= konular.maxRows();) {
        KonuSinifGrafigi g;
        g.ders = metin(r, bg::Ders);
        // A class's value of a topic goes under that topic's name (its n-th row of a name under the
        // n-th topic of that name), wherever the row lies among the class's rows; a topic a class
        // has no row of leaves its bar there empty.
        while (r <= konular.maxRows() && metin(r, bg::Ders) == g.ders) {
            KonuSinifGrafigi::Sinif s{metin(r, bg::Sinif), {}};
            QHash<QString, int> gorulen;
            for (; r <= konular.maxRows() && metin(r, bg::Ders) == g.ders && AyniGrup(metin(r, bg::Sinif), s.ad); ++r) {
                const QString konu = metin(r, bg::Konu);
                const int kacinci = gorulen[konu]++;
                qsizetype k = -1;
                for (int n = 0; n <= kacinci; ++n)
                    if (k = g.konular.indexOf(konu, k + 1); k < 0)
                        break;
                if (k < 0) {
                    k = g.konular.size();
                    g.konular << konu;
                }
                if (s.degerler.size() <= k)
                    s.degerler.resize(k + 1, chart::NoValue);
                s.degerler[k] = chart::ChartModel::parseRegional(metin(r, bg::Yuzde));
            }
            g.siniflar << s;
        }
        for (KonuSinifGrafigi::Sinif& s : g.siniflar)
            s.degerler.resize(g.konular.size(), chart::NoValue);
        grafikler << g;
    }
    return grafikler;
}

QList<chart::XYChart> KonuSinifGrafigiKur(const KonuSinifGrafigi& grafik, std::mt19937& renk)
{
    std::uniform_real_distribution<double> r(0, 1);
    QList<quint32> renkler;
    for (qsizetype s = 0; s < grafik.siniflar.size(); ++s) {
        quint32 rgb = 0;
        for (int i = 0; i < 3; ++i)
            rgb = rgb << 8 | quint32(qRound(255 * r(renk)));
        renkler << rgb;
    }
    // The chart of topics [bas, son).
    const auto kur = [&](qsizetype bas, qsizetype son) {
        const QString yazi = QStringLiteral("tahoma.ttf");
        chart::XYChart c(1065, 400);
        c.setBackground(0xFFFFFF, 0x000000, 2);
        c.addTitle(grafik.ders + QStringLiteral(" Dersine Ait Konuların Sınıflara Göre Başarı Grafiği"), yazi, 10,
                   chart::PaletteText, 0x70FFFF00, chart::Transparent, 2);
        c.setPlotArea(50, 50, 1000, 220, chart::Transparent, 0xC0C0C0);
        for (qsizetype s = 0; s < grafik.siniflar.size(); ++s) {
            c.addDataGroup(grafik.siniflar[s].ad);
            c.addDataSet(grafik.siniflar[s].degerler.mid(bas, son - bas), renkler[s]);
        }
        c.setDecimalPoint(QLatin1Char(','));
        c.setValueLabels(QStringLiteral("%{value|2}"), yazi, 8, 0x000000, 90);
        c.setXLabels(grafik.konular.mid(bas, son - bas), 40);
        c.addLegend(400, 20, yazi, 8, 0x00FFFF, 0x000000, 2);
        return c;
    };
    // The labels may take the page's room under the plot, or as much when a legend of many
    // classes has already grown the picture past it. The topics go on over more charts as well
    // where their bars stand too close for each to carry its value.
    const int sinir = std::max(KonuSinifGrafigiEnYuksek, kur(0, 0).size().height() + KonuSinifGrafigiEnYuksek - 400);
    const qsizetype n = grafik.konular.size();
    for (qsizetype parca = 1;; ++parca) {
        QList<chart::XYChart> grafikler;
        bool sigar = true;
        for (qsizetype p = 0; p < parca; ++p) {
            grafikler << kur(n * p / parca, n * (p + 1) / parca);
            sigar = sigar && !grafikler.back().crowded() && grafikler.back().valuesFit() &&
                    grafikler.back().size().height() <= sinir;
        }
        if (sigar || parca >= n)
            return grafikler;
    }
}

QList<QImage> KonuSinifGrafigiCiz(const KonuSinifGrafigi& grafik, std::mt19937& renk)
{
    QList<QImage> resimler;
    for (chart::XYChart& c : KonuSinifGrafigiKur(grafik, renk))
        resimler << c.render();
    return resimler;
}
