#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace db { class Database; }

// One course option of the item analysis: its option index, caption and course code.
struct MaddeDersi {
    int indeks;
    QString baslik;
    int kod;
};
// The course options of the exam's family: the four/five/six-course family when `BesDers` is 1.
const QList<MaddeDersi>& MaddeDersleri(bool besDers);
// The stored right count of a course in `cevrim` that orders the students; empty for code 0.
QString SiraSayisiAlani(int dersKodu);

// The answer key of one course, per booklet 1 to 4 (A to D): the key letter at each place of the
// booklet and the place of each question (numbered by its place in booklet A).
struct MaddeAnahtari {
    std::array<QStringList, 5> harfler;  // harfler[b][p - 1]
    std::array<QVector<int>, 5> yerler;  // yerler[b][q - 1], 0 where the question has no place
    int yerSayisi = 0;                   // the largest place of any booklet
    int soruSayisi = 0;                  // the largest question number

    const QString& harf(int kitap, int yer) const;
    int yer(int kitap, int soru) const;
    // A booklet whose key row holds no letter is not in use.
    bool kullaniliyor(int kitap) const;
};

// The key rows (set 4) of the course in order of their booklet-A place. Errors reach the caller.
MaddeAnahtari CevapAnahtariOku(db::Database& sinavDb, int dersKodu);
// The topic of a question (its booklet-A place), trimmed; empty when there is none.
QString KonuNe(db::Database& sinavDb, int dersKodu, int soru);
// The topic of every question of the course (by its booklet-A place) in one read, as KonuNe
// gives each.
QHash<int, QString> KonulariOku(db::Database& sinavDb, int dersKodu);
// Where the course's answers begin in a student's answer text (1-based): one past the question
// counts of the courses with a lower code, read in code order up to the course's own row.
int DersBaslangici(db::Database& sinavDb, int dersKodu);
// The question count of the course; 0 without a row.
int DersSoruSayisi(db::Database& sinavDb, int dersKodu);
