#pragma once

#include "optical/OptikDataOkuma.h"

#include <QStringList>
#include <functional>

class GridTable;
class KimlikKaynaklari;

// What the reading takes besides the lines: the options of the conversion panel and the
// window's working grids.
struct DoldurmaAyarlari {
    bool dersanedenGetir = false;  // names and classes from the course-management program
    bool isaretKontrolu = false;   // students marked there are left out
    bool adSoyadDegistir = false;  // surname part first
    quint8 besDers = 0;
};

// Turns the lines into rows of the control list, one per line (a student marked in the
// course-management program is left out when the exam says so), with the marks of faulty numbers
// and names and of guessed or unused booklets. Stored answers of a student fill the answer
// columns that the line does not. `ilerleme` is called before each line with (line, count).
// Opens the exam database at the first line and leaves it open. A database error is reported as
// "Ogrenci Bilgisi Oku" and ends the reading; the rows made so far stay.
void KontrolListesiDoldur(GridTable& sprIlk, const OptikDataDosyasi& dosya, const CevrimAlanlari& harita,
                          const DoldurmaAyarlari& ayarlar, KimlikKaynaklari& kimlik, const GridTable& sorusay,
                          const GridTable& cevaplar, const std::function<void(int, int)>& ilerleme);
