#pragma once

#include <QRectF>
#include <QString>
#include <vector>

namespace report {
class Control;
class Section;
}

// The rulers over the answer lines and the size of their fixed-pitch font.

// Digits numbering `yer` places: "1234567890" over and over, with one blank after each ten
// when `bloklu` (the grouping of the lines beneath).
QString Cetvel(int yer, bool bloklu);
// Gives the boxes (lines and their ruler) the largest size from `enBuyuk` down to 6 pt at
// which a line of `enUzun` characters fits each box's width, so no answer is cut.
void SabitYaziyiSigdir(const std::vector<report::Control*>& kutular, qsizetype enUzun, double enBuyuk);
// The ruler of `yer` places as its box shows it, in the box's font: the places of the lines
// beneath, cut at the same edge, so that no digit stands past the box or over no answer.
QString KutudakiCetvel(const report::Control& kutu, int yer, bool bloklu);
// A box of answer, key or ruler lines in the fixed-pitch font: a row of fixed places, its lines
// cut at the box's edge letter by letter and never broken at a blank, so that every answer
// stays under its question.
report::Control& SabitYerKutusu(report::Section& bolum, const QString& ad, QRectF yer, double punto,
                                const QString& metin = {});
