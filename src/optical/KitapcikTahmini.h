#pragma once

#include <QString>

class GridTable;

// The booklet the answers fit best (CevaplardanKitapcikBul of the marking key) under the key grid
// of the booklet keys (10 rows per booklet A to D, course codes in order).
QString CevaplardanKitapcikBul(const GridTable& cevaplar, const QString& cevaplarMetni);
