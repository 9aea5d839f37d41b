#pragma once

#include "analysis/MaddeSayimi.h"

#include <QColor>
#include <functional>

class GridTable;

// The item analysis result grid `Spread`: per question a row for each booklet with answers and
// a total row, 34 columns.
namespace maddesonuc {
enum Sutun {
    Soru = 1, Kitap = 2, DogruCevap = 3, SecenekA = 4, Bos = 8, Dogru = 9, Yanlis = 10, YuzdeA = 11,
    YuzdeBos = 15, YuzdeDogru = 16, YuzdeYanlis = 17, Konu = 26, SoruNo = 27, Siralama = 29, ASoruNo = 30,
    Sira = 31, SatirSirasi = 32, Zorluk = 33, AyirtEtme = 34, SutunSayisi = 34
};
// The background of the right answer's cells.
inline QColor isaretRengi() { return QColor(185, 209, 247); }
} // namespace maddesonuc

// Gives the grid its 34 columns and their captions, and no rows.
void MaddeSonucTablosuHazirla(GridTable& spread);

// How the counts are written: the percentages with "##0.0" and the order key with "###0.000",
// or over a distribution plan with "###.#" and "####.###".
struct MaddeYazimi {
    bool planli = false;
    bool yuzdeSirasi = false;  // opt_yuzde: the questions in difficulty order
    // Called as each sort of the difficulty order ends, where the run may let pending events
    // through (at its own pace).
    std::function<void()> siralandi = [] {};
};

// Appends the rows of every counted question to `spread`, fills `vaSpread1` for the difficulty
// order and puts the grid in that order when asked; returns the difficulty summary (`txtbasari`).
// `konu` gives a question's topic for its booklet-A row.
QString MaddeSonuclariniYaz(GridTable& spread, GridTable& vaSpread1, const std::vector<SoruSayimi>& sayimlar,
                            const std::function<QString(int)>& konu, const MaddeYazimi& yazim);

// Writes each question's discrimination band into its total row; returns the summary
// (`txtAyirtEtmeGucu`). Index 0 of `d` is question 1.
QString AyirtEtmeYaz(GridTable& spread, const std::vector<int>& d);
