#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace db { class Database; }

// A class, a branch, a school or a booklet, where students are grouped or filtered by it, is one
// group whatever letter case and blanks around its stored spellings have ("8B", "8b", "8B ", "8B"
// followed by a no-break space or a tab):
// every list of groups and every filter by group compares through the key below, in C++ and in
// SQL alike, so a list and the filter that takes its ticked names can never part.

// The key of a group: every kind of blank around removed (as N_TVAR trims), Turkish capitals (the
// database's TRNOCASE folding: İ/i and I/ı stay two letters).
QString GrupAnahtari(const QString& ad);
bool AyniGrup(const QString& a, const QString& b);
// The name a group is shown by: a stored spelling with every blank around removed, Null as empty.
QString GrupAdi(const QString& kayitli);

// The SQL term of a text column compared, grouped and sorted as groups are: equal for equal keys
// (trimblanks takes every blank GrupAnahtari takes, TRNOCASE folds as it does, Null is empty). Compare
// it with a bound name, GrupAdi of it.
QString GrupSutunu(const QString& sutun);

// Of two spellings of one group the name shown: the one in capitals, else the first by character
// codes, so that the name does not depend on which student was read first.
QString GosterilenGrupAdi(const QString& a, const QString& b);
// One name per group (GosterilenGrupAdi of its spellings), in the database's text order. Null and
// blank spellings are the group "".
QStringList GrupAdlari(const QStringList& kayitlilar);
// The groups of a column over the rows of `kaynak` (a table and its condition, its "?" bound
// from `degerler`).
QStringList GrupAdlariniOku(db::Database& vt, const QString& sutun, const QString& kaynak,
                            const QVariantList& degerler = {});

// A class within its branch. Where an exam's students have more than one branch, a class is the
// pair (branch, class): two branches' classes of one name are two classes, each ranked, sized,
// grouped and listed on its own. With one branch the pair groups as the class alone.
QString SinifAnahtari(const QString& sube, const QString& sinif);
bool AyniSinif(const QString& sube1, const QString& sinif1, const QString& sube2, const QString& sinif2);
// The SQL terms of a class within its branch for a group by or an order by: the branch's group
// term, then the class's (GrupSutunu each).
QString SinifSutunlari(const QString& subeSutunu, const QString& sinifSutunu);
// The SQL condition of one class within its branch: two "?", bound with GrupAdi of the branch,
// then of the class.
QString SinifGrubuKosulu(const QString& subeSutunu, const QString& sinifSutunu);
// The SQL term of a class taken in every branch alike (GrupSutunu of it), where a path takes a
// class over its branches on purpose: a class picked or ticked is a class within its branch
// (SinifSecenekleri).
QString SubelerArasiSinifSutunu(const QString& sinifSutunu);
// Whether stored branch spellings make more than one branch.
bool BirdenCokSube(const QStringList& subeler);
// The same over a branch column of the rows of `kaynak` (as GrupAdlariniOku reads them).
bool BirdenCokSube(db::Database& vt, const QString& subeSutunu, const QString& kaynak,
                   const QVariantList& degerler = {});
// The name a class is shown by: its group's name, after its branch's name when there are several
// branches ("MERKEZ / 8C"), so that the name sorts by branch first as the lists do; the class
// of a student without a branch is named alone.
QString SubeliSinifAdi(const QString& sube, const QString& sinif, bool subeli);

// A column's groups by name, for lines that each name their group: a stored spelling gives the
// name GrupAdlariniOku lists its group by, so that a list's groups and sorts need no other
// comparison.
class GrupAdlandirma {
public:
    GrupAdlandirma(db::Database& vt, const QString& sutun, const QString& kaynak, const QVariantList& degerler = {});
    // The same over spellings already read (as GrupAdlari lists their groups).
    explicit GrupAdlandirma(const QStringList& kayitlilar);
    QString operator()(const QString& kayitli) const;

private:
    QHash<QString, QString> m_adlar;  // by key
    // The stored texts of a long list repeat: each is looked up once.
    mutable QHash<QString, QString> m_bilinen;
};

// The classes of the rows of `kaynak` (a table and its condition), each within its branch: one
// name per (branch, class) group, SubeliSinifAdi of the groups' names, by branch, then class.
QStringList SinifAdlariniOku(db::Database& vt, const QString& subeSutunu, const QString& sinifSutunu,
                             const QString& kaynak, const QVariantList& degerler = {});

// The ticked groups of a list: a name is in when it is one of their groups.
class GrupSecimi {
public:
    explicit GrupSecimi(const QStringList& adlar);
    bool operator()(const QString& ad) const;

private:
    QSet<QString> m_anahtarlar;
    // The names of a long list repeat: each is folded once.
    mutable QHash<QString, bool> m_bilinen;
};
