#pragma once

// A drawn chart read back against the data it was given: its legend's names and swatches, each
// bar found by its colour and its place among the groups' labels, and the labels themselves.
// Works on what a painter drew (CizilenMetinler's recorder) and on a report page's boxes.

#include "platform/chart/ChartModel.h"
#include "platform/chart/XYChart.h"
#include "support/CizilenMetinler.h"

#include <QMap>
#include <cmath>

namespace grafikokuma {

// The data the charts are tried with: `seri` classes over `kategori` topics with long names,
// each with its percentage; a class has no value in every third topic (one it is shifted
// against), the last class first appears in the second topic, and no two neighbours' values agree.
inline QString konu(int k)
{
    return QStringLiteral("K%1 DİN KÜLTÜRÜ VE AHLAK BİLGİSİ ÜNİTE %1 (% %2,67)").arg(k).arg(50 + k % 40);
}
inline QString sinif(int s)
{
    return QStringLiteral("8-SAYISAL %1").arg(s);
}
// A name of 1 to 120 letters, the `i`-th of its kind (from 1), its first word its own: "K" for
// the first, then "K2 Paragrafta Anlam …" of 120 letters, the next ones cut at lengths that go
// round the range.
inline QString uzunAd(const QString& bas, int i)
{
    if (i == 1)
        return bas;
    static const QString dolgu = QStringLiteral(
        "Paragrafta Anlam ve Yapı: Ana Düşünce, Yardımcı Düşünceler; Sözcükte ve Cümlede Anlam, Söz Sanatları, "
        "Deyimler ve Atasözleri Üzerine Çalışmalar");
    const QString ad = bas + QString::number(i) + QLatin1Char(' ') + dolgu;
    return ad.left(std::max(int(bas.size()) + 2, 120 - ((i - 2) * 53) % 119)).trimmed();
}
inline bool degerVar(int k, int s, int seri)
{
    return (k + s) % 3 != 0 && !(s == seri && seri > 1 && k == 1);
}
inline double deger(int k, int s)
{
    return 5 + (k * 7 + s * 3) % 41;
}
// `uzun`: the series named by uzunAd, 1 to 120 letters.
inline void doldur(chart::ChartModel& m, int seri, int kategori, bool uzun = false)
{
    m.clear();
    m.valueAxis = {};
    m.showLegend = true;
    for (int k = 1; k <= kategori; ++k) {
        const int r = m.addCategory(konu(k));
        for (int s = 1; s <= seri; ++s)
            if (degerVar(k, s, seri))
                m.setValue(r, uzun ? uzunAd(QStringLiteral("S"), s) : sinif(s), deger(k, s));
    }
}

inline QString tekSatir(const QString& s)
{
    return QString(s).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// The texts drawn one after another that make `ad` whole: its lines, joined by a blank (or by
// nothing where a word was broken between its letters); the last drawn that way. Empty when
// it is not drawn whole.
inline std::vector<size_t> butunCizilen(const std::vector<CizilenMetin>& metinler, const QString& ad)
{
    const QString aranan = tekSatir(ad);
    for (size_t i = metinler.size(); i-- > 0;) {
        if (metinler[i].metin.isEmpty() || !aranan.startsWith(metinler[i].metin.trimmed()))
            continue;
        std::vector<size_t> dizi{i};
        QString kalan = aranan.mid(metinler[i].metin.trimmed().size());
        for (size_t j = i + 1; !kalan.isEmpty() && j < metinler.size(); ++j) {
            const QString t = metinler[j].metin.trimmed();
            if (t.isEmpty())
                break;
            if (kalan.startsWith(QLatin1Char(' ') + t))
                kalan = kalan.mid(t.size() + 1);
            else if (kalan.startsWith(t))
                kalan = kalan.mid(t.size());
            else
                break;
            dizi.push_back(j);
        }
        if (kalan.isEmpty())
            return dizi;
    }
    return {};
}

// The box a drawn line takes: from its baseline's start to its end, its font's ascent above
// and descent below, turned as the line is; the font measured on `aygit`.
inline QPolygonF cizilenKutu(const CizilenMetin& t, const QPaintDevice* aygit)
{
    const QFontMetricsF fm(t.yazi, aygit);
    QPointF yon = t.son - t.taban;
    const double uzunluk = std::hypot(yon.x(), yon.y());
    yon = uzunluk > 0 ? yon / uzunluk : QPointF(1, 0);
    const QPointF asagi(-yon.y(), yon.x());
    return QPolygonF({t.taban - asagi * fm.ascent(), t.son - asagi * fm.ascent(), t.son + asagi * fm.descent(),
                      t.taban + asagi * fm.descent()});
}

inline double alan(const QPolygonF& p)
{
    double a = 0;
    for (qsizetype i = 0; i < p.size(); ++i)
        a += p[i].x() * p[(i + 1) % p.size()].y() - p[(i + 1) % p.size()].x() * p[i].y();
    return std::abs(a) / 2;
}

// What keeps the names `adlar` (a chart's labels and legend names) from being read on a picture
// of `resim`: a name not drawn whole, a text shortened with "…", a line of a name off the
// picture, or two lines of names drawn over each other.
inline QStringList okunamayanlar(const std::vector<CizilenMetin>& metinler, const QStringList& adlar,
                                 const QRectF& resim, const QPaintDevice* aygit)
{
    QStringList hatalar;
    for (const CizilenMetin& t : metinler)
        if (t.metin.contains(QChar(0x2026)))
            hatalar << QStringLiteral("\"%1\" shortened").arg(t.metin);
    std::vector<std::pair<QPolygonF, QString>> kutular;
    const QRectF icerisi = resim.adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const QString& ad : adlar) {
        const std::vector<size_t> dizi = butunCizilen(metinler, ad);
        if (dizi.empty())
            hatalar << QStringLiteral("\"%1\" not drawn whole").arg(ad);
        for (size_t i : dizi) {
            const QPolygonF kutu = cizilenKutu(metinler[i], aygit);
            if (!icerisi.contains(kutu.boundingRect()))
                hatalar << QStringLiteral("\"%1\" off the picture").arg(metinler[i].metin);
            kutular.emplace_back(kutu, metinler[i].metin);
        }
    }
    for (size_t i = 0; i < kutular.size(); ++i)
        for (size_t j = i + 1; j < kutular.size(); ++j)
            if (kutular[i].first.boundingRect().intersects(kutular[j].first.boundingRect()) &&
                alan(kutular[i].first.intersected(kutular[j].first)) > 1.0)
                hatalar << QStringLiteral("\"%1\" over \"%2\"").arg(kutular[i].second, kutular[j].second);
    return hatalar;
}

// What is wrong with a drawn chart of `m`: a legend name not drawn whole, or without its own
// swatch; a group's label not drawn whole; a series' value in a group without exactly one bar
// of its legend's colour there, a bar where it has none, or bars whose lengths are not in the
// proportion of their values. `yatay`: the groups stand one under another, the bars across.
inline QStringList denetle(const chart::ChartModel& m, const std::vector<MetinKaydedici::Kutu>& kutular,
                           const std::vector<CizilenMetin>& metinler, bool yatay)
{
    QStringList hatalar;
    QStringList hepsi;
    for (const CizilenMetin& t : metinler)
        hepsi << t.metin;
    const QString yazilan = QLatin1Char(' ') + tekSatir(hepsi.join(QLatin1Char(' '))) + QLatin1Char(' ');

    // The legend: each name drawn whole, its swatch the filled box just before it on its line.
    QMap<QString, QColor> renkler;
    std::vector<const MetinKaydedici::Kutu*> ornekler;
    for (int s = 1; s <= m.columnCount() && m.showLegend; ++s) {
        const QString ad = m.columnLabel(s);
        const std::vector<size_t> dizi = butunCizilen(metinler, ad);
        const CizilenMetin* yazi = dizi.empty() ? nullptr : &metinler[dizi.front()];
        if (!yazi) {
            hatalar << QStringLiteral("legend name \"%1\" not drawn whole").arg(ad);
            continue;
        }
        const MetinKaydedici::Kutu* ornek = nullptr;
        for (const MetinKaydedici::Kutu& k : kutular) {
            const double ara = yazi->taban.x() - k.yer.right();
            const bool kare = std::abs(k.yer.width() - k.yer.height()) < 0.1 * k.yer.width();
            if (kare && ara >= -0.5 && ara < 3 * k.yer.width() &&
                std::abs(k.yer.center().y() - yazi->taban.y()) < 2 * k.yer.height() &&
                (!ornek || std::abs(k.yer.center().y() - yazi->taban.y()) < std::abs(ornek->yer.center().y() - yazi->taban.y())))
                ornek = &k;
        }
        if (!ornek) {
            hatalar << QStringLiteral("legend name \"%1\" has no swatch").arg(ad);
            continue;
        }
        if (renkler.key(ornek->renk).size() > 0)
            hatalar << QStringLiteral("\"%1\" and \"%2\" share a colour").arg(ad, renkler.key(ornek->renk));
        renkler[ad] = ornek->renk;
        ornekler.push_back(ornek);
    }

    // The groups' places along their axis, from the middle of each label's lines (or its first
    // line); every label whole.
    const auto yerOf = [&](const CizilenMetin& t) {
        const QFontMetricsF fm(t.yazi);
        const double orta = (fm.ascent() - fm.descent()) / 2;
        if (yatay)
            return t.taban.y() - orta;
        if (std::abs(t.taban.y() - t.son.y()) < 0.5)
            return (t.taban.x() + t.son.x()) / 2;
        if (std::abs(t.taban.x() - t.son.x()) < 0.5)
            return t.taban.x() - orta; // turned upright, read upward
        return t.son.x();              // slanted, ending at its group
    };
    std::vector<double> yerler;
    for (int r = 1; r <= m.rowCount(); ++r) {
        const QString etiket = tekSatir(m.rowLabel(r));
        if (!yazilan.contains(QLatin1Char(' ') + etiket + QLatin1Char(' ')))
            hatalar << QStringLiteral("group label \"%1\" not drawn whole").arg(etiket);
        double yer = NAN;
        if (const std::vector<size_t> dizi = butunCizilen(metinler, etiket); !dizi.empty()) {
            yer = 0;
            for (size_t i : dizi)
                yer += yerOf(metinler[i]) / double(dizi.size());
        } else {
            const QString ilk = etiket.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
            for (const CizilenMetin& t : metinler)
                if ((t.metin + QLatin1Char(' ')).startsWith(ilk)) {
                    yer = yerOf(t);
                    break;
                }
        }
        yerler.push_back(yer);
    }

    // The bars: every other box of a legend colour, in the group whose label is nearest.
    QMap<std::pair<int, QString>, QList<double>> cubuklar;
    for (const MetinKaydedici::Kutu& k : kutular) {
        if (std::find(ornekler.begin(), ornekler.end(), &k) != ornekler.end())
            continue;
        const QString seri = renkler.key(k.renk);
        if (seri.isEmpty())
            continue;
        const double orta = yatay ? k.yer.center().y() : k.yer.center().x();
        int grup = 0;
        for (int r = 1; r <= int(yerler.size()); ++r)
            if (!std::isnan(yerler[size_t(r - 1)]) &&
                (grup == 0 || std::abs(yerler[size_t(r - 1)] - orta) < std::abs(yerler[size_t(grup - 1)] - orta)))
                grup = r;
        cubuklar[{grup, seri}] << (yatay ? k.yer.width() : k.yer.height());
    }
    double oran = 0;
    for (int r = 1; r <= m.rowCount(); ++r)
        for (int s = 1; s <= m.columnCount() && m.showLegend; ++s) {
            const QString seri = m.columnLabel(s);
            const QList<double> bulunan = cubuklar.take({r, seri});
            const bool olmali = m.hasValue(r, s) && m.value(r, s) != 0;
            if (bulunan.size() != (olmali ? 1 : 0)) {
                hatalar << QStringLiteral("group %1, \"%2\": %3 bars, %4 expected").arg(r).arg(seri).arg(bulunan.size()).arg(olmali);
                continue;
            }
            if (!olmali)
                continue;
            const double o = bulunan.front() / std::abs(m.value(r, s));
            if (oran == 0)
                oran = o;
            else if (std::abs(o - oran) > oran * 0.03 + 2 / std::abs(m.value(r, s)))
                hatalar << QStringLiteral("group %1, \"%2\": bar of %3 for %4").arg(r).arg(seri).arg(bulunan.front()).arg(m.value(r, s));
        }
    for (auto i = cubuklar.cbegin(); i != cubuklar.cend(); ++i)
        hatalar << QStringLiteral("%1 bars of \"%2\" outside every group").arg(i.value().size()).arg(i.key().second);
    return hatalar;
}

// A bar chart drawn call by call, read back against `m`, its x labels as the groups and its
// legend's names as the series: drawn at its own size, every label and name read whole and
// clear, every bar in its own group in its own colour.
inline QStringList denetle(chart::XYChart& c, const chart::ChartModel& m)
{
    MetinSayfasi sayfa(c.size(), 96);
    {
        QPainter p(&sayfa);
        c.paint(p);
    }
    QStringList adlar;
    for (int r = 1; r <= m.rowCount(); ++r)
        adlar << m.rowLabel(r);
    for (int s = 1; s <= m.columnCount(); ++s)
        adlar << m.columnLabel(s);
    QStringList hatalar = okunamayanlar(sayfa.metinler(), adlar, QRectF(QPointF(), QSizeF(c.size())), &sayfa) +
                          denetle(m, sayfa.kutular(), sayfa.metinler(), false);
    // No text over another, the values over the bars among them.
    const std::vector<CizilenMetin>& metinler = sayfa.metinler();
    std::vector<QPolygonF> kutular;
    std::vector<QRectF> sinirlar;
    std::vector<bool> ad;
    for (const CizilenMetin& t : metinler) {
        kutular.push_back(cizilenKutu(t, &sayfa));
        sinirlar.push_back(kutular.back().boundingRect());
        ad.push_back(adlar.contains(t.metin));
    }
    for (size_t i = 0; i < kutular.size(); ++i)
        for (size_t j = i + 1; j < kutular.size(); ++j)
            if (!(ad[i] && ad[j]) && sinirlar[i].intersects(sinirlar[j]) && alan(kutular[i].intersected(kutular[j])) > 1.0)
                hatalar << QStringLiteral("\"%1\" over \"%2\"").arg(metinler[i].metin, metinler[j].metin);
    return hatalar;
}

} // namespace grafikokuma
