#pragma once

#include <QStringList>
#include <functional>

class GridTable;

// Reorders the whole rows of a grid by a comparison of their texts (each row as its cells from
// column 1, so column c is at index c - 1); rows that compare equal keep their order.
void SatirlariSirala(GridTable& g, const std::function<bool(const QStringList&, const QStringList&)>& once);
