#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace db { class Database; class Statement; }
struct sqlite3;

// A student's class, branch and school are one group: a class stands within its branch, and the
// school goes with them. Every path that writes a student's class (the students' window, the
// pre-registration, the sheets read or converted) writes the three here, together, so that no
// student stands in a class of his own beside his classmates, and every rank, list, card and
// export counts him in his class.

struct SinifGrubu {
    QString sinif, sube, okul;
};

// One cevrim row to write (its rowid) and the group as its source gives it: the class, and the
// branch and school where the source names them (a sheet's fields, a branch picked in a window),
// empty where it does not.
struct SinifGrubuYazimi {
    qint64 satir = 0;
    SinifGrubu grup;
    // The row was just added and holds no group yet: there is none stored to read.
    bool yeni = false;
};

struct SinifGrubuSonucu {
    // The groups stored, one per row in the order given.
    QVector<SinifGrubu> yazilanlar;
    // Nothing was written: the branches among which a row's class must be chosen.
    QStringList secilecekSubeler;
    bool yazildi() const { return secilecekSubeler.isEmpty(); }
};

class SayilanGruplar;

// The groups an exam's students stand in, kept from one store to the next of a run of single
// sheets (the reader's), so that a sheet's store does not read every student of the exam again.
// It holds only while the database changed by nothing but those stores: `denetle` before each
// store forgets it when anything else changed it (another write through the connection, a commit
// of another connection, a store that did not land), and `muhurle` after the store's transaction
// landed says that it stands as stored.
class SinifGrubuBellegi {
public:
    SinifGrubuBellegi();
    ~SinifGrubuBellegi();
    void denetle(db::Database& vt, qint32 sinavNo);
    void muhurle(db::Database& vt);

private:
    friend SinifGrubuSonucu SinifGruplariniBul(db::Database&, qint32, const QVector<SinifGrubuYazimi>&, bool,
                                               SinifGrubuBellegi*);
    std::unique_ptr<SayilanGruplar> m_gruplar;  // none: read from the exam at the next store
    qint32 m_sinavNo = 0;
    bool m_muhurlu = false;
    sqlite3* m_baglanti = nullptr;
    qint64 m_degisiklik = -1, m_surum = -1;
    // The connection and file version `denetle` read for the store under way.
    sqlite3* m_gorulenBaglanti = nullptr;
    qint64 m_gorulenSurum = -1;
};

// Writes the class, branch and school of each row of exam `sinavNo` together. A branch the source
// leaves empty is taken from the class, as the exam's other students hold it: the one branch they
// have it in; where they have it in several, the row's stored branch when it is one of them, else
// a choice (`secimIste`: nothing is written and the branches are returned; otherwise the branch
// stays empty); a class no other student has keeps the row's stored branch, or takes the exam's
// only branch. A school left empty is the one school of the class within its branch, else of the
// branch, else the row's stored school while he stays in his branch. Where a branch is spelt in
// several ways, the name taken is the spelling of the student stored first; a school's, of the one
// stored last. `bellek` (a run of single sheets) keeps the groups for the next store. Errors reach
// the caller.
[[nodiscard]] SinifGrubuSonucu SinifGruplariniYaz(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                                  bool secimIste, SinifGrubuBellegi* bellek = nullptr);
// The groups SinifGruplariniYaz would write, found as it finds them, for a caller that writes them
// in its own update of the rows (SinifGrubuAtamasi) inside the same transaction. `bellek` keeps
// them as written.
[[nodiscard]] SinifGrubuSonucu SinifGruplariniBul(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                                  bool secimIste, SinifGrubuBellegi* bellek = nullptr);

// The assignment of a row's class, branch and school in an update of cevrim, three places, and
// their binding from place `ilk`; returns the place after them.
QString SinifGrubuAtamasi();
int SinifGrubuBagla(db::Statement& st, int ilk, const SinifGrubu& g);
