#pragma once

#include "scoring/PuanFormulleri.h"

#include <QStringList>

// The mean and the population standard deviation of one group's net.
struct OrtalamaSapma {
    double ortalama = 0;
    double sapma = 0;
};

// Over the given students, for the five groups Türkçe to Yabancı Dil (index 1..5).
std::array<OrtalamaSapma, 6> GrupOrtalamaSapmalari(const QVector<GrupSayilari>& ogrenciler, qint16 netDegeri);

// The five lines of ZKLPar.txt: "Türkçe A.Ort   : ", the mean "00.000", " / ", "Türkçe S.Sp   : ", the
// deviation "00.000"; each label padded to the width of Türkçe's.
QStringList ZklParSatirlari(const std::array<OrtalamaSapma, 6>& degerler);

// Computes this run's means and deviations, puts them in place of the score constants' mean
// (Deger1) and deviation (Deger2) of score courses 1 to 5 for this run only, and rewrites
// ZKLPar.txt in the data root (Windows-1254, CR LF). A write failure throws PlatformError 75.
void OrtalamaSapmaHesapla(const QVector<GrupSayilari>& ogrenciler, PuanlamaAyarlari& ayarlar);
