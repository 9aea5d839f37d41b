#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>

#include <utility>

// The groups whose stored ranks a change of the exam's students touches. A student who sat and
// joins the exam moves the ranks of the whole exam, of his branch and of his class within it; one
// who moves to another class moves those of the two classes; a phone, a name or a student without
// a sheet moves none, and nothing is ranked again. A change of one student is put right by moving
// only the ranks he passes (SiraHareketi); this ranks the groups of a batch of changes again.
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

// A statement and the values bound to it, in order.
struct SiraDeyimi {
    QString sql;
    QVariantList degerler;
};

// A student whose place among the ranked changes, put right by one statement that moves only the
// ranks he moves (SiraHareketiDeyimi). In each scope (0 the whole exam, 1 his branch, 2 his class
// within it) he may leave the group he stood in and join the one his cevrim row (bound by its
// rowid) now holds: a student joining the exam joins all three; one leaving it, before his row is
// deleted, leaves all three; one moved to another class of his branch leaves and joins in the
// class scope, one moved to another branch in the branch and class scopes.
struct SiraHareketi {
    qint64 satir = 0;
    bool ayrilir[3] = {false, false, false};
    bool katilir[3] = {false, false, false};
    // The branch and class he leaves, as stored before the move; unset: his row's own.
    std::optional<std::pair<QString, QString>> eskiGrup;

    static SiraHareketi katilan(qint64 satir) { return {satir, {false, false, false}, {true, true, true}, {}}; }
    static SiraHareketi ayrilan(qint64 satir) { return {satir, {true, true, true}, {false, false, false}, {}}; }
    // Moved from the class `eskiSinif` of branch `eskiSube`, his row holding the new ones; his
    // branch changed too when `subeDegisti`.
    static SiraHareketi tasinan(qint64 satir, const QString& eskiSube, const QString& eskiSinif, bool subeDegisti)
    {
        return {satir, {false, subeDegisti, true}, {false, subeDegisti, true}, std::pair{eskiSube, eskiSinif}};
    }
};

// The statement of a SiraHareketi, the other stored ranks being right: in each scope he leaves,
// every rank of a score below his own (and above SiralanmazPuan) in the group he leaves is one
// less, since one student fewer stands above it; in each scope he joins, every such rank in the
// group he joins is one more, and his own rank is one more than the students of that group with
// a higher score (0 for a score at or below SiralanmazPuan). Equal scores share one rank and keep
// theirs, as the whole exam's ranking (SinaviSirala of the stored scores,
// KayitliSiralariYenile) gives them; scores and groups compare as that ranking compares them. A joiner who did not sit (SinavaGirdiKosulu) moves no one and is
// left, as that ranking leaves him, with no rank and no score in the scopes he joins; a leaver or
// mover who did not sit, or a row of another exam, changes nothing.
SiraDeyimi SiraHareketiDeyimi(qint32 sinavNo, bool ktt, const SiraHareketi& hareket);
