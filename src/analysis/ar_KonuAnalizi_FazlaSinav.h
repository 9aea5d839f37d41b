#pragma once

#include "analysis/GecmisKonuListesi.h"
#include "analysis/KonuRaporu.h"

class GridTable;

// "Konu Analizleri": the past-exam topic list, a line per student and topic, grouped by student,
// by class or not at all; rows whose question count the list left empty do not print.
class ar_KonuAnalizi_FazlaSinav : public KonuRaporuTemeli {
    Q_OBJECT
public:
    ar_KonuAnalizi_FazlaSinav(const GridTable& SpYazdir, gecmiskonu::ListeTipi tip);

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;
    void toolbarClick(report::Tool& arac) override;

private:
    const GridTable& m_liste;
    gecmiskonu::ListeTipi m_tip;
    qint32 m_satir = 0;
};
