#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db { class Database; }

// One answer row that the item analysis counts: the student's number, his booklet (1 to 4 for
// A to D, 0 for any other letter), his answer text and his stored right count in the course.
struct MaddeOgrencisi {
    qint32 no = 0;
    int kitap = 0;
    QString cevap;
    double siraSayisi = 0;
};

// The students of one run, read in one pass over the answer rows joined with `cevrim`:
// `sayilan` every answer row with a converted sheet in a ticked class (each row once), and
// `ayirtEtme` every converted sheet of the working exam in a ticked class that has an answer
// row, with the course's stored right count. A class counts when it is in a ticked class's group
// (GrupSecimi).
struct MaddeOgrencileri {
    std::vector<MaddeOgrencisi> sayilan;
    std::vector<MaddeOgrencisi> ayirtEtme;
};
MaddeOgrencileri MaddeOgrencileriniOku(db::Database& sinavDb, qint32 sinavNo, int dersKodu,
                                        const QStringList& siniflar);

// The answer rows of the given student numbers (each row once), for counting the course over a
// plan.
std::vector<MaddeOgrencisi> NumaralarinCevaplariniOku(db::Database& sinavDb, const QList<qint32>& numaralar, int dersKodu);


