#pragma once

#include <QString>
#include <QStringList>

class GridTable;

// The data folder of the optical files and the files offered in it.

// "optikdata.ini" in the data root: section "OPTIK", keys "yol" (folder) and "data" (pattern).
QString OptikDataIni();

// The names of the files in the folder that match the pattern ("*.DAT", "*.*", several joined by
// ";"), letters compared without regard to case, in name order. An empty pattern matches every
// file; a missing folder gives no name.
QStringList KlasorDosyalari(const QString& klasor, const QString& desen);

// The file list: name and the date of its last change (dd.MM.yyyy), newest first.
void DosyaListesiDoldur(GridTable& sprdat, const QString& klasor, const QStringList& adlar);
