#pragma once

#include "lists/ListeRaporu.h"

class GridTable;

// The class comparison grid printed line by line: the classes in the grid's order with their
// values and ranks, then the "Ortalama Net" row. One layout per course family.
class MukayeseliListe : public ListeRaporu {
    Q_OBJECT
public:
    void reportStart() override;
    void fetchData(bool& eof) override;

protected:
    MukayeseliListe(bool besDers, GridTable& sprSekizDers);

private:
    bool m_besDers;
    GridTable& m_grid;
    int m_sayac = 1;
};

// The nine-course family.
class AR_Mukayeseli_Liste : public MukayeseliListe {
    Q_OBJECT
public:
    explicit AR_Mukayeseli_Liste(GridTable& sprSekizDers) : MukayeseliListe(false, sprSekizDers) {}
};

// The five/six-course family.
class AR_Mukayeseli_Liste4 : public MukayeseliListe {
    Q_OBJECT
public:
    explicit AR_Mukayeseli_Liste4(GridTable& sprSekizDers) : MukayeseliListe(true, sprSekizDers) {}
};
