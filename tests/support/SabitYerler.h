#pragma once

// What keeps a layout printed onto a pre-printed form from matching its form: an item of a page
// that stands elsewhere than it stands with short texts, and a long text whose ink leaves its own
// box or meets another text's.

#include "support/GorunenMetinler.h"

#include "platform/report/Page.h"

#include <functional>
#include <vector>

// Where each item of a page stands: a text's, a shape's and a picture's box, a line's ends.
inline std::vector<QRectF> ogeYerleri(const report::Page& sayfa)
{
    std::vector<QRectF> out;
    for (const report::PageItem& o : sayfa.items)
        std::visit(
            [&](const auto& i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, report::LineItem>)
                    out.push_back(QRectF(i.line.p1(), i.line.p2()).normalized());
                else
                    out.push_back(i.rect);
            },
            o);
    return out;
}

// The items of `sonra` that do not stand, to the twip, where those of `once` stand.
inline QStringList yeriDegisenler(const std::vector<QRectF>& once, const std::vector<QRectF>& sonra, const QString& yer)
{
    if (once.size() != sonra.size())
        return {yer + QStringLiteral("%1 items, %2 with short texts").arg(sonra.size()).arg(once.size())};
    QStringList hatalar;
    for (size_t i = 0; i < once.size(); ++i)
        if (qAbs(once[i].left() - sonra[i].left()) > 0.01 || qAbs(once[i].top() - sonra[i].top()) > 0.01 ||
            qAbs(once[i].width() - sonra[i].width()) > 0.01 || qAbs(once[i].height() - sonra[i].height()) > 0.01)
            hatalar << yer + QStringLiteral("item %1 at %2,%3 %4 x %5 moves to %6,%7 %8 x %9")
                                 .arg(i)
                                 .arg(once[i].left())
                                 .arg(once[i].top())
                                 .arg(once[i].width())
                                 .arg(once[i].height())
                                 .arg(sonra[i].left())
                                 .arg(sonra[i].top())
                                 .arg(sonra[i].width())
                                 .arg(sonra[i].height());
    return hatalar;
}

// The texts of the page that `uzun` picks whose ink leaves their own box or meets another text's.
// The accents of a Turkish capital ("Ö", "Ş") may reach past the top or bottom of a box no taller
// than its line, as the layout's own fonts do with any name: a quarter of the line is left to them,
// and a twip either side to a letter's bearing.
inline QStringList kutusundanTasanlar(const report::Page& sayfa, const std::function<bool(const QString&)>& uzun,
                                      const QString& yer)
{
    struct Murekkep {
        const report::TextItem* kutu;
        QString metin;
        QRectF kaplayan;
        bool uzun;
    };
    std::vector<Murekkep> murekkepler;
    QStringList hatalar;
    for (const report::TextItem* t : sayfa.texts()) {
        const bool uzunu = uzun(t->text);
        for (const CizilenMetin& m : metninSatirlari(sayfa, *t)) {
            const QRectF r = kaplayan(murekkebi(m));
            if (r.isEmpty())
                continue;
            const double aksan = QFontMetricsF(m.yazi).height() / 4;
            if (uzunu && !t->rect.adjusted(-1, -aksan, 1, aksan).contains(r))
                hatalar << yer + QStringLiteral("\"%1\" inks %2,%3 to %4,%5 out of its box %6,%7 to %8,%9")
                                     .arg(m.metin)
                                     .arg(r.left())
                                     .arg(r.top())
                                     .arg(r.right())
                                     .arg(r.bottom())
                                     .arg(t->rect.left())
                                     .arg(t->rect.top())
                                     .arg(t->rect.right())
                                     .arg(t->rect.bottom());
            murekkepler.push_back({t, m.metin, r, uzunu});
        }
    }
    for (size_t i = 0; i < murekkepler.size(); ++i)
        for (size_t j = i + 1; j < murekkepler.size(); ++j)
            if ((murekkepler[i].uzun || murekkepler[j].uzun) && murekkepler[i].kutu != murekkepler[j].kutu &&
                ortakMi(murekkepler[i].kaplayan, murekkepler[j].kaplayan))
                hatalar << yer + QStringLiteral("\"%1\" over \"%2\"").arg(murekkepler[i].metin, murekkepler[j].metin);
    return hatalar;
}
