#include "analysis/BasariGrafikleri.h"

#include "analysis/GenelBasari.h"
#include "platform/chart/ChartPainter.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

#include <QHash>

using report::SectionKind;
namespace bg = basarigrid;

BasariGrafigiTemeli::BasariGrafigiTemeli(const QString& ad, const BasariRaporBilgisi& bilgi, const char* baslik)
    : BasariRaporuTemeli(ad, bilgi,
                         {{"Label1", {30, 90, 15993, 600}}, {"Label2", {1200, 795, 13575, 300}},
                          {"Label5", {1200, 1140, 13575, 300}}, {"Label6", {1200, 1500, 13575, 300}},
                          {"Label4", {10980, 1890, 5010, 285}}, QString::fromUtf8(baslik),
                          QStringLiteral("Analizi Yapılan Sınıflar"), QStringLiteral("Sınav Tarihi: ")})
{
    printWidth = 16065;
    m_yon = report::Orientation::Landscape;
    m_sol = m_sag = 300;
    m_ust = 750;
    m_alt = 250;
    m_disaAktarmaAdi = QStringLiteral("Başarı Grafiği");
    m_kapatIpucu = QStringLiteral("Raporu Kapat");
    sayfaBasligi(2205);
}

ar_grafik_analiz::ar_grafik_analiz(const GridTable& sprgrafik, const QString& dersSayisi, bool sinifGrafigi,
                                   const BasariRaporBilgisi& bilgi)
    : BasariGrafigiTemeli(QStringLiteral("ar_grafik_analiz"), bilgi, "Ortalama Doğru Sayılarına Göre Başarı Yüzde Grafiği"),
      m_sprgrafik(sprgrafik), m_dersSayisi(dersSayisi), m_sinifGrafigi(sinifGrafigi)
{
    addSection(SectionKind::Detail, QStringLiteral("Detail"), 8001).addPicture(QStringLiteral("kart"), {0, 0, 15960, 7995});
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 360);
}

void ar_grafik_analiz::reportStart()
{
    BasariRaporuTemeli::reportStart();
    BasariYuzdeGrafigiCiz();
}

void ar_grafik_analiz::fetchData(bool& eof)
{
    // The detail, and with it the chart, prints once.
    eof = SatirSayaci > 1;
    ++SatirSayaci;
}

void ar_grafik_analiz::BasariYuzdeGrafigiCiz()
{
    const int n = Regional::cint(Regional::val(m_dersSayisi));
    const int satirlar = m_sprgrafik.maxRows();
    if (n < 1 || satirlar < 1)
        return;
    m_kart = {};
    m_kart.chartType = chart::ChartType::Bar2d;
    m_kart.showLegend = true;
    m_kart.valueAxis = {false, -10, 100, 22, 1};
    // A group per course, a series per name the rows give (a class, or the general "% Başarı"):
    // each row's bar stands in its own course's group under its own series, wherever the row
    // lies in the grid, and a class without a row for a course leaves its place there empty.
    QHash<QString, int> gruplar;
    for (int r = 1; r <= satirlar; ++r) {
        const QString ders = m_sprgrafik.cellText(r, bg::Ders).trimmed();
        const double v = chart::ChartModel::parseRegional(m_sprgrafik.cellText(r, bg::Yuzde));
        auto k = gruplar.find(ders);
        if (k == gruplar.end())
            k = gruplar.insert(ders, m_kart.addCategory(ders));
        m_kart.setValue(*k, m_sprgrafik.cellText(r, bg::Konu).trimmed(), v);
        if (!m_sinifGrafigi)
            m_kart.setCategoryLabel(*k, ders + QStringLiteral(" (%") + Regional::format(v, QStringLiteral("0.00")) + QLatin1Char(')'));
    }
    report::Control& kart = *control(QStringLiteral("kart"));
    // Drawn at twice the screen's resolution, so it stays sharp on paper.
    kart.picture = chart::renderChart(m_kart, (kart.rect.size() * 2 / 15).toSize(), 192);
}

arDersBazindaKonuSinifBasari::arDersBazindaKonuSinifBasari(const QList<QImage>& Cw, const BasariRaporBilgisi& bilgi)
    : BasariGrafigiTemeli(QStringLiteral("arDersBazindaKonuSinifBasari"), bilgi,
                          "Dezizudo Bazında Ortalama Doğru Sayılarına Göre Başarı Yüzde Grafiği"),
      m_Cw(Cw)
{
    addSection(SectionKind::Detail, QStringLiteral("Detail"), 7860)
        .addPicture(QStringLiteral("Image1"), {0, 0, 15975, 7794})
        .sizeMode = report::SizeMode::Clip;
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 360);
}

void arDersBazindaKonuSinifBasari::fetchData(bool& eof)
{
    eof = m_Cw.size() - 1 < SatirSayaci;
    if (eof)
        return;
    report::Control& resim = *control(QStringLiteral("Image1"));
    resim.picture = m_Cw.at(SatirSayaci);
    // A picture taller than its box (a legend of very many classes) is made smaller to show
    // whole, never cut.
    resim.sizeMode = resim.picture.height() * 15 > resim.rect.height() ? report::SizeMode::Zoom : report::SizeMode::Clip;
    ++SatirSayaci;
}
