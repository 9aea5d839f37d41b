#pragma once

#include <QString>
#include <QStringList>

// One converted student of the working exam as the review list shows him: number, class and
// full name, trimmed.
struct CevrilenOgrenci {
    qint32 numara = 0;
    QString sinif;
    QString adSoyad;
};

// The other converted students of the working exam who carry the same number, as
// "number name (class)" lines; empty when the number is the student's own. Opens the exam
// database when closed and closes it after.
QStringList AyniNumaraliDigerOgrenciler(const CevrilenOgrenci& ogrenci);

// Deletes the student of a number that no other student of the working exam carries (the student
// record loads no shared number): the exam's cevrim row of the number and the answer row of that
// number, and puts right the ranks of the students below him (CalismaSinavindaSiraHareketi),
// in one transaction. Opens the exam database when closed and closes it after; errors reach the
// caller with nothing deleted.
void CevrilenOgrenciyiSil(qint32 numara);

// Deletes one student of the review list, in one transaction: his cevrim row (the first row of
// his number, class and name) and, when no other student carries his number, the answer row of
// that number, and puts right the ranks of the students below him. Answer rows hold only the
// number, so while the number is shared they cannot be told apart and all of them stay. Opens the
// exam database when closed and closes it after; errors reach the caller with nothing deleted.
void CevrilenOgrenciyiSil(const CevrilenOgrenci& ogrenci);
