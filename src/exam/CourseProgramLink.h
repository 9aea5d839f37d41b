#pragma once

#include <QList>
#include <QString>

// One institution-and-year of the course-management program.
struct DersaneKurumu {
    QString kod;     // sb_kurum_kodu
    QString yil;     // sb_yil
    QString ad;      // name "\" year, as listed
    QString klasor;  // <program folder>\data\<numeric code>\<year>: where its DERSANE.MDB lies
};

// True when the folder holds both DERSANE.EXE and STARTUP.MDB of the course-management program.
bool DersaneKlasoruMu(const QString& klasor);
// The institutions and years listed in the program's STARTUP.MDB. Errors reach the caller.
QList<DersaneKurumu> DersaneKurumlari(const QString& klasor);

// Stores the working exam's link in its catalogue row (added when missing). `kurumKod`/`kurumYil`
// are written to an existing row only when `kurumSecildi`, to a new row always.
// Closes the start-up database afterwards; the working context takes the link only once it is
// stored. Errors reach the caller.
void ProgramBaglantisiniKaydet(bool baglanti, const QString& yol, const QString& dSinavNo, bool kurumSecildi,
                               const QString& kurumKod, const QString& kurumYil);

// The program-wide marker "NS.ini": present means students are not matched by name.
QString NsIniYolu();
// Creates the marker when names are not to be matched, removes it when they are. Failures are
// ignored: the marker is a preference, not data.
void AdSoyadEslestirmeAyariniYaz(bool eslestir);
