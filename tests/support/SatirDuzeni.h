#pragma once

// What a grown text may not do to a flowing layout's page: tear a row (items that share a top
// edge with short texts no longer share one, or a top and a height no longer end together), change the order of an item and the one above or
// below it in its column, lay a text over another, or put anything off the paper. The pages are
// the same layout printed with short and with long texts, item for item.

#include "support/SabitYerler.h"

#include "platform/report/Page.h"

#include <QStringList>
#include <algorithm>
#include <numeric>

namespace satirduzeni {

struct Oge {
    QRectF yer;
    QString metin; // a text's; empty for the rest
    bool yazi = false;
};

inline std::vector<Oge> ogeler(const report::Page& sayfa)
{
    const std::vector<QRectF> yerler = ogeYerleri(sayfa);
    std::vector<Oge> out;
    for (size_t i = 0; i < yerler.size(); ++i) {
        const auto* t = std::get_if<report::TextItem>(&sayfa.items[i]);
        out.push_back({yerler[i], t ? t->text : QString(), t && !t->text.trimmed().isEmpty()});
    }
    return out;
}

inline QString adi(const Oge& o, size_t i)
{
    return QStringLiteral("item %1 \"%2\" at %3,%4").arg(i).arg(o.metin.left(24)).arg(o.yer.left()).arg(o.yer.top());
}

// Whether two places stand in one column: they share more of their widths than a border, or one
// of no width (a line down) stands within the other's.
inline bool birSutunda(const QRectF& a, const QRectF& b)
{
    const double ortak = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    return ortak >= 0 && ortak >= std::min({30.0, a.width() / 2, b.width() / 2});
}

// Whether `a` stands above `b`: it ends where `b` starts, or over it by a shared border.
inline bool ustunde(const QRectF& a, const QRectF& b)
{
    return a.bottom() <= b.top() + 1 || (a.bottom() <= b.top() + 30 && a.top() < b.top() - 0.5);
}

// Whether two boxes lie over each other by more than the border that cells of a table share.
inline bool ustUste(const QRectF& a, const QRectF& b)
{
    const QRectF ortak = a.intersected(b);
    return ortak.width() > 30 && ortak.height() > 30;
}

// The faults of `uzun` against `kisa`, the same page with short texts.
inline QStringList bozulanlar(const report::Page& kisa, const report::Page& uzun, const QString& yer)
{
    const std::vector<Oge> once = ogeler(kisa), sonra = ogeler(uzun);
    if (once.size() != sonra.size())
        return {yer + QStringLiteral("%1 items, %2 with short texts").arg(sonra.size()).arg(once.size())};
    QStringList hatalar;
    const QRectF kagit = QRectF(QPointF(), uzun.size).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (size_t i = 0; i < sonra.size(); ++i)
        if (!kagit.contains(sonra[i].yer.topLeft()) || !kagit.contains(sonra[i].yer.bottomRight()))
            hatalar << yer + adi(sonra[i], i) + QStringLiteral(" leaves the paper");
    // Rows: the items of one top edge, taken in the order of their tops.
    std::vector<size_t> sira(once.size());
    std::iota(sira.begin(), sira.end(), size_t(0));
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return once[a].yer.top() < once[b].yer.top(); });
    for (size_t k = 1; k < sira.size(); ++k) {
        const size_t a = sira[k - 1], b = sira[k];
        if (qAbs(once[a].yer.top() - once[b].yer.top()) <= 0.5 && qAbs(sonra[a].yer.top() - sonra[b].yer.top()) > 0.5)
            hatalar << yer + adi(once[a], a) + QStringLiteral(" and ") + adi(once[b], b) +
                           QStringLiteral(" share a top edge; now at %1 and %2").arg(sonra[a].yer.top()).arg(sonra[b].yer.top());
    }
    // Cells of a row: the items of one top and one height end together, however one grows.
    std::stable_sort(sira.begin(), sira.end(), [&](size_t a, size_t b) {
        return std::pair(once[a].yer.top(), once[a].yer.height()) < std::pair(once[b].yer.top(), once[b].yer.height());
    });
    for (size_t k = 1; k < sira.size(); ++k) {
        const size_t a = sira[k - 1], b = sira[k];
        if (qAbs(once[a].yer.top() - once[b].yer.top()) <= 0.5 && qAbs(once[a].yer.height() - once[b].yer.height()) <= 0.5 &&
            qAbs(sonra[a].yer.bottom() - sonra[b].yer.bottom()) > 0.5)
            hatalar << yer + adi(once[a], a) + QStringLiteral(" and ") + adi(once[b], b) +
                           QStringLiteral(" are cells of a row; now end at %1 and %2").arg(sonra[a].yer.bottom()).arg(sonra[b].yer.bottom());
    }
    // Two items that both stand as they stood keep what stood between them.
    std::vector<bool> degisti(once.size());
    for (size_t i = 0; i < once.size(); ++i)
        degisti[i] = once[i].yer != sonra[i].yer;
    for (size_t i = 0; i < once.size(); ++i)
        for (size_t j = 0; j < once.size(); ++j) {
            if (i == j || (!degisti[i] && !degisti[j]))
                continue;
            const QRectF &a = once[i].yer, &b = once[j].yer;
            // Above its neighbour in its column, it stays above it.
            if (birSutunda(a, b) && ustunde(a, b) &&
                sonra[i].yer.bottom() > sonra[j].yer.top() + std::max(0.0, a.bottom() - b.top()) + 1)
                hatalar << yer + adi(sonra[i], i) + QStringLiteral(" now runs into ") + adi(sonra[j], j);
            if (i < j && once[i].yazi && once[j].yazi && !ustUste(a, b) && ustUste(sonra[i].yer, sonra[j].yer))
                hatalar << yer + adi(sonra[i], i) + QStringLiteral(" now over ") + adi(sonra[j], j);
        }
    return hatalar;
}

} // namespace satirduzeni
