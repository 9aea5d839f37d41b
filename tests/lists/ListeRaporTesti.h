#pragma once

// What the ranked-list layout tests share: the working exam's values, a list grid filled from
// rows of cells, and finding a printed text by where its box starts.

#include "core/GridHelpers.h"
#include "core/WorkingContext.h"
#include "lists/SiraliListeSorgusu.h"
#include "platform/report/Page.h"

#include <QMap>

using ListeSatiri = QMap<int, QString>;  // column -> text

inline void listeSinavi(int netDegeri)
{
    auto& c = ctx();
    c.AktifSinavNo = 3;
    c.SinavNetDegeri = qint16(netDegeri);
    c.OkulIsmi = QStringLiteral("Deneme Koleji");
    c.AktifSinavAciklamasi = QStringLiteral(" Deneme Sınavı ");
    c.AktifSinavTarihi = QStringLiteral("12.12.2026");
}

inline void listeyiDoldur(GridTable& g, const QList<ListeSatiri>& satirlar)
{
    SiraliListeTablosuHazirla(g);
    g.setMaxRows(satirlar.size());
    for (int r = 1; r <= satirlar.size(); ++r)
        for (auto it = satirlar.at(r - 1).cbegin(); it != satirlar.at(r - 1).cend(); ++it)
            SetSprText(g, r, it.key(), it.value());
}

// The text whose box starts at (x, y), or a note that there is none.
inline QString metinAt(const report::Page& s, double x, double y)
{
    for (const report::TextItem* t : s.texts())
        if (qAbs(t->rect.left() - x) < 0.5 && qAbs(t->rect.top() - y) < 0.5)
            return t->text;
    return QStringLiteral("<yok>");
}
