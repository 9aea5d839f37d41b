#pragma once

#include "analysis/MaddeOgrencileri.h"
#include "scoring/Isaretleme.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

struct MaddeAnahtari;

// What the students of one booklet did with one question: right, wrong and blank by the
// system's marking rule, and the marks A to D (a lower-case mark counts as its capital).
struct KitapSayimi {
    int yer = 0;       // the question's place in the booklet
    QString anahtar;   // the booklet's key letter at that place
    qint32 dogru = 0, yanlis = 0, bos = 0;
    std::array<qint32, 4> secenek{};
    bool satirVar() const { return dogru > 0 || yanlis > 0 || bos > 0; }
};

// One question (its booklet-A number) over the booklets A to D (index 1 to 4).
struct SoruSayimi {
    int soru = 0;
    std::array<KitapSayimi, 5> kitap;
    qint32 dogru() const;
    qint32 yanlis() const;
    qint32 bos() const;
    bool satirVar() const { return dogru() > 0 || yanlis() > 0 || bos() > 0; }
    // The difficulty: the whole percentage of right answers, halves to the even neighbour.
    int p() const;
};

// Counts every question 1 to the key's largest place over the students, in one pass. `baslangic`
// is where the course's answers begin in an answer text. A booklet without key letters and a
// question without a place in a booklet add nothing. `ilerle` is told of the progress as question
// q of n, one step for each n-th share of the students.
std::vector<SoruSayimi> MaddeleriSay(const MaddeAnahtari& anahtar, int baslangic,
                                     const std::vector<MaddeOgrencisi>& ogrenciler,
                                     const std::function<void(int q, int n)>& ilerle = {});

// How the item analysis counts a mark (null: missing from a short answer text) under a key: as
// the scoring engine does, except that a question the engine does not score (key "I", "İ" or no
// letter) is still counted: its key letter and "X" are right, a blank is blank, any other mark
// wrong, but nothing is wrong under "I".
Isaret MaddeIsaretle(const QString& anahtar, QChar isaret);

// The whole number nearest to 100 × pay ÷ payda, halves to the even neighbour.
int YuzdeYuvarla(qint32 pay, qint32 payda);

// The difficulty bands 0 to 5 ("Çok Zor" to "Çok Kolay") of a difficulty p.
int ZorlukBandi(int p);
QString ZorlukMetni(int bant);
// The six-line summary of the question numbers in each band (`listeler` joined by ",").
QString ZorlukOzeti(const std::array<QStringList, 6>& listeler);

// The order key of the difficulty order: 9999 − p, so that ascending text order is descending p.
double ZorlukSiraAnahtari(int p);
