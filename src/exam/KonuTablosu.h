#pragma once

#include "core/KonuKodu.h"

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

// Topic codes and names are stored with "`" in place of "'"; codes are stored trimmed, and a stored
// code is found by its trimmed text. A code is taken when the course's pool, key or comments hold
// it, also by one that differs only in letter case, so that no new twin is made and a topic the
// pool lacks (a key copied from another exam) is not joined by a new one of another name.
bool KonuKoduVar(db::Database& vt, int dersKodu, const QString& konuKodu);
// The code for a new topic of the course, which KonuKoduVar finds free: `istenen` when it is given
// and free, else the prefix followed by the first number from the course's topic count plus one
// that makes a free code (cut to the column's ten characters). Every writer that makes a code
// takes it from here.
QString YeniKonuKodu(db::Database& vt, int dersKodu, const QString& onek, const QString& istenen = QString());
// The code under which a topic that comes with a code and name from elsewhere (another exam's
// key, a key row whose code the pool lacks) is held in this course's pool, added to the pool when
// it is new: the pool's topic of that name keeps its code; a new topic keeps the code it came
// with unless the pool holds that code, in any letter case, for another topic, and then gets a
// free one made with `onek` (YeniKonuKodu). So no twin code joins the pool and no question takes
// another topic's name. No code, or "0", stays as it is.
QString GelenKonuKodu(db::Database& vt, int dersKodu, const QString& onek, const QString& konuKodu,
                      const QString& konuAdi);
// Adds the topic unless the course already has its code.
void KonuKaydet(db::Database& vt, int dersKodu, const QString& konuKodu, const QString& konuAdi);
// Gives the topic a new code and name in the pool, the comments and the key.
void KonuDegistir(db::Database& vt, int dersKodu, const QString& eskiKod, const QString& yeniKod,
                  const QString& konuAdi);
