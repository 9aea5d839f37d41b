#include "reports/RaporGrafigi.h"

#include "platform/chart/ChartPainter.h"
#include "platform/regional/Regional.h"
#include "platform/report/Fonts.h"
#include "platform/report/Section.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

constexpr double EksenGenisligi = 520; // value labels left of the plot
constexpr double KategoriYuksekligi = 240;
constexpr double LejantGenisligi = 2300;
constexpr double LejantSatiri = 260;
constexpr double Kenar = 90;
constexpr double YaziPunto = 7;
// The cut of a bar whose value lies beyond the axis: a white stroke across the bar near the
// plot's edge, as far from it as it is wide.
constexpr double KesikUzakligi = 160;
constexpr double KesikEgimi = 80;
constexpr double KesikKalinligi = 40;

struct Olcek {
    double alt, ust, adim;
};

// A value axis that starts and ends on a round step, zero included; the model's own axis when
// it scales none.
Olcek olcekBul(const chart::ChartModel& m)
{
    const chart::ValueAxis& e = m.valueAxis;
    if (!e.autoScale && e.maximum > e.minimum && e.majorDivisions > 0)
        return {e.minimum, e.maximum, (e.maximum - e.minimum) / e.majorDivisions};
    double alt = 0, ust = 0;
    for (int r = 1; r <= m.rowCount(); ++r)
        for (int c = 1; c <= m.columnCount(); ++c) {
            alt = std::min(alt, m.value(r, c));
            ust = std::max(ust, m.value(r, c));
        }
    if (ust - alt < 1e-9)
        ust = alt + 1;
    const double ham = (ust - alt) / 5;
    const double basamak = std::pow(10.0, std::floor(std::log10(ham)));
    double adim = 10 * basamak;
    for (double f : {1.0, 2.0, 5.0})
        if (f * basamak >= ham) {
            adim = f * basamak;
            break;
        }
    return {std::floor(alt / adim + 1e-9) * adim, std::ceil(ust / adim - 1e-9) * adim, adim};
}

report::Control& yazi(report::Section& b, const QString& ad, int hiza)
{
    report::Control& c = b.addLabel(ad, {});
    c.setFont(QStringLiteral("Arial"), YaziPunto);
    c.alignment = hiza;
    return c;
}

// A label as wide as its box at most: each line that does not fit is shortened, and the cut
// marked with "…", so that no reader takes the part for the whole name.
QString sigdir(const report::Control& c, const QString& metin, double genislik)
{
    const QFontMetricsF fm(report::drawingFont(c.font));
    QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (QString& s : satirlar)
        s = fm.elidedText(s, Qt::ElideRight, genislik);
    return satirlar.join(QLatin1Char('\n'));
}

} // namespace

RaporGrafigi::RaporGrafigi(report::Section& bolum, const QString& ad, QRectF alan, int seriSayisi, int kategoriSayisi)
    : m_alan(alan), m_seri(seriSayisi), m_kategori(kategoriSayisi)
{
    m_model.setColumnCount(seriSayisi);
    m_model.setRowCount(kategoriSayisi);
    for (int i = 0; i < CizgiSayisi; ++i) {
        report::Control& c = bolum.addLine(ad + QStringLiteral("Cizgi%1").arg(i), {}, {});
        c.lineColor = QColor(0xc0, 0xc0, 0xc0);
        c.lineWeight = 8;
        m_cizgiler.push_back(&c);
        m_degerler.push_back(&yazi(bolum, ad + QStringLiteral("Deger%1").arg(i), Qt::AlignRight | Qt::AlignVCenter));
    }
    for (int r = 1; r <= kategoriSayisi; ++r) {
        m_kategoriler.push_back(&yazi(bolum, ad + QStringLiteral("Kategori%1").arg(r), Qt::AlignHCenter | Qt::AlignTop));
        for (int s = 1; s <= seriSayisi; ++s) {
            report::Control& c = bolum.addShape(ad + QStringLiteral("Cubuk%1_%2").arg(r).arg(s), {});
            c.transparent = false;
            c.backColor = chart::seriesColor(s - 1);
            c.lineWeight = 0;
            c.lineColor = QColor();
            m_cubuklar.push_back(&c);
            report::Control& kesik = bolum.addLine(ad + QStringLiteral("Kesik%1_%2").arg(r).arg(s), {}, {});
            kesik.lineColor = Qt::white;
            kesik.lineWeight = KesikKalinligi;
            m_kesikler.push_back(&kesik);
        }
    }
    for (int s = 1; s <= seriSayisi; ++s) {
        report::Control& kutu = bolum.addShape(ad + QStringLiteral("LejantKutu%1").arg(s), {});
        kutu.transparent = false;
        kutu.backColor = chart::seriesColor(s - 1);
        kutu.lineColor = QColor();
        m_lejant.push_back(&kutu);
        m_lejant.push_back(&yazi(bolum, ad + QStringLiteral("Lejant%1").arg(s), Qt::AlignLeft | Qt::AlignVCenter));
    }
}

const report::Control& RaporGrafigi::cubuk(int satir, int sutun) const
{
    return *m_cubuklar[size_t((satir - 1) * m_seri + sutun - 1)];
}

void RaporGrafigi::ciz()
{
    const double lejant = m_model.showLegend ? LejantGenisligi : 0;
    // Category labels of several lines take the room they need under the plot.
    qsizetype etiketSatiri = 1;
    for (int r = 1; r <= m_kategori; ++r)
        etiketSatiri = std::max(etiketSatiri, m_model.rowLabel(r).count(QLatin1Char('\n')) + 1);
    const double kategoriYuksekligi = KategoriYuksekligi + double(etiketSatiri - 1) * 180;
    const QRectF cizim(m_alan.left() + EksenGenisligi, m_alan.top() + Kenar,
                       m_alan.width() - EksenGenisligi - lejant - Kenar,
                       m_alan.height() - kategoriYuksekligi - 2 * Kenar);
    const Olcek o = olcekBul(m_model);
    const auto y = [&](double v) { return cizim.bottom() - (v - o.alt) / (o.ust - o.alt) * cizim.height(); };

    const int cizgi = std::min(CizgiSayisi, int(std::lround((o.ust - o.alt) / o.adim)) + 1);
    for (int i = 0; i < CizgiSayisi; ++i) {
        const bool gorunur = i < cizgi;
        m_cizgiler[size_t(i)]->visible = m_degerler[size_t(i)]->visible = gorunur;
        if (!gorunur)
            continue;
        const double v = o.alt + i * o.adim;
        m_cizgiler[size_t(i)]->line = QLineF(cizim.left(), y(v), cizim.right(), y(v));
        m_cizgiler[size_t(i)]->rect = QRectF(cizim.left(), y(v), cizim.width(), 0);
        m_degerler[size_t(i)]->rect = QRectF(m_alan.left(), y(v) - 90, EksenGenisligi - 60, 180);
        QString metin = Regional::format(v, QStringLiteral("#0.##"));
        if (metin.endsWith(Regional::decimalSeparator()))
            metin.chop(1);
        m_degerler[size_t(i)]->text = metin;
    }

    const double grupGenisligi = cizim.width() / std::max(1, m_kategori);
    const double cubukGenisligi = grupGenisligi * 0.8 / std::max(1, m_seri);
    const double sifir = y(std::clamp(0.0, o.alt, o.ust));
    for (int r = 1; r <= m_kategori; ++r) {
        const double sol = cizim.left() + (r - 1) * grupGenisligi;
        report::Control& etiket = *m_kategoriler[size_t(r - 1)];
        etiket.rect = QRectF(sol, cizim.bottom() + 30, grupGenisligi, kategoriYuksekligi - 30);
        etiket.text = sigdir(etiket, m_model.rowLabel(r), grupGenisligi);
        for (int s = 1; s <= m_seri; ++s) {
            report::Control& c = *m_cubuklar[size_t((r - 1) * m_seri + s - 1)];
            const double v = m_model.value(r, s);
            const double x = sol + grupGenisligi * 0.1 + (s - 1) * cubukGenisligi;
            // A value beyond the axis is drawn to the plot's edge and shown cut there, never over
            // the labels or off the paper.
            const double uc = y(std::clamp(v, o.alt, o.ust));
            c.rect = QRectF(QPointF(x, std::min(sifir, uc)), QPointF(x + cubukGenisligi, std::max(sifir, uc)));
            c.visible = v != 0;
            report::Control& kesik = *m_kesikler[size_t((r - 1) * m_seri + s - 1)];
            kesik.visible = v < o.alt || v > o.ust;
            if (!kesik.visible)
                continue;
            // Inside the bar, clear of its ends and of its neighbours.
            const double yon = v > o.ust ? 1 : -1;
            const double orta = uc + yon * std::min(KesikUzakligi, c.rect.height() / 2);
            const double egim = std::min(KesikEgimi, c.rect.height() / 4);
            const double pay = std::min(KesikKalinligi, cubukGenisligi / 4);
            kesik.line = QLineF(x + pay, orta + egim / 2, x + cubukGenisligi - pay, orta - egim / 2);
            kesik.rect = QRectF(kesik.line.p1(), kesik.line.p2()).normalized();
        }
    }

    // The legend stays within the chart's area: as many series a column as its height takes, in
    // as many columns side by side as they need.
    const int satir = std::max(1, int((m_alan.bottom() - cizim.top()) / LejantSatiri));
    const int sutun = (m_seri + satir - 1) / satir;
    const double sutunGenisligi = lejant / std::max(1, sutun);
    for (int s = 1; s <= m_seri; ++s) {
        report::Control& kutu = *m_lejant[size_t(2 * (s - 1))];
        report::Control& ad = *m_lejant[size_t(2 * (s - 1) + 1)];
        const double sol = cizim.right() + double((s - 1) / satir) * sutunGenisligi;
        const double ust = cizim.top() + double((s - 1) % satir) * LejantSatiri;
        kutu.visible = ad.visible = m_model.showLegend;
        kutu.rect = QRectF(sol + 150, ust + 60, 140, 140);
        ad.rect = QRectF(sol + 340, ust, sutunGenisligi - 430, LejantSatiri);
        ad.text = sigdir(ad, m_model.columnLabel(s), ad.rect.width());
    }
}
