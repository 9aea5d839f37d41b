#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include <utility>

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

// The branch and the class within its branch of each entry as a number, one per group: groups
// compare as GrupAnahtari folds them. Worked out once for all the scores ranked over the same
// entries.
class SiraGruplari {
public:
    SiraGruplari() = default;
    explicit SiraGruplari(const QVector<SiraGirdisi>& girdiler);
    // The next entry, of these stored spellings of its branch and class.
    void ekle(const QString& sube, const QString& sinif);
    int sube(qsizetype i) const { return m_sube[i]; }
    int sinif(qsizetype i) const { return m_sinif[i]; }
    qsizetype size() const { return m_sube.size(); }

private:
    QVector<int> m_sube, m_sinif;
    QHash<QString, int> m_subeler;                  // by group key
    QHash<std::pair<int, QString>, int> m_siniflar; // by branch number and class key
};

// Competition ranking, equal scores sharing a rank (500, 450, 450, 300 give 1, 2, 2, 4), in each
// of the three scopes. Scope keys are compared as groups (GrupAnahtari).
QVector<Siralar> SiraNumarala(const QVector<SiraGirdisi>& girdiler);
// The same for scores whose entries' groups are numbered already.
QVector<Siralar> SiraNumarala(const QVector<double>& puanlar, const SiraGruplari& gruplar);

// Ranks the control list of an ordinary exam by columns 34 and 38, of a topic-scan exam by column
// 42 alone, into the three rank columns after each (whole run, branch and class, branch); scores
// compare as the cells show them, an empty cell as 0, and rows are not reordered.
void ListeSiralariniNumarala(KontrolListesi& liste, bool ktt);

// Orders the rows by the first score (column 34, or 42 for a topic-scan exam), highest first, ties
// in list order.
void ListeyiPuanaGoreDiz(KontrolListesi& liste, bool ktt);
