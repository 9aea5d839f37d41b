#pragma once

#include "platform/grid/GridTable.h"

#include <QString>
#include <QStringList>
#include <functional>

// The working list of the result documents and its three side grids, without any widget: the
// result-document window owns one, and the report-card layouts print from it row by row.
//
// spread (38 columns, one row per student): 1 number, 2 class, 3 name, 4/5 ... 20/21 right and
// wrong of course codes 1 to 9, 22 total score, 23 FM score, 24 private-school score, 25 KTT
// score ("000" when none), 26 booklet, 27 preference, 28 branch, 29 to 34 ranks (exam, class,
// branch by the total and by the FM score), 35 empty, 36 parent's e-mail, 37/38 right and wrong
// of course code 10.
// dersler: row 1, column c = keyed questions of course code c.
// Sinif: one row per class within its branch (1 class, 2 students, 4 branch), and row 1 column 3
// the number of students.
// cevaplar: row 10 x booklet (A 0 .. D 3) + course code, column n = key letter of question n.
struct KarneKaynagi {
    KarneKaynagi();
    GridTable spread;
    GridTable dersler;
    GridTable Sinif;
    GridTable cevaplar;
    // The score choice; nothing shows it, "SBS Puanı" stays selected.
    bool Option1 = false;
    bool Option2 = true;
};

// The selection of the list build: number range and class range as typed or chosen. A number
// bound whose value is 0 (or not a number) and an empty class bound select nothing.
struct OgrenciSecimi {
    QString basNumara;
    QString bitisNumara;
    QString basSinif;
    QString bitisSinif;
};

// Orders of the list build, as the option group "Sıralama" numbers them.
enum class KarneSirasi { Numara = 0, Sinif = 1, AdSoyad = 2, Puan = 3 };

// The fills. Each opens the working exam's database when it is closed; errors are shown by the
// common error report with the routine's name and the fill goes on with what it has.
void CevaplariGetir(GridTable& cevaplar);
void DersleriGetir(GridTable& dersler);
// Students with an answer row that meet the selection (every one when tumSinav); `ilerle` is
// called once per row written.
void Ogrencigetir(GridTable& spread, bool tumSinav, const OgrenciSecimi& secim = {},
                  const std::function<void()>& ilerle = {});
// Every cevrim row of the exam, answer row or not, then the institution's average nets.
void tumOgrencigetir(GridTable& spread);
// Counts the list's classes, each within its branch, into Sinif; leaves the list sorted on its
// class column.
void SinifSayilariGetir(GridTable& spread, GridTable& Sinif);
// Sorts rows startRow..last on one column: order 1 ascending, 2 descending.
void GridSirala(GridTable& grid, int keyColumn, int startRow, int order);

// The empty entry followed by each class of the list once, within its branch where there are
// several (SinifSecenekleri over its branch and class columns), in text order.
QStringList SinifListesi(GridTable& spread);
// The key column and direction of an order: KTT exams order "Puana Göre" by the KTT score.
SortKey KarneSiraAnahtari(KarneSirasi sira, bool kttSinavi, bool option1, bool option2);

// The whole build of the window, as a card press runs it: averages from the whole exam, then
// the selection in the chosen order. False when nobody meets the selection.
bool KarneListesiHazirla(KarneKaynagi& kaynak, const OgrenciSecimi& secim, KarneSirasi sira, bool kttSinavi,
                         const std::function<void()>& ilerle = {});
// What the window does as it loads: side grids, every student with an answer row, class
// sizes, the course list; the list is left in number order.
void KarneKaynagiYukle(KarneKaynagi& kaynak);
