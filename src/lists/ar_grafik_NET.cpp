#include "lists/ar_grafik_NET.h"

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "lists/DersNetListesi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"
#include "reports/RaporGrafigi.h"

#include <QSet>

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

// As many series as there are classes with a row in a ticked course.
int seriSayisi(GridTable& sprDersler, GridTable& vaSpread1)
{
    const QStringList dersler = seciliDersler(sprDersler);
    QSet<QString> siniflar;
    for (int r = 1; r <= vaSpread1.maxRows(); ++r)
        if (dersler.contains(GetSprText(vaSpread1, r, dersnet::VaDers)))
            siniflar.insert(GetSprText(vaSpread1, r, dersnet::VaSinif));
    return std::max(1, int(siniflar.size()));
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
    m_kart = std::make_unique<RaporGrafigi>(this, detay, QStringLiteral("kart"), QRectF(0, 0, 15960, 5700),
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
    m.clear();
    m.valueAxis = {false, -10, 50, 12, 1};
    m.showLegend = true;
    // A series is a class: each class row gives its class's bar in its course, so a class
    // without a row in a course leaves its place there empty.
    for (const QString& ders : seciliDersler(m_dersler)) {
        const int kategori = m.addCategory(ders);
        for (int r = 1; r <= m_siniflar.maxRows(); ++r)
            if (GetSprText(m_siniflar, r, dersnet::VaDers) == ders)
                m.setValue(kategori, GetSprText(m_siniflar, r, dersnet::VaSinif), GetSprText(m_siniflar, r, dersnet::VaOrtalama));
    }
    m_kart->ciz();
}
