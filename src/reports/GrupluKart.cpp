#include "reports/GrupluKart.h"

#include "core/WorkingContext.h"
#include "platform/chart/ChartPainter.h"
#include "platform/report/Fonts.h"
#include "platform/report/Section.h"
#include "reports/KarneBicimleri.h"
#include "reports/SonucListesi.h"
#include "scoring/PuanlamaDegerleri.h"

#include <QFontMetricsF>
#include <cmath>

using report::SectionKind;

GrupluKart::GrupluKart(const QString& ad, Ayarlar ayarlar, double kartYuksekligi, const Grafik& g)
    : KartCercevesi(ad, std::move(ayarlar)), m_etiketler(g.etiketler)
{
    printWidth = 10515;
    addSection(SectionKind::PageHeader, QStringLiteral("PageHeader"), 0);
    m_grup = &addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("f_no"), kartYuksekligi,
                       QStringLiteral("GroupFooter1"), 0);
    addSection(SectionKind::Detail, QStringLiteral("Detail"), 0);
    addSection(SectionKind::PageFooter, QStringLiteral("PageFooter"), 135);

    report::Control& cerceve = m_grup->addLabel(QStringLiteral("Label92"), g.cerceve);
    cerceve.border.width = 10;
    // The legend stands right of the plot, within the frame: it starts where its widest text
    // still ends inside the frame, and the plot ends before it, so no bar covers a legend text.
    const char* lejant[3][2] = {{"Label88", "Soru Sayısı"}, {"Label89", "Dezizudo Ortalaması"}, {"Label90", "Sizin Netiniz"}};
    const QFont lejantYazisi = report::makeFont(QStringLiteral("Tahoma"), 7);
    const QFontMetricsF fm(report::twipsFont(lejantYazisi));
    double lejantGenisligi = 0;
    for (const auto& l : lejant)
        lejantGenisligi = std::max(lejantGenisligi, std::ceil(fm.horizontalAdvance(QString::fromUtf8(l[1]))));
    constexpr double Ic = 45; // the legend's room from the frame and the plot's from the legend
    const double lejantSol = std::min(g.lejantSol, g.cerceve.right() - Ic - lejantGenisligi);
    // The plot starts under the chart's caption.
    QRectF cizim = g.yer.adjusted(0, g.baslik.bottom() - g.yer.top(), 0, 0);
    cizim.setRight(std::min(cizim.right(), lejantSol - Ic));
    m_kart = std::make_unique<RaporGrafigi>(this, *m_grup, QStringLiteral("kart"), cizim, 3, int(g.etiketler.size()));
    // The caption is set on the frame's top side, which its white background breaks.
    report::Control& baslik =
        m_grup->addLabel(QStringLiteral("Label87"), g.baslik, QStringLiteral("Netlerinizin Karşılaştırılmalı Grafik Gösterimi"));
    baslik.setFont(QStringLiteral("Tahoma"), 9, true);
    baslik.transparent = false;
    for (int i = 0; i < 3; ++i) {
        report::Control& c = m_grup->addLabel(QString::fromLatin1(lejant[i][0]),
                                              {lejantSol, g.lejantUstleri[i], g.cerceve.right() - Ic / 3 - lejantSol, 285},
                                              QString::fromUtf8(lejant[i][1]));
        c.font = lejantYazisi;
    }
}

void GrupluKart::initialize()
{
    // A field already there is kept, whatever its value.
    if (!fields().contains(QStringLiteral("f_no")))
        fields().add(QStringLiteral("f_no"));
}

void GrupluKart::reportStart()
{
    KartCercevesi::reportStart();
    OncekiNumara = QStringLiteral("1");
}

void GrupluKart::fetchData(bool& eof)
{
    eof = !sonrakiSatir();
    if (eof)
        return;
    if (metin(1) != OncekiNumara)
        OncekiNumara = metin(1);
    fields().setValue(QStringLiteral("f_no"), OncekiNumara);
    kartiDoldur();
}

void GrupluKart::sectionFormat(report::Section& bolum)
{
    if (&bolum != m_grup)
        return;
    std::vector<NetGrafigiSatiri> satirlar;
    for (int k = 1; k <= m_etiketler.size(); ++k) {
        NetGrafigiSatiri s = grafikSatiri(k);
        s.etiket = m_etiketler[k - 1];
        satirlar.push_back(s);
    }
    QStringList seriler;
    for (int i = 0; i < 3; ++i)
        seriler << control(QStringLiteral("Label%1").arg(88 + i))->text;
    NetGrafigiCiz(*m_kart, satirlar, seriler, false);
    // The captions beside the chart are its legend: each takes the colour of its series' bars.
    for (int i = 0; i < 3; ++i)
        control(QStringLiteral("Label%1").arg(88 + i))->foreColor = m_kart->renk(seriler[i]);
}

void GrupluKart::kartiDoldur()
{
    text(QStringLiteral("adsoyad"), metin(3));
    text(QStringLiteral("snf"), metin(2));
    text(QStringLiteral("snvKod"), ctx().AktifSinavKodu);
    text(QStringLiteral("ktp"), metin(26));
    puanVeSiralar(m_ayarlar.vurguDeger);
    text(QStringLiteral("puan3"), BastakiSayi(metin(25)) > 0 ? QString() : noktacevir(metin(24)));
    PuanTablosunuDoldur(*this, m_tablo, m_kaynak->dersler, [this](int sutun) { return deger(sutun); });
}

double GrupluKart::kurumOrtalamasi(const std::vector<int>& kodlar)
{
    double toplam = 0;
    for (int kod : kodlar)
        toplam += puanlama().OrtNetDers[size_t(kod)];
    return toplam;
}
