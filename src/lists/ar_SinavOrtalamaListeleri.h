#pragma once

#include "lists/ListeRaporu.h"
#include "lists/SinavOrtalamalari.h"

class GridTable;

// What the lists of the exam-averages window read from it while they print.
struct OrtalamaListesiKaynagi {
    GridTable* spogr = nullptr;
    GridTable* spogr1 = nullptr;
    OrtalamaSirasi sira = OrtalamaSirasi::Numara;
};

// One line per student of the averages grid: summed right, wrong and net counts per course and
// the score average or the total net.
class ar_Gecmis_genel_sirali_liste : public ListeRaporu {
    Q_OBJECT
public:
    explicit ar_Gecmis_genel_sirali_liste(OrtalamaListesiKaynagi kaynak);
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    OrtalamaListesiKaynagi m_kaynak;
    int m_sayac = 0;
};

// One line per student of the first exam: its counts and score beside the totals and average
// score of the last three exams.
class ar_Gelisim_genel_sirali_liste : public ListeRaporu {
    Q_OBJECT
public:
    explicit ar_Gelisim_genel_sirali_liste(OrtalamaListesiKaynagi kaynak);
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    OrtalamaListesiKaynagi m_kaynak;
    int m_sayac = 0;
};
