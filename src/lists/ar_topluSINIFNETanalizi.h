#pragma once

#include "lists/ListeRaporu.h"

class GridTable;

// The class net list: per course, its classes from the highest average net down, closed by the
// "Ortalama Net" row of the course.
class ar_topluSINIFNETanalizi : public ListeRaporu {
    Q_OBJECT
public:
    ar_topluSINIFNETanalizi(GridTable& vaSpread1, const QString& baslik);

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    GridTable& m_liste;
    QString m_baslik;
    int m_sayac = 1;
};
