#pragma once

// What a filled grid on the screen shows: the paint of its viewport over its top row in sight,
// when the view knows as many rows as expected and every row holds what is expected (the last
// asked first, so that a paint of a list still filling costs little).

#include "BoyamaBekle.h"

#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QHeaderView>

namespace bench {

// The list a run is to show: `satir` rows, and row r of the grid's table as `uyar` expects it.
struct Beklenen {
    int satir = 0;
    std::function<bool(const GridTable&, int)> uyar;
};

// The texts of `tablo`, every column, read as the paint begins (the caller keeps it until the
// wait ends).
inline Beklenen tablodan(const GridTable& tablo)
{
    return {tablo.maxRows(), [&tablo](const GridTable& gorunen, int r) {
                if (gorunen.maxCols() != tablo.maxCols())
                    return false;
                for (int c = 1; c <= tablo.maxCols(); ++c)
                    if (gorunen.cellText(r, c) != tablo.cellText(r, c))
                        return false;
                return true;
            }};
}

inline BoyamaBekle::Gosterir izgaraGosterir(const GridView* izgara, Beklenen beklenen)
{
    return [izgara, beklenen = std::move(beklenen)](const QWidget* w, const QRegion& bolge) {
        if (w != izgara->viewport() || beklenen.satir == 0 || izgara->verticalHeader()->count() != beklenen.satir)
            return false;
        const GridTable& tablo = *izgara->table();
        if (tablo.maxRows() != beklenen.satir)
            return false;
        const int ust = izgara->rowAt(0);
        if (ust < 0)
            return false;
        const QRect satir = QRect(0, izgara->rowViewportPosition(ust), w->width(), izgara->rowHeight(ust)) & w->rect();
        if (!(QRegion(satir) - bolge).isEmpty())
            return false;
        if (!beklenen.uyar(tablo, beklenen.satir))
            return false;
        for (int r = 1; r <= beklenen.satir; ++r)
            if (!beklenen.uyar(tablo, r))
                return false;
        return true;
    };
}

inline BoyamaBekle::Gosterir izgaraGosterir(const GridView* izgara, const GridTable& beklenen)
{
    return izgaraGosterir(izgara, tablodan(beklenen));
}

} // namespace bench
