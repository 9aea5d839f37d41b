#pragma once

#include "reports/AR_KullanimHaritasi.h"

#include <QList>
#include <QString>

class GridTable;

// The rows the usage map prints: one per row of the users editor's rights grid, in grid order,
// each with its caption and read box (empty on a group row).
QList<HaritaSatiri> KullanimHaritasiSatirlari(const GridTable& yetkiTablosu);

// The title the editor gives the map: "MARUN LGS Ver.:" and the program's version.
QString KullanimHaritasiBasligi();
