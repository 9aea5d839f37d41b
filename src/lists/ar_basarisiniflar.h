#pragma once

#include "lists/GrafikSayfasi.h"

class GridTable;

// "Sınıflar Başarı Grafiği": one landscape page with the share of every counted class inside the
// pass band, drawn from the window's counts grid when the report starts.
class ar_basarisiniflar : public GrafikSayfasi {
    Q_OBJECT
public:
    // `aralik` is the pass band as the window shows it.
    ar_basarisiniflar(GridTable& spread, const QString& aralik);

    void reportStart() override;

private:
    void SinifBasariGrafigiCiz();

    GridTable& m_spread;
    QString m_aralik;
};
