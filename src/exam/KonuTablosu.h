#pragma once

#include <QString>
#include <QVector>

namespace db { class Database; }

// The topic pool (Konular) of an exam database and the places that carry a topic: its comments
// (KonuYorum) and the questions of the answer key (Kitap).

struct SoruluDers {
    int kod = 0;
    QString ad;
};
// Courses that have questions, in course-code order.
QVector<SoruluDers> SoruluDersler(db::Database& vt);

struct KonuSatiri {
    QString kod;
    QString ad;
};
QVector<KonuSatiri> DersKonulari(db::Database& vt, int dersKodu);

// Removes the topic with its comments and clears it from the key's questions.
void KonuSil(db::Database& vt, int dersKodu, const QString& konuKodu);
// The same for every topic of the course, also for questions whose topic the pool lacks.
void DersKonulariniSil(db::Database& vt, int dersKodu);

// The SQL condition, with one parameter for the trimmed code, that finds a topic's stored code in
// the column: whatever blanks surround it (an earlier rename could store "T2 "), and letter for
// letter, so that two codes that differ only in letter case stay two topics everywhere.
QString KonuKoduKosulu(const QString& sutun);

// Topic codes and names are stored with "`" in place of "'"; codes are stored trimmed, and a stored
// code is found by its trimmed text. A code is taken also by one that differs only in letter case.
bool KonuKoduVar(db::Database& vt, int dersKodu, const QString& konuKodu);
// Adds the topic unless the course already has its code.
void KonuKaydet(db::Database& vt, int dersKodu, const QString& konuKodu, const QString& konuAdi);
// Gives the topic a new code and name in the pool, the comments and the key.
void KonuDegistir(db::Database& vt, int dersKodu, const QString& eskiKod, const QString& yeniKod,
                  const QString& konuAdi);
