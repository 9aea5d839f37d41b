#pragma once

class GridTable;

// Average nets over every row of a results list laid out with the right and wrong counts of
// course code c in columns 2c+2 and 2c+3 (c = 1..9) and of code 10 in columns 37 and 38.
// Writes OrtNetDers1..10 (two decimals) and the group and total averages into puanlama();
// an empty list changes nothing.
void SprOrtalamaHesapla(const GridTable& liste);
