#pragma once

#include <QString>
#include <QVector>

class GridTable;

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

// The control list's three rank columns of a score column: 34 -> 35..37, 38 -> 39..41,
// 42 -> 43..45 (whole run, branch and class, branch).
void ListeSiralariniYaz(GridTable& liste, int puanSutunu);

// The score of a list cell as written (three decimals); an empty cell is 0.
double ListePuani(const GridTable& liste, int satir, int sutun);

// Ranks the control list of an ordinary exam by columns 34 and 38, of a topic-scan exam by
// column 42 alone, then orders the rows by that first score, highest first, ties in list order.
// `ekPuanlar`, one per row in the list's order before the sort, are ranked in the same scopes and
// returned in that order (the private-school score, which has no list column).
QVector<Siralar> ListeyiSirala(GridTable& liste, bool ktt, const QVector<double>& ekPuanlar);
