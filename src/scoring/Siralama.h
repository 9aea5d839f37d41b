#pragma once

#include <QString>
#include <QVector>

class KontrolListesi;

// One entry of a ranking: its score and the two scope keys.
struct SiraGirdisi {
    double puan = 0;
    QString sube;    // branch
    QString sinif;   // class (the class scope is branch and class together)
};

// Ranks in the whole run, within the branch and within branch and class; 0 means no rank.
struct Siralar {
    int genel = 0;
    int sube = 0;
    int sinif = 0;
};

// A score at or below this gets no rank and is not counted.
constexpr double SiralanmazPuan = -999;

// Competition ranking, equal scores sharing a rank (500, 450, 450, 300 give 1, 2, 2, 4), in each
// of the three scopes. Scope keys are compared exactly.
QVector<Siralar> SiraNumarala(const QVector<SiraGirdisi>& girdiler);

// Ranks the control list of an ordinary exam by columns 34 and 38, of a topic-scan exam by column
// 42 alone, into the three rank columns after each (whole run, branch and class, branch); scores
// compare as the cells show them, an empty cell as 0, and rows are not reordered. `ekPuanlar`,
// one per row, are ranked in the same scopes and returned (the private-school score, which has
// no list column).
QVector<Siralar> ListeSiralariniNumarala(KontrolListesi& liste, bool ktt, const QVector<double>& ekPuanlar);

// Orders the rows by the first score (column 34, or 42 for a topic-scan exam), highest first, ties
// in list order.
void ListeyiPuanaGoreDiz(KontrolListesi& liste, bool ktt);
