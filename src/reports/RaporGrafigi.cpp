#include "reports/RaporGrafigi.h"

#include "platform/chart/ChartPainter.h"
#include "platform/regional/Regional.h"
#include "platform/report/Fonts.h"
#include "platform/report/Section.h"

#include <QFontMetricsF>
#include <cmath>

namespace {

constexpr double EksenGenisligi = 520; // value labels left of the plot
constexpr double DegerYuksekligi = 240; // value labels under a turned chart's plot
constexpr double LejantGenisligi = 2300;
constexpr double LejantSatiri = 260;
constexpr double Kenar = 90;
constexpr double YaziPunto = 7;
constexpr double EnKucukPunto = 5;
constexpr double EnCokSatir = 3; // lines of a label under its bars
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
    const double adim = chart::roundStep((ust - alt) / 5);
    return {std::floor(alt / adim + 1e-9) * adim, std::ceil(ust / adim - 1e-9) * adim, adim};
}

report::Control& yazi(report::Section& b, const QString& ad, int hiza)
{
    report::Control& c = b.addLabel(ad, {});
    c.setFont(QStringLiteral("Arial"), YaziPunto);
    c.alignment = hiza;
    return c;
}

QFontMetricsF olcu(double punto)
{
    return QFontMetricsF(report::drawingFont(report::makeFont(QStringLiteral("Arial"), punto)));
}

bool sigar(const QStringList& satirlar, const QFontMetricsF& fm, double genislik)
{
    for (const QString& s : satirlar)
        if (fm.horizontalAdvance(s) > genislik)
            return false;
    return true;
}

QString tekSatir(const QString& metin)
{
    return QString(metin).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

} // namespace

RaporGrafigi::RaporGrafigi(QObject* sahip, report::Section& bolum, const QString& ad, QRectF alan, int seriSayisi,
                           int kategoriSayisi)
    : QObject(sahip), m_bolum(bolum), m_ad(ad), m_alan(alan)
{
    for (int i = 0; i < CizgiSayisi; ++i) {
        report::Control& c = bolum.addLine(ad + QStringLiteral("Cizgi%1").arg(i), {}, {});
        c.lineColor = QColor(0xc0, 0xc0, 0xc0);
        c.lineWeight = 8;
        m_cizgiler.push_back(&c);
        m_degerler.push_back(&yazi(bolum, ad + QStringLiteral("Deger%1").arg(i), Qt::AlignRight | Qt::AlignVCenter));
    }
    yerAc(seriSayisi, kategoriSayisi);
}

// Controls for at least `seri` series over `kategori` categories, hidden until drawn.
void RaporGrafigi::yerAc(int seri, int kategori)
{
    seri = std::max(seri, m_seri);
    kategori = std::max(kategori, m_kategori);
    for (int r = 1; r <= kategori; ++r) {
        if (r > m_kategori) {
            m_kategoriler.push_back(&yazi(m_bolum, m_ad + QStringLiteral("Kategori%1").arg(r), Qt::AlignHCenter | Qt::AlignTop));
            m_kategoriler.back()->visible = false;
            m_cubuklar.emplace_back();
            m_kesikler.emplace_back();
        }
        for (int s = int(m_cubuklar[size_t(r - 1)].size()) + 1; s <= seri; ++s) {
            report::Control& c = m_bolum.addShape(m_ad + QStringLiteral("Cubuk%1_%2").arg(r).arg(s), {});
            c.transparent = false;
            c.backColor = chart::seriesColor(s - 1);
            c.lineWeight = 0;
            c.lineColor = QColor();
            c.visible = false;
            m_cubuklar[size_t(r - 1)].push_back(&c);
            report::Control& kesik = m_bolum.addLine(m_ad + QStringLiteral("Kesik%1_%2").arg(r).arg(s), {}, {});
            kesik.lineColor = Qt::white;
            kesik.lineWeight = KesikKalinligi;
            kesik.visible = false;
            m_kesikler[size_t(r - 1)].push_back(&kesik);
        }
    }
    for (int s = m_seri + 1; s <= seri; ++s) {
        report::Control& kutu = m_bolum.addShape(m_ad + QStringLiteral("LejantKutu%1").arg(s), {});
        kutu.transparent = false;
        kutu.backColor = chart::seriesColor(s - 1);
        kutu.lineColor = QColor();
        kutu.visible = false;
        m_lejantKutulari.push_back(&kutu);
        m_lejantAdlari.push_back(&yazi(m_bolum, m_ad + QStringLiteral("Lejant%1").arg(s), Qt::AlignLeft | Qt::AlignVCenter));
        m_lejantAdlari.back()->visible = false;
    }
    m_seri = seri;
    m_kategori = kategori;
}

const report::Control& RaporGrafigi::cubuk(int satir, int sutun) const
{
    return *m_cubuklar.at(size_t(satir - 1)).at(size_t(sutun - 1));
}

QColor RaporGrafigi::renk(const QString& seri) const
{
    for (int s = 1; s <= m_model.columnCount(); ++s)
        if (m_model.columnLabel(s) == seri)
            return chart::seriesColor(s - 1);
    return {};
}

// The value axis' lines and their values, at most CizgiSayisi of them.
void RaporGrafigi::eksen(double alt, double ust, double adim, const std::function<QLineF(double)>& cizgi,
                         const std::function<QRectF(double)>& yazi)
{
    const int sayi = std::min(CizgiSayisi, int(std::lround((ust - alt) / adim)) + 1);
    for (int i = 0; i < CizgiSayisi; ++i) {
        const bool gorunur = i < sayi;
        m_cizgiler[size_t(i)]->visible = m_degerler[size_t(i)]->visible = gorunur;
        if (!gorunur)
            continue;
        const double v = alt + i * adim;
        m_cizgiler[size_t(i)]->line = cizgi(v);
        m_cizgiler[size_t(i)]->rect = QRectF(cizgi(v).p1(), cizgi(v).p2()).normalized();
        m_degerler[size_t(i)]->rect = yazi(v);
        QString metin = Regional::format(v, QStringLiteral("#0.##"));
        if (metin.endsWith(Regional::decimalSeparator()))
            metin.chop(1);
        m_degerler[size_t(i)]->text = metin;
    }
}

void RaporGrafigi::ciz()
{
    const int kategori = m_model.rowCount();
    const int seri = m_model.columnCount();
    yerAc(seri, kategori);
    const double lejant = m_model.showLegend ? LejantGenisligi : 0;
    const Olcek o = olcekBul(m_model);
    const double genislik = m_alan.width() - lejant - Kenar;

    // Upright when every label fits under its bars in a few lines of its words.
    const QFontMetricsF fm = olcu(YaziPunto);
    const double dikGrup = (genislik - EksenGenisligi) / std::max(1, kategori);
    std::vector<QStringList> etiketler;
    m_yatay = false;
    qsizetype satir = 1;
    for (int r = 1; r <= kategori; ++r) {
        etiketler.push_back(chart::wrapWords(m_model.rowLabel(r), fm, dikGrup - 40));
        satir = std::max(satir, etiketler.back().size());
        m_yatay = m_yatay || etiketler.back().size() > EnCokSatir || !sigar(etiketler.back(), fm, dikGrup - 40);
    }

    QRectF cizim;
    double punto = YaziPunto;
    if (!m_yatay) {
        const double kategoriYuksekligi = 60 + double(satir) * fm.lineSpacing();
        cizim = QRectF(m_alan.left() + EksenGenisligi, m_alan.top() + Kenar, genislik - EksenGenisligi,
                       m_alan.height() - kategoriYuksekligi - 2 * Kenar);
    } else {
        // Turned: the groups one under another, each label whole beside its bars, in a column as
        // wide as the longest label or as 45 % of the chart allows; the labels' letters smaller,
        // down to EnKucukPunto, while a label's lines are taller than its group.
        const double alanYuksekligi = m_alan.height() - DegerYuksekligi - 2 * Kenar;
        const double grup = alanYuksekligi / std::max(1, kategori);
        double sutun = 0;
        for (;;) {
            const QFontMetricsF f = olcu(punto);
            double enUzun = 0;
            for (int r = 1; r <= kategori; ++r)
                enUzun = std::max(enUzun, f.horizontalAdvance(tekSatir(m_model.rowLabel(r))));
            sutun = std::min(enUzun + 60, genislik * 0.45);
            qsizetype enCok = 1;
            for (int r = 1; r <= kategori; ++r) {
                etiketler[size_t(r - 1)] = chart::wrapWords(m_model.rowLabel(r), f, sutun - 60);
                enCok = std::max(enCok, etiketler[size_t(r - 1)].size());
            }
            if (double(enCok) * f.lineSpacing() <= grup || punto <= EnKucukPunto)
                break;
            punto -= 0.5;
        }
        cizim = QRectF(m_alan.left() + sutun + Kenar, m_alan.top() + Kenar, genislik - sutun - 2 * Kenar, alanYuksekligi);
    }

    // Where a value lies along the value axis: up the plot, or across it when turned.
    const auto konum = [&](double v) {
        const double oran = (std::clamp(v, o.alt, o.ust) - o.alt) / (o.ust - o.alt);
        return m_yatay ? cizim.left() + oran * cizim.width() : cizim.bottom() - oran * cizim.height();
    };
    if (!m_yatay)
        eksen(o.alt, o.ust, o.adim, [&](double v) { return QLineF(cizim.left(), konum(v), cizim.right(), konum(v)); },
              [&](double v) { return QRectF(m_alan.left(), konum(v) - 90, EksenGenisligi - 60, 180); });
    else
        eksen(o.alt, o.ust, o.adim, [&](double v) { return QLineF(konum(v), cizim.top(), konum(v), cizim.bottom()); },
              [&](double v) { return QRectF(konum(v) - 300, cizim.bottom() + 30, 600, DegerYuksekligi - 30); });
    for (report::Control* d : m_degerler)
        d->alignment = m_yatay ? int(Qt::AlignHCenter | Qt::AlignTop) : int(Qt::AlignRight | Qt::AlignVCenter);

    const double grup = (m_yatay ? cizim.height() : cizim.width()) / std::max(1, kategori);
    const double kalinlik = grup * 0.8 / std::max(1, seri);
    const double sifir = konum(std::clamp(0.0, o.alt, o.ust));
    for (int r = 1; r <= m_kategori; ++r) {
        report::Control& etiket = *m_kategoriler[size_t(r - 1)];
        etiket.visible = r <= kategori;
        for (int s = 1; s <= m_seri; ++s)
            m_cubuklar[size_t(r - 1)][size_t(s - 1)]->visible = m_kesikler[size_t(r - 1)][size_t(s - 1)]->visible = false;
        if (r > kategori)
            continue;
        const double bas = (m_yatay ? cizim.top() : cizim.left()) + (r - 1) * grup;
        etiket.text = etiketler[size_t(r - 1)].join(QLatin1Char('\n'));
        etiket.font.setPointSizeF(m_yatay ? punto : YaziPunto);
        if (m_yatay) {
            etiket.rect = QRectF(m_alan.left(), bas, cizim.left() - m_alan.left() - 60, grup);
            etiket.alignment = Qt::AlignRight | Qt::AlignVCenter;
        } else {
            etiket.rect = QRectF(bas, cizim.bottom() + 30, grup, m_alan.bottom() - Kenar - cizim.bottom() - 30);
            etiket.alignment = Qt::AlignHCenter | Qt::AlignTop;
        }
        for (int s = 1; s <= seri; ++s) {
            if (!m_model.hasValue(r, s))
                continue; // the series' place in the group stays empty
            report::Control& c = *m_cubuklar[size_t(r - 1)][size_t(s - 1)];
            const double v = m_model.value(r, s);
            const double yan = bas + grup * 0.1 + (s - 1) * kalinlik;
            // A value beyond the axis is drawn to the plot's edge and shown cut there, never over
            // the labels or off the paper.
            const double uc = konum(v);
            c.rect = m_yatay ? QRectF(QPointF(std::min(sifir, uc), yan), QPointF(std::max(sifir, uc), yan + kalinlik))
                             : QRectF(QPointF(yan, std::min(sifir, uc)), QPointF(yan + kalinlik, std::max(sifir, uc)));
            c.visible = v != 0;
            report::Control& kesik = *m_kesikler[size_t(r - 1)][size_t(s - 1)];
            kesik.visible = c.visible && (v < o.alt || v > o.ust);
            if (!kesik.visible)
                continue;
            // Inside the bar, clear of its ends and of its neighbours.
            const double uzunluk = m_yatay ? c.rect.width() : c.rect.height();
            const double yon = (v > o.ust) == m_yatay ? -1 : 1;
            const double orta = uc + yon * std::min(KesikUzakligi, uzunluk / 2);
            const double egim = std::min(KesikEgimi, uzunluk / 4);
            const double pay = std::min(KesikKalinligi, kalinlik / 4);
            kesik.line = m_yatay ? QLineF(orta - egim / 2, yan + kalinlik - pay, orta + egim / 2, yan + pay)
                                 : QLineF(yan + pay, orta + egim / 2, yan + kalinlik - pay, orta - egim / 2);
            kesik.rect = QRectF(kesik.line.p1(), kesik.line.p2()).normalized();
        }
    }

    // The legend stays within the chart's area: as many series a column as its height takes, in
    // as many columns side by side as they need; a name too long for its column goes on in
    // smaller letters.
    const double lejantSol = m_alan.right() - lejant;
    const int satirSayisi = std::max(1, int((m_alan.bottom() - cizim.top()) / LejantSatiri));
    const int sutunSayisi = (seri + satirSayisi - 1) / satirSayisi;
    const double sutunGenisligi = lejant / std::max(1, sutunSayisi);
    for (int s = 1; s <= m_seri; ++s) {
        report::Control& kutu = *m_lejantKutulari[size_t(s - 1)];
        report::Control& ad = *m_lejantAdlari[size_t(s - 1)];
        kutu.visible = ad.visible = m_model.showLegend && s <= seri;
        if (!ad.visible)
            continue;
        const double sol = lejantSol + double((s - 1) / satirSayisi) * sutunGenisligi;
        const double ust = cizim.top() + double((s - 1) % satirSayisi) * LejantSatiri;
        kutu.rect = QRectF(sol + 150, ust + 60, 140, 140);
        ad.rect = QRectF(sol + 340, ust, sutunGenisligi - 430, LejantSatiri);
        ad.text = m_model.columnLabel(s);
        double p = YaziPunto;
        while (p > EnKucukPunto && olcu(p).horizontalAdvance(ad.text) > ad.rect.width())
            p -= 0.5;
        ad.font.setPointSizeF(p);
    }
}
