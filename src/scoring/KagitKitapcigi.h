#pragma once

#include "scoring/Isaretleme.h"

#include <QString>
#include <QStringView>

#include <functional>

class KontrolListesi;
struct AlanHaritasi;

// The booklet a sheet is marked against, the one rule of every road that stores a sheet (the
// data-file reading, the optical reader, the batch evaluation).
struct KagitKitapcigi {
    QString harf;
    // The sheet's booklet field is there but blank: the letter was not read but guessed from the
    // answers, and the road tells the user so before it is taken for the student's.
    bool tahmin = false;
};

// The letter of the sheet's booklet field as cut (not trimmed); "A" when the sheet has no booklet
// field (`alanVar` false). A blank field gives the booklet the answers fit best
// (CevaplardanKitapcikBul), "A" when none fits, with `tahmin` set. `dersCevabi` gives the field of
// a course code as cut; only its first answers, one per question the key asks, are compared, as
// the marking reads them: a field longer than its course (a reader's form has room for more
// questions) holds blanks past them.
KagitKitapcigi KagitKitapcigiBul(bool alanVar, const QString& okunan, const AnahtarTablosu& anahtarlar,
                                 const std::function<QString(int)>& dersCevabi);

// The booklet (A to D) under whose key most of the answers are right: the n-th key letter of a
// booklet, courses in code order and questions in order, is compared with the n-th answer; "X" is
// right for any answer. The earlier booklet on equal counts; empty when no booklet has a right
// answer.
QString CevaplardanKitapcikBul(const AnahtarTablosu& anahtarlar, QStringView cevaplar);

// The rule for row `r` of a control list cut from a sheet by `harita` (VeriSatirlariniListeyeAl),
// for the roads that store without showing the list first: the booklet cell becomes the letter
// found, trimmed; the answers are those of the row's courses in code order.
KagitKitapcigi SatirKitapcigiYaz(KontrolListesi& liste, int r, const AlanHaritasi& harita, const AnahtarTablosu& anahtarlar);
