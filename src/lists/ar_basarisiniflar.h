#pragma once

#include "lists/ListeRaporu.h"

#include <memory>

class GridTable;
class RaporGrafigi;

// "Sınıflar Başarı Grafiği": one landscape page with the share of every counted class inside the
// pass band, drawn from the window's counts grid when the report starts.
class ar_basarisiniflar : public ListeRaporu {
    Q_OBJECT
public:
    // `aralik` is the pass band as the window shows it.
    ar_basarisiniflar(GridTable& spread, const QString& aralik);
    ~ar_basarisiniflar() override;

    void reportStart() override;
    void fetchData(bool& eof) override;

    const RaporGrafigi& kart() const { return *m_kart; }

private:
    void SinifBasariGrafigiCiz();

    GridTable& m_spread;
    QString m_aralik;
    std::unique_ptr<RaporGrafigi> m_kart;
    bool m_basildi = false;
};
