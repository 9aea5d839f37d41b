#pragma once

#include "lists/GrafikSayfasi.h"

class GridTable;

// The classes' average nets as bars, one group of bars per ticked course in the order of the
// course grid, one bar per class row of that course.
class ar_grafik_NET : public GrafikSayfasi {
    Q_OBJECT
public:
    ar_grafik_NET(GridTable& sprDersler, GridTable& vaSpread1, const QString& baslik);

    void reportStart() override;

private:
    void SinifNetGrafigiCiz();

    GridTable& m_dersler;
    GridTable& m_siniflar;
    QString m_baslik;
};
