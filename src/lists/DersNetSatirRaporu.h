#pragma once

#include "lists/ListeRaporu.h"

class GridTable;

// What the two student net lists of the course-net window share: the exam line and the free
// title at the top, the course heading "Ders Adı :" bound to the group field `fld_ders` with the
// exam date beside it, the seven column headings "Numara" to "Net" and one detail line per row
// of the student net table (its columns 1 to 7 as written).
class DersNetSatirRaporu : public ListeRaporu {
    Q_OBJECT
public:
    void initialize() override;

protected:
    static const QString GrupAlani;

    struct Olculer {
        double ustYukseklik;      // page header
        double grupYukseklik;     // group header
        double detayYukseklik;
        bool basliklarGrupta;     // course heading and column headings in the group header
        double dersGenisligi;     // width of Field1
    };
    DersNetSatirRaporu(const QString& ad, Ayarlar ayarlar, GridTable& sprOgrenci, const QString& baslik, Olculer o);

    // The common start plus the header texts; the row counter back to the first row.
    void baslangic();
    // Row `m_sayac` into the detail fields; false past the last row.
    bool satiriYaz();

    GridTable& m_liste;
    int m_sayac = 1;

private:
    QString m_baslik;
};
