#pragma once

#include "analysis/GecmisKonuSayimi.h"

#include <QString>

class GridTable;
namespace db { class Database; }

// The grids of the topic analysis over past exams, without any widget: the exams of the working
// year, the topics and students gathered from the ticked exams, and the result list.
//
// The topic and student grids record the ticked exams a row occurs in as an exam list: "#" and
// the exam number for each exam, in the order the exams were added ("#3#12").
namespace gecmiskonu {
enum SinavSutunu { SinavKodu = 3, SinavAdi, SinavTarihi, SinavSec };
enum KonuSutunu { Ders = 1, Konu, KonuSinavlari, KonuSec, KonuDersKodu };
enum OgrenciSutunu { AdSoyad = 1, OgrenciSinavlari, OgrenciSec, OgrenciNo, OgrenciSinif };
enum ListeSutunu {
    LAdSoyad = 1, LDers, LKonu, LSinavlar, LSoru, LDogru, LYanlis, LBos, LNet, LBasari, LNo, LSinif, LDersKodu
};
enum class ListeTipi { Ogrenci, Sinif, Genel };
} // namespace gecmiskonu

// Headers, cell types and hidden columns of the four grids, emptied.
void GecmisKonuGridleriHazirla(GridTable& SpSinavlar, GridTable& SpDerslerKonular, GridTable& SpOgrenciler,
                               GridTable& SpYazdir);

// One row per exam of the working year in the catalogue, by exam number.
void SinavlariDoldur(GridTable& SpSinavlar);

// True when exam `sinav` is in the exam list (so exam 1 is not in "#12").
bool SinavListesindeMi(const QString& liste, const QString& sinav);

// Merges the topics (course name and trimmed topic, compared exactly) or the students (by name)
// of the open exam into their grid; a student's class is named within his branch where the exam
// has several. Errors reach the caller.
void KonulariEkle(db::Database& sinavDb, GridTable& SpDerslerKonular, const QString& sinav);
void OgrencileriEkle(db::Database& sinavDb, GridTable& SpOgrenciler, const QString& sinav);
// Takes the exam out of the exam lists of column `sutun`; a row left without exams is deleted.
void ListedenSinavCikar(GridTable& grid, int sutun, const QString& sinav);

// Ticks or clears every row's check box in column `sutun`.
void TumunuIsaretle(GridTable& grid, int sutun, bool isaretli);
// Some row's check box in column `sutun` is ticked.
bool IsaretliVarMi(const GridTable& grid, int sutun);

// Appends the list rows of one ticked student: one per ticked topic, in the topic grid's order.
void OgrenciSatirlariEkle(GridTable& SpYazdir, const GridTable& SpDerslerKonular, const QString& adSoyad,
                          const QString& sinavlar, const QString& numara, const QString& sinif);
// The student names of the list rows whose exam list holds exam `sinav`.
QSet<QString> ListedekiAdlar(const GridTable& SpYazdir, const QString& sinav);
// Adds one exam's counts to list row r: the topic's questions less those that count nowhere,
// and the right, wrong and blank answers. Returns how the student was found.
GecmisKonuSayimi::Durum SatiraSinavEkle(GridTable& SpYazdir, int r, const GecmisSinavVerisi& sinav);
// Net (k wrong answers cancel one right one; k of 0 deducts nothing) and success percentage
// (right answers × 100 ÷ questions) of every row, then the rows on the wrong side of the limit
// as shown with two decimals deleted: with `kucuk` those at or above it, else those below.
void NetVeYuzdeHesapla(GridTable& SpYazdir, const QString& kacYanlis, const QString& sinir, bool kucuk);
// Sorts the list for printing by the list type.
void YazdirmaSirasi(GridTable& SpYazdir, gecmiskonu::ListeTipi tip);
