#pragma once

#include "lists/ListeRaporu.h"

class GridTable;

// "Geçmiş Sınavların Listesi": one group per student of the window's print list (title, name,
// number, column headings) and one line per exam; blank filler lines keep a student's block on
// one page.
class ar_gecmisSinavListesi : public ListeRaporu {
    Q_OBJECT
public:
    explicit ar_gecmisSinavListesi(GridTable& SPR_LISTE);

    void initialize() override;
    void reportStart() override;
    void fetchData(bool& eof) override;

private:
    GridTable& m_liste;
    int m_sayac = 1;
    QString m_anahtar;
};
