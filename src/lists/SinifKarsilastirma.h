#pragma once

#include <QString>

class GridTable;

// The classes of the working exam compared by the average net of their counted students (those
// with a non-zero score) in each course, without any widget. The class grid `sprSekizDers` holds
// one row per class, "value (rank)" in every course column and the total column, in descending
// order of the chosen column, then the "Ortalama Net" row of means over the classes.
namespace mukayese {
constexpr int BesDersToplami = 8;
constexpr int DokuzDersToplami = 11;
inline int toplamSutunu(bool besDers) { return besDers ? BesDersToplami : DokuzDersToplami; }
} // namespace mukayese

// Columns and headings of the class grid for the family.
void SinifTablosuHazirla(GridTable& sprSekizDers, bool besDers);
// The class grid column of a course code, 0 when the course counts in the total only.
int DersSutunu(int dersKodu, bool besDers);
// The whole calculation, ordered by column `siraSutunu`; reads the working exam's course list.
void SinifOrtalamalariniHesapla(GridTable& sprSekizDers, bool besDers, int siraSutunu);
