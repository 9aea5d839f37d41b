#pragma once

#include <QString>

class GridTable;

// The nine orders of the ranked lists, by the index of their option in the window.
enum SiraliListeSirasi {
    NumarayaGore = 0, SinifaGore, AdaGore, PuanaGore, OkulaGore, SoyadaGore, SubeyeGore, TelefonluPuanaGore, NeteGore
};

// Row sorts over whole rows from a first row to the last; direction 1 ascending, 2 descending.
// The two- and three-key sorts let pending window events run once afterwards. A key marked as a
// group's (`grup`, `ilkGrup`) keeps each group of equal texts together (SortKey::grouped).
void SpreadSort1(GridTable& spreadim, int hangiKolon, int baslangicSatir, quint8 artan, bool grup = false);
void SpreadSort2(GridTable& spreadim, int hangiKolon1, int hangiKolon2, int baslangicSatir, quint8 artan1,
                 quint8 artan2, bool ilkGrup = false);
// First and second key ascending, third descending; the second key, the class, is the group's.
void SpreadSort3LuSinif(GridTable& spreadim, int hangiKolon1, int hangiKolon2, int hangiKolon3, int baslangicSatir);

// The score column the orders sort on: the KTT score for a topic-scan exam, else FM or TM.
int PuanSutunu(bool kttSinavi, bool fmPuani);

// Sorts the working list in the order from row 1.
void SiraliListeSirala(GridTable& spread, int sira, int puanSutunu);

// The list layout printed for the course family, order and exam kind.
QString SiraliListeRaporu(bool sekizDers, int sira, bool kttSinavi);
