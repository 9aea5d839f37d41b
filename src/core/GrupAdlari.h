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
// (trim takes every blank GrupAnahtari takes, TRNOCASE folds as it does, Null is empty). Compare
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
