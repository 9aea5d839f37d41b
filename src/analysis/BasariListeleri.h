#pragma once

#include "analysis/BasariRaporu.h"

class GridTable;

// "Genel Başarı Analizi": a line per topic of `konular`, each course's total line bold, grouped
// by course when the window asks for the course-based list.
class ar_toplukonuanalizi : public BasariRaporuTemeli {
    Q_OBJECT
public:
    ar_toplukonuanalizi(const GridTable& konular, const BasariRaporBilgisi& bilgi);
    void fetchData(bool& eof) override;

private:
    const GridTable& m_konular;
};

// "Sınıfların Dersler Bazında % Başarıları": a line per course and class of `sprgrafik`.
class ar_topluSINIFanalizi : public BasariRaporuTemeli {
    Q_OBJECT
public:
    ar_topluSINIFanalizi(const GridTable& sprgrafik, const BasariRaporBilgisi& bilgi);
    void fetchData(bool& eof) override;

private:
    const GridTable& m_sprgrafik;
};

// "KONUYA GÖRE GERİ BESLEME RAPORU" of one class: per topic the wrong-answered questions, the
// success, the wrong answers and who gave them; the cells of a line grow together, at least
// 500 twips high.
class ar_KonuyaGoreGeriBesleme : public BasariRaporuTemeli {
    Q_OBJECT
public:
    ar_KonuyaGoreGeriBesleme(const GridTable& konular, const BasariRaporBilgisi& bilgi);
    void fetchData(bool& eof) override;
    void sectionFormat(report::Section& bolum) override;

private:
    const GridTable& m_konular;
    QString m_grup;
};
