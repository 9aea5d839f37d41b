#pragma once

#include <QString>

class GridTable;

// Numbers for students without one, or with a number marked faulty, counted up from a start
// number and skipping every number already in the column (compared by value). Each number given
// is written as plain digits and marked as filled by the program. hataliMod: rows whose cell is
// marked faulty and not empty; otherwise rows whose cell is empty.
void OtomatikNumaraVer(GridTable& grid, int sutun, bool hataliMod, qint64 baslangic);

// Answer-key rows of the key set 4 in the verbal (grup 1: course codes 1, 7, 8) or numerical
// (grup 2: codes 2 to 6 and 9) courses. Another grup is reported as "AnahtarSayisi" and gives 0.
// Opens the exam database when closed and closes it again only then.
qint16 AnahtarSayisi(const QString& kitap, quint8 grup);

// The results list: one row per control-list row with number, class and branch, name, the right
// and wrong counts per course group and the two scores.
void SonucListesiDoldur(GridTable& sprIlk, GridTable& sprKontrol);
