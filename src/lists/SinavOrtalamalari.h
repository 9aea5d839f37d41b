#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class GridTable;

// Every student's results over the ticked exams of the working year, without any widget: the
// exam-averages window keeps its grids in GridTable objects and calls these routines, and so do
// the tests and the benchmarks. Each exam's database is opened read-only by its path and closed
// at once; an exam whose file is missing takes no part.

// The window's filters and options as the gathering takes them.
struct OrtalamaSecimi {
    QString basNo, bitNo;       // text_1(0), text_1(1)
    QString basSinif, bitSinif; // cmb_sinifbas, cmb_sinifbit
    bool sinavaGirmeyen = false; // chkSinavaGirmeyen: only students with an answer record count
    bool adIle = false;          // OpNumaraAdiSoyadi: a student is the same number and name
    bool puanSirasi = false;     // optpuan: no total-net column
};

// Columns of the averages grid `spogr` (25) and of the progress grid `spogr1`.
namespace spogr {
enum Sutun { No = 1, AdSoyad, Puan, FenPuan, TurD = 5, MatD = 8, FenD = 11, SosD = 14, DilD = 17, Sayi = 20,
             DinD = 22, ToplamNet = 25 };
constexpr int SutunSayisi = 25;
// The right-answer column of each course; wrong follows it and net after that.
constexpr int DersSutunlari[] = {TurD, MatD, FenD, SosD, DilD, DinD};
} // namespace spogr

// Orders of the list, as the option group "Sıralama" numbers them.
enum class OrtalamaSirasi { Numara, Isim, Puan, Net };

// The exam grid `sprsinavno` (1 tick, 2 number, 3 date): every exam of the working year whose
// database exists, in catalogue order, ticked.
void SinavListesiniDoldur(GridTable& sprsinavno);
// The classes of the working exam's students who sat, each within its branch where there are
// several (SinifSecenekleri), ascending, after one empty entry.
QStringList SinifComboDoldur();

// Sums and averages over the ticked exams into `spogr`; `ilerle` is told the exam row done and
// the row count after each row of the exam grid. An exam that cannot be read is told, and the
// grid stays empty: sums of the exams read before it are no list of the exams ticked. False then.
[[nodiscard]] bool OgrenciSinavlariOku(GridTable& spogr, GridTable& sprsinavno, const OrtalamaSecimi& secim,
                         const std::function<void(int, int)>& ilerle = {});
// The first ticked exam (by date) into `spogr1` and the last three ticked exams into `spogr`; an
// exam that cannot be read is told and leaves both grids empty, and false.
[[nodiscard]] bool OgrenciGelisimi(GridTable& spogr1, GridTable& spogr, GridTable& sprsinavno, const OrtalamaSecimi& secim);

// Sorts a work grid in the chosen order.
void OrtalamaListesiSirala(GridTable& grid, OrtalamaSirasi sira);
