#pragma once

#include "platform/grid/GridTypes.h"

#include <QColor>

class GridTable;

// The control list of a data-file conversion: one row per student sheet, 53 fixed columns that
// every reader and writer addresses by number, and background colours as the marks of faulty or
// doubtful cells.
namespace kl {

enum Sutun {
    Numara = 1, Sinif = 2, Sube = 3, AdSoyad = 4, Kitapcik = 5, Cinsiyet = 6,
    Turkce = 7, Matematik = 8, Geometri = 9, FenFizik = 10, Kimya = 11, Biyoloji = 12,
    SosyalTarih = 13, Cografya = 14, YabanciDil = 15,
    SbsPuan = 34, Puan2 = 38, KttPuan = 42,
    DinKulturu = 48, DinDogru = 49, DinYanlis = 50,
    Kimlik = 51, Telefon = 52, OkulKodu = 53,
    SutunSayisi = 53
};

// Marks, compared by exact colour.
QColor hatali();      // faulty cell
QColor dolduruldu();  // filled by the program on the user's request
QColor kullanilmayanKitapcik();
QColor beyaz();
// The normal state of an edited cell: the grid's own background.
QColor normal();

// Column titles, widths, hidden columns, edit limits and number cells.
GridDesign tasarim();

// The next / previous row below / above the active row with a faulty mark in columns 1 to 3;
// its marked cell becomes the active cell. False when there is none.
bool sonrakiHatali(GridTable& liste);
bool oncekiHatali(GridTable& liste);

// The first row other than `satir` that holds the student number `numara` as the evaluation will
// store it (the same whole number) or as the same trimmed text; 0 when none.
int ayniNumarali(const GridTable& liste, const QString& numara, int satir);

// The first row whose cell in `sutun` carries `renk`; that cell becomes active. 0 when none.
int ilkIsaretli(GridTable& liste, int sutun, const QColor& renk);

} // namespace kl
