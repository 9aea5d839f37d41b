#pragma once

#include <QList>
#include <QString>

class GridTable;

// What the rights map prints: one line per row of the users editor's rights grid, in grid
// order. Group rows (no read box) are bold Turkish capitals; function rows are indented by a tab.
struct HaritaSatiri {
    QString metin;
    bool kalin = false;
};
HaritaSatiri KullanimHaritasiSatiri(const GridTable& yetkiTablosu, int satir);
QList<HaritaSatiri> KullanimHaritasiSatirlari(const GridTable& yetkiTablosu);

// The title the editor gives the map: "MARUN LGS Ver.:" and the program's version.
QString KullanimHaritasiBasligi();
