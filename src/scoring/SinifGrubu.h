#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace db { class Database; }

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
};

struct SinifGrubuSonucu {
    // The groups stored, one per row in the order given.
    QVector<SinifGrubu> yazilanlar;
    // Nothing was written: the branches among which a row's class must be chosen.
    QStringList secilecekSubeler;
    bool yazildi() const { return secilecekSubeler.isEmpty(); }
};

// Writes the class, branch and school of each row of exam `sinavNo` together. A branch the source
// leaves empty is taken from the class, as the exam's other students hold it: the one branch they
// have it in; where they have it in several, the row's stored branch when it is one of them, else
// a choice (`secimIste`: nothing is written and the branches are returned; otherwise the branch
// stays empty); a class no other student has keeps the row's stored branch, or takes the exam's
// only branch. A school left empty is the one school of the class within its branch, else of the
// branch, else the row's stored school while he stays in his branch. Errors reach the caller.
[[nodiscard]] SinifGrubuSonucu SinifGruplariniYaz(db::Database& vt, qint32 sinavNo, const QVector<SinifGrubuYazimi>& satirlar,
                                                  bool secimIste);
