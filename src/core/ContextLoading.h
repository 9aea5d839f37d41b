#pragma once

#include <QString>
#include <QVariant>

// Loads the working context for exam `sinavNo` of the working year (0: the year's active exam):
// the year's start-up row, the link to the course-management program, the exam's settings, code,
// topics, private-school multipliers and courses. Reports failures; leaves both databases closed
// when it succeeds.
void GetSabitBilgiler(qint32 sinavNo);
void GetSabitBilgilerFromStartupDb(qint32 sinavNo);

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
