#pragma once

#include <QString>
#include <optional>
#include <vector>

class GridTable;
class KitapcikTurleri;

// The key and answer lines of the answer-string cards: for each card line, the answer key of
// the student's booklet for its courses and, beneath it, the student's own answers at the same
// places, each in upper case when it counts as right (it equals the key letter, or the key is
// "X" or "I") and in lower case otherwise. Widget-free: the card puts the lines where it prints
// them (one field per line, or every line of a box joined).
struct CevapSatiriDuzeni {
    // The course codes of each card line, in code order (a line folds consecutive codes).
    std::vector<std::vector<int>> satirlar;
    // One blank before the 11th, 21st, ... character of both lines of a card line.
    bool onluBloklar = false;
};

struct CevapSatiri {
    QString anahtar;
    QString cevap; // empty when the student has no answer row
};

// `cevaplar`: row 10 x booklet (A 0 .. D 3) + course code, column n the key of question n. Each
// course is printed in the student's booklet of it as every marking path reads it
// (`kitapciklar`, the exam's booklet letters); a course whose letter names no booklet prints a
// key line of blanks.
// The answers are read from the working exam's database, which must be open. A number that is
// not a whole number, a missing row and an answer text without value all give empty answer
// lines; a short answer text reads as blanks.
std::vector<CevapSatiri> CevapSatirlariniGetir(const CevapSatiriDuzeni& duzen, const GridTable& cevaplar,
                                               const KitapcikTurleri& kitapciklar, const QString& numara);

// The answer position before a course's first answer (the lower codes' questions).
int DersOncesiSoruSayisi(int dersKodu);
// The block of key rows of a booklet letter, trimmed and in any case: A 0, B 10, C 20, D 30; any
// other text nullopt.
std::optional<int> KitapcikBlogu(const QString& kitapcik);

// The answer as a card line prints it against its key (one character each, a blank for none).
QChar CevapHarfi(QChar cevap, QChar anahtar);
