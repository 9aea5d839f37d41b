#pragma once

#include <QColor>
#include <QList>

class GridView;

// The windows with several grids mark the grid that holds the focus: when one receives the
// focus its headers take `renk`, the headers of the others the system button face.
void OdakIsaretiKur(const QList<GridView*>& gorunumler, const QColor& renk);
