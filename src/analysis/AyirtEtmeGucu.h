#pragma once

#include "analysis/MaddeOgrencileri.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

struct MaddeAnahtari;

// The working table of the discrimination index: a row per counted student (booklet A to D),
// ordered by his stored right count, highest first (equal counts by student number), and a cell
// per question, 1 when he answered it right.
struct AyirtEtmeTablosu {
    int soruSayisi = 0;
    std::vector<qint32> no;
    std::vector<double> siraSayisi;
    std::vector<std::uint8_t> dogru;  // row-major, soruSayisi cells a row

    int satirSayisi() const { return int(no.size()); }
    bool dogruMu(int satir, int soru) const { return dogru[size_t(satir) * soruSayisi + soru - 1] != 0; }
};

// Builds the table for questions 1 to soruSayisi of a course whose answers begin at `baslangic`.
// A question without a place in the student's booklet is not right.
AyirtEtmeTablosu AyirtEtmeTablosuKur(const MaddeAnahtari& anahtar, int baslangic, int soruSayisi,
                                      const std::vector<MaddeOgrencisi>& ogrenciler);

// The size of the upper and of the lower group: 27 % of the students, the fraction dropped.
int GrupBuyuklugu(int ogrenciSayisi);
// The index of every question (index 0 is question 1): the upper group's rights minus the lower
// group's, as a whole percentage of the group size (halves to the even neighbour); 0 without groups.
std::vector<int> AyirtEtmeGucleri(const AyirtEtmeTablosu& tablo);

// The bands 0 to 3 ("Zayıf Soru" to "Çok İyi Soru") of an index.
int AyirtEtmeBandi(int d);
QString AyirtEtmeMetni(int bant);
// The four-line summary from the question numbers of each band.
QString AyirtEtmeOzeti(const std::array<QStringList, 4>& listeler);
