#pragma once

#include "scoring/Degerlendirme.h"

#include <QString>
#include <QStringView>

#include <array>

struct AnahtarTablosu;
class KontrolListesi;

// A sheet is marked from its answer string as the exam stores it, on every road: the reader and
// the data-file evaluation mark the string they store, the recalculation the string stored, so one
// sheet counts the same whichever road it took and whenever the key changed. A string of blanks,
// or an empty one, is a blank sheet and is marked as one: a question every answer is right for
// ("X") counts on it too.

// The question count of each course code 1 to 10 (0: the course is not in the exam).
using DersSoruSayilari = std::array<int, 11>;

// The answer string of a control-list row as it is stored: every course with questions in
// course-code order, its field cut to the course's question count and filled up with blanks.
// Written into `cevap`, which keeps its room from row to row.
void SatirCevapDizisi(const KontrolListesi& liste, int satir, const DersSoruSayilari& soruSayilari, QString& cevap);

// Marks a stored answer string: each course with questions over its stretch of the string (a
// place beyond the string is blank) against the key of the booklet `kitapciklar` gives for the
// course code (1 to 4; another number marks nothing).
SatirSonucu CevapDizisiniIsaretle(const AnahtarTablosu& anahtarlar, const DersSoruSayilari& soruSayilari,
                                  const std::array<int, 11>& kitapciklar, QStringView cevap);
