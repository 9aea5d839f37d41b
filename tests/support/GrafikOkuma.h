#pragma once

// A drawn chart read back against the data it was given: its legend's names and swatches, each
// bar found by its colour and its place among the groups' labels, and the labels themselves.
// Works on what a painter drew (CizilenMetinler's recorder) and on a report page's boxes.

#include "platform/chart/ChartModel.h"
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
inline bool degerVar(int k, int s, int seri)
{
    return (k + s) % 3 != 0 && !(s == seri && seri > 1 && k == 1);
}
inline double deger(int k, int s)
{
    return 5 + (k * 7 + s * 3) % 41;
}
inline void doldur(chart::ChartModel& m, int seri, int kategori)
{
    m.clear();
    m.valueAxis = {};
    m.showLegend = true;
    for (int k = 1; k <= kategori; ++k) {
        const int r = m.addCategory(konu(k));
        for (int s = 1; s <= seri; ++s)
            if (degerVar(k, s, seri))
                m.setValue(r, sinif(s), deger(k, s));
    }
}

inline QString tekSatir(const QString& s)
{
    return QString(s).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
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
        const CizilenMetin* yazi = nullptr;
        for (const CizilenMetin& t : metinler)
            if (t.metin == ad)
                yazi = &t;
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

    // The groups' places along their axis, from the first line of each label; every label whole.
    std::vector<double> yerler;
    for (int r = 1; r <= m.rowCount(); ++r) {
        const QString etiket = tekSatir(m.rowLabel(r));
        if (!yazilan.contains(QLatin1Char(' ') + etiket + QLatin1Char(' ')))
            hatalar << QStringLiteral("group label \"%1\" not drawn whole").arg(etiket);
        const QString ilk = etiket.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
        double yer = NAN;
        for (const CizilenMetin& t : metinler)
            if ((t.metin + QLatin1Char(' ')).startsWith(ilk)) {
                // The middle of its letters: across a level line, up a turned one.
                const QFontMetricsF fm(t.yazi);
                yer = yatay ? t.taban.y() - (fm.ascent() - fm.descent()) / 2 : (t.taban.x() + t.son.x()) / 2;
                break;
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

} // namespace grafikokuma
