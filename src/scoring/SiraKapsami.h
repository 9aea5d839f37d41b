#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <utility>

// The groups whose stored ranks a change of the exam's students touches. A student who sat and
// joins the exam moves the ranks of the whole exam, of his branch and of his class within it; one
// who moves to another class moves those of the two classes; a phone, a name or a student without
// a sheet moves none, and nothing is ranked again. One who leaves moves only the ranks below his
// own (AyrilanSiraDeyimi).
struct SiraKapsami {
    // Every rank of the exam (a list of students written, a recalculation).
    bool tumu = false;
    // The ranks in the whole exam.
    bool sinav = false;
    // Branches and classes within their branches, as stored (compared as groups: GrupSutunu).
    QStringList subeler;
    QList<std::pair<QString, QString>> siniflar;

    static SiraKapsami hepsi()
    {
        SiraKapsami k;
        k.tumu = true;
        return k;
    }
    // A student who sat joined the exam in this class of this branch.
    void uyelikDegisti(const QString& sube, const QString& sinif)
    {
        sinav = true;
        subeler << sube;
        siniflar.append({sube, sinif});
    }
    // A student who sat moved from one class of his branch to another.
    void sinifDegisti(const QString& sube, const QString& eski, const QString& yeni)
    {
        siniflar.append({sube, eski});
        siniflar.append({sube, yeni});
    }
    bool bos() const { return !tumu && !sinav && subeler.isEmpty() && siniflar.isEmpty(); }
};

// One statement that ranks the exam's students who sat (SinavaGirdiKosulu) again from their
// stored scores in the groups of `kapsam`, as the recalculation ranks the scores it stores:
// competition ranks (equal scores share one) by the first score (the %Net of a topic-scan exam),
// the private-school score and the second score, the first and second counted from 0, a score at
// or below SiralanmazPuan given 0, in the whole exam, the branch and the class within its branch.
// A student who did not sit is left with no rank and no score. Only the values that change are
// written; `degerler` are bound in order.
struct SiraDeyimi {
    QString sql;
    QVariantList degerler;
};
SiraDeyimi KayitliSiraDeyimi(qint32 sinavNo, bool ktt, const SiraKapsami& kapsam);

// One statement that puts right the stored ranks a student who sat leaves behind him, run before
// his cevrim row (bound by its rowid) is deleted: in the whole exam, his branch and his class
// within it, each rank of a score below his own (and above SiralanmazPuan) is one less, since one
// student fewer stands above it; equal scores and those above his keep theirs, as the competition
// ranking of KayitliSiraDeyimi gives them without him. Scores and groups compare as that ranking
// compares them. A row that did not sit, or is no row of the exam, changes nothing.
SiraDeyimi AyrilanSiraDeyimi(qint32 sinavNo, bool ktt, qint64 satir);
