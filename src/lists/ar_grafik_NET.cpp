#include "lists/ar_grafik_NET.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"
#include "reports/RaporGrafigi.h"

#include <QMap>

using report::SectionKind;

namespace {

constexpr int Secim = 1, DersAdi = 2;

QStringList seciliDersler(GridTable& sprDersler)
{
    QStringList d;
    for (int r = 1; r <= sprDersler.maxRows(); ++r)
        if (GetSprText(sprDersler, r, Secim) == QLatin1String("1"))
            d << GetSprText(sprDersler, r, DersAdi);
    return d;
}

// As many series as the most class rows one ticked course has, so that no class row is left out.
int seriSayisi(GridTable& sprDersler, GridTable& vaSpread1)
{
    QMap<QString, int> sayilar;
    for (int r = 1; r <= vaSpread1.maxRows(); ++r)
        ++sayilar[GetSprText(vaSpread1, r, dersnet::VaDers)];
    int enCok = 1;
    for (const QString& d : seciliDersler(sprDersler))
        enCok = std::max(enCok, sayilar.value(d));
    return enCok;
}

} // namespace

ar_grafik_NET::ar_grafik_NET(GridTable& sprDersler, GridTable& vaSpread1, const QString& baslik)
    : GrafikSayfasi(QStringLiteral("ar_grafik_NET"), {QString(), QStringLiteral("Başarı Grafiği"), QStringLiteral("Raporu Kapat"),
                                                     300, 300, 750, 250, report::Orientation::Landscape}),
      m_dersler(sprDersler), m_siniflar(vaSpread1), m_baslik(baslik)
{
    printWidth = 15993;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1500);
    etiket(ust, QStringLiteral("Label1"), {0, 0, 15993, 270}, {}, 9);
    etiket(ust, QStringLiteral("Label2"), {1200, 330, 13575, 360},
           QStringLiteral("Sınıfların Ders Net Ortalamalarına Göre Başarı Grafiği"), 12);
    etiket(ust, QStringLiteral("Label5"), {1200, 750, 13575, 270}, {}, 9);
    etiket(ust, QStringLiteral("Label3"), {270, 1110, 4000, 270}, {}, 9).alignment = Qt::AlignLeft | Qt::AlignVCenter;
    etiket(ust, QStringLiteral("Label4"), {10980, 1110, 4000, 270}, {}, 9).alignment = Qt::AlignLeft | Qt::AlignVCenter;
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 5800);
    m_kart = std::make_unique<RaporGrafigi>(detay, QStringLiteral("kart"), QRectF(0, 0, 15960, 5700),
                                            seriSayisi(sprDersler, vaSpread1), std::max<int>(seciliDersler(sprDersler).size(), 1));
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_grafik_NET::reportStart()
{
    grafikBaslangici();
    const auto& c = ctx();
    sinavSatiriniYaz(QStringLiteral("Label1"));
    control(QStringLiteral("Label5"))->text = m_baslik;
    control(QStringLiteral("Label3"))->text = c.AktifSinavKodu + QStringLiteral(" Sınavı");
    control(QStringLiteral("Label4"))->text = QStringLiteral("Sınav Tarihi: ") + c.AktifSinavTarihi;
    SinifNetGrafigiCiz();
}

void ar_grafik_NET::SinifNetGrafigiCiz()
{
    chart::ChartModel& m = m_kart->model();
    m.valueAxis = {false, -10, 50, 12, 1};
    m.showLegend = true;
    int kategori = 0;
    for (const QString& ders : seciliDersler(m_dersler)) {
        m.setRow(++kategori);
        m.setRowLabel(ders);
        int seri = 0;
        for (int r = 1; r <= m_siniflar.maxRows(); ++r) {
            if (GetSprText(m_siniflar, r, dersnet::VaDers) != ders)
                continue;
            m.setColumn(++seri);
            m.setData(GetSprText(m_siniflar, r, dersnet::VaOrtalama));
            m.setColumnLabel(GetSprText(m_siniflar, r, dersnet::VaSinif));
        }
    }
    m_kart->ciz();
}
