#pragma once

#include "messaging/SmsOgrenciListeleri.h"

#include <QString>

#include <array>

class GridTable;

// What a result message needs besides the student's row.
struct SinavSonucBilgileri {
    // Question counts of Türkçe, Matematik, Fen, Sosyal, Yabancı Dil and Din Kültürü.
    std::array<qint32, 6> soruSayilari{};
    // Wrong answers that cancel one right answer; below 1 no deduction.
    qint16 netDegeri = 3;
    // The exam date as dd.mm.yyyy.
    QString sinavTarihi;
};

// The working exam's counts by course group, its divisor (3 when none is stored) and its date.
SinavSonucBilgileri CalismaSinavSonucBilgileri();

// The result message of one row of the exam-result list in the style the list was filled for:
// the summary styles join the row's pieces after the name, the sentence styles write
// sentences of their own from the score, the rank and the six courses' counts.
QString SinavSonucMetni(GridTable& liste, int satir, SmsMesajStili stil, const SinavSonucBilgileri& bilgi);
