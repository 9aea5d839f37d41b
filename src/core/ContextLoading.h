#pragma once

#include <QString>
#include <QVariant>

// Loads the working context for exam `sinavNo` of the working year (0: the year's active exam):
// the year's values from its start-up row, the link to the course-management program, and the
// exam's settings, code, topics, private-school multipliers and courses from the exam's own
// database, whichever exam the year's row names. Answers whether the exam was loaded: false, with
// nothing changed, for a year without a row (0) or a named exam whose database is not there
// (which is not made); false after a failure, which has been reported. Leaves both databases
// closed when it succeeds.
bool GetSabitBilgiler(qint32 sinavNo);
bool GetSabitBilgilerFromStartupDb(qint32 sinavNo);

// The exam's link to the course-management program from its catalogue row. Errors reach the caller.
void BaglantiBilgisiGetir(qint32 sinavNo, const QString& yil);

// The settings row, code, topic pool, multipliers and courses of the database that SinavDb reaches
// (both arguments are accepted for the callers' sake and not used). Errors reach the caller.
void SinavSabitBilgileriGetir(qint32 sinavNo, const QString& yil);

// The exam code of the database at `yol`, or of the working exam's database when `yol` is empty.
void GetSinavKodu(const QString& yol);

// An exam's stored wrong-answer divisor (`Sb_SinavNetDegeri`): empty gives 3; below 1 means
// no deduction.
qint16 SinavNetDegeriOku(const QVariant& kayitli);

// Fills SinavDersleri from SoruSayilari unless it is already filled. Errors reach the caller.
void SoruSayilariniYukle();
// Question count of a course from the working exam's course list; 0 when it has none.
int DersSoruSayisi(int dersKodu);
