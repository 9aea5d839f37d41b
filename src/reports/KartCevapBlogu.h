#pragma once

#include <QString>
#include <vector>

namespace report {
class Control;
}

// The rulers over the answer lines and the size of their fixed-pitch font.

// Digits numbering `yer` places: "1234567890" over and over, with one blank after each ten
// when `bloklu` (the grouping of the lines beneath).
QString Cetvel(int yer, bool bloklu);
// Gives the boxes (lines and their ruler) the largest size from `enBuyuk` down to 6 pt at
// which a line of `enUzun` characters fits each box's width, so no answer is cut.
void SabitYaziyiSigdir(const std::vector<report::Control*>& kutular, qsizetype enUzun, double enBuyuk);
