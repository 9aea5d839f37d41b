#pragma once

#include <QStringList>
#include <functional>
#include <vector>

class GridTable;

// Reorders the whole rows of a grid by a comparison of their texts (each row as its cells from
// column 1, so column c is at index c - 1); rows that compare equal keep their order.
void SatirlariSirala(GridTable& g, const std::function<bool(const QStringList&, const QStringList&)>& once);

// Reorders the whole rows of a grid, with their looks, by a comparison of their places before the
// sort (from 0); rows that compare equal keep their order. Keys read once per row beforehand make
// a long grid sort without reading a cell again.
void SatirNumarasiylaSirala(GridTable& g, const std::function<bool(int, int)>& once);

// For every row, the rank of the text of column `sutun` among the column's distinct texts in the
// order `once` gives; texts that compare equal share a rank.
std::vector<int> MetinSiralari(const GridTable& g, int sutun, const std::function<bool(const QString&, const QString&)>& once);

// Makes column `sutun` a column of whole numbers (student or exam numbers), so that a sort puts
// 5 before 40 and 40 before 120 instead of ordering them as text.
void TamSayiSutunu(GridTable& g, int sutun);
