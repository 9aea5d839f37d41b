#include "lists/ar_basarisiniflar.h"

#include "core/WorkingContext.h"
#include "lists/SinifBasarisi.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Section.h"
#include "reports/RaporGrafigi.h"

using report::SectionKind;

namespace {
constexpr double Genislik = 15000;
}

ar_basarisiniflar::ar_basarisiniflar(GridTable& spread, const QString& aralik)
    : GrafikSayfasi(QStringLiteral("ar_basarisiniflar"),
                  {QStringLiteral("Sınıflar Başarı Grafiği"), QStringLiteral("Sınıflar Arası Başarı Grafiği"),
                   QStringLiteral("Raporu Kapat"), 360, 360, 750, 250, report::Orientation::Landscape}),
      m_spread(spread), m_aralik(aralik)
{
    printWidth = Genislik;
    auto& ust = addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 1300);
    etiket(ust, QStringLiteral("dersane"), {0, 0, Genislik, 300}, {}, 9);
    etiket(ust, QStringLiteral("Siniflar"), {0, 360, Genislik, 300}, {}, 10);
    etiket(ust, QStringLiteral("Baslik"), {0, 760, Genislik, 400}, {}, 12);
    auto& detay = addSection(SectionKind::Detail, QStringLiteral("Detail"), 8600);
    m_kart = std::make_unique<RaporGrafigi>(this, detay, QStringLiteral("kart"), QRectF(0, 100, Genislik, 8400), 2,
                                            std::max(spread.maxRows(), 1));
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 0);
}

void ar_basarisiniflar::reportStart()
{
    grafikBaslangici();
    const auto& c = ctx();
    sinavSatiriniYaz(QStringLiteral("dersane"), true);
    control(QStringLiteral("Baslik"))->text = c.AktifSinavKodu + QStringLiteral(" TEOGS Sınavına Ait Sınıflar Arası Başarı Grafiği");
    control(QStringLiteral("Siniflar"))->text = m_aralik + QStringLiteral(" Puanları Arasındaki ") +
                                                QStringLiteral("Öğrencilerin Değerlendirildiği") + QStringLiteral(" Başarı Grafiği");
    SinifBasariGrafigiCiz();
}

void ar_basarisiniflar::SinifBasariGrafigiCiz()
{
    m_kart->model().showLegend = true;
    SinifBasariGrafigi(m_kart->model(), m_spread, true);
    m_kart->ciz();
}
