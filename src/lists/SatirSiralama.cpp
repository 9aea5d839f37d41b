#include "lists/SatirSiralama.h"

#include "platform/grid/GridTable.h"

#include <algorithm>

void SatirlariSirala(GridTable& g, const std::function<bool(const QStringList&, const QStringList&)>& once)
{
    QList<QStringList> satirlar;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList satir;
        for (int c = 1; c <= g.maxCols(); ++c)
            satir << g.cellText(r, c);
        satirlar << satir;
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), once);
    for (int r = 1; r <= satirlar.size(); ++r)
        for (int c = 1; c <= g.maxCols(); ++c)
            g.setCellText(r, c, satirlar.at(r - 1).at(c - 1));
}
