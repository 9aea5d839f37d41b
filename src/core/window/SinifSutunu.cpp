#include "core/window/SinifSutunu.h"

#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QHeaderView>
#include <QStyleOption>

#include <cmath>

void SinifSutunuGenislet(GridView& gorunum, int sutun)
{
    GridTable& tablo = *gorunum.table();
    QAbstractItemModel* model = gorunum.model();
    QStyleOptionViewItem secenek;
    secenek.initFrom(&gorunum);
    secenek.font = gorunum.font();
    int genislik = 0;  // pixels the longest name needs in its cell
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex i = model->index(r, sutun - 1);
        genislik = std::max(genislik, gorunum.itemDelegateForIndex(i)->sizeHint(secenek, i).width());
    }
    // The view lays a column out as its characters of the average width and 6 pixels more.
    const double karakter = std::ceil((genislik - 6) / double(gorunum.fontMetrics().averageCharWidth()));
    if (karakter > tablo.colWidth(sutun))
        tablo.setColWidth(sutun, karakter);
    // The grid itself is at least as wide as the columns up to the class's, so the name is read
    // without scrolling: its window's layout grows the window for it.
    int sag = gorunum.horizontalHeader()->sectionPosition(sutun - 1) + gorunum.columnWidth(sutun - 1);
    if (gorunum.verticalHeader()->isVisibleTo(&gorunum))
        sag += gorunum.verticalHeader()->sizeHint().width();
    if (gorunum.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        sag += gorunum.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &gorunum);
    sag += 2 * gorunum.frameWidth();
    if (sag > gorunum.minimumWidth())
        gorunum.setMinimumWidth(sag);
}
