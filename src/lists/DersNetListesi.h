#pragma once

#include <QList>
#include <QString>

class GridTable;
namespace db {
class Database;
}

// The course-net lists of the working exam without any widget: per ticked course the students
// against a threshold on their right answers with the class averages of their nets, the class
// net list built from those averages, and the students who meet the threshold in exactly the
// ticked courses.
namespace dersnet {
// The student net table `sprOgrenci`.
enum { No = 1, AdSoyad, Sinif, Soru, Dogru, Yanlis, Net, DersAdi, Sira, SutunSayisi = Sira };
// The class-average table `vaSpread1`.
enum { VaSinif = 1, VaOrtalama, VaSayi, VaDers, VaSutunSayisi = VaDers };
// The intersection table `sprDersKesisim`: four fixed columns, then one per course.
constexpr int KesisimSabitSutun = 4;
} // namespace dersnet

// One row of the course grid.
struct NetDersi {
    bool secili = false;
    QString ad;
    int soru = 0;
    int kod = 0;
};

// Which students a list takes.
struct NetListesiSecimi {
    QString sinifBas, sinifBit; // class bounds, compared as classes are (GrupSutunu); empty: no bound
    QString noBas, noBit;       // number bounds, read by NumaraSiniri; empty: no bound
    QString sinir;              // threshold in per cent of a course's questions, a typed decimal; blank: none
    enum Yon { Yok, Kucuk, BuyukEsit } yon = Kucuk;
};

// The exam settings the lists depend on.
struct NetSinavi {
    bool besDers = true;
    int netDegeri = 3;     // wrong answers that cancel a right one; below 1 no deduction
    bool puansiz = false;  // the exam form without scores: no student is left out for it
    int sinavNo = 0;
};

// A student's net: right less wrong over the divisor, two decimals with a half away from zero.
double DersNeti(double dogru, double yanlis, int netDegeri);

// Per ticked course, in grid order: one row per student of the bounds who meets the threshold in
// `sprOgrenci`, ordered by branch, class, right answers down and wrong answers up, each naming
// its class as GrupAdlari does; and one row per run of a class in `vaSpread1` with the plain mean
// of its listed students' nets.
void DersNetleriniGetir(GridTable& sprOgrenci, GridTable& vaSpread1, db::Database& vt, const QList<NetDersi>& dersler,
                        const NetListesiSecimi& secim, const NetSinavi& sinav);

// The student lines by course code, then (per class) by class, then by net, highest first.
void OgrenciNetleriniSirala(GridTable& sprOgrenci, bool sinifBazinda);

// The class net list: the class rows by course name descending, then average descending, each
// course closed by an "Ortalama Net" row holding the plain mean of its classes' averages and the
// sum of their students; averages written with two decimals in the regional format.
void SinifNetListesiHazirla(GridTable& vaSpread1);

// The students of the class bounds who meet the threshold in every ticked course and in none of
// the others (a right count of 0 never meets it): their rows in `sprDersKesisim` are marked and
// `sprOgrenci` gets one line per such student and ticked course, ordered by course code and net
// down. The number bounds and the scores play no part.
void KesisimeGirenleriBul(GridTable& sprDersKesisim, GridTable& sprOgrenci, db::Database& vt,
                          const QList<NetDersi>& dersler, const NetListesiSecimi& secim, const NetSinavi& sinav);
// The columns of the intersection table: the fixed four and one per course, headed by its name.
void KesisimTablosuHazirla(GridTable& sprDersKesisim, const QList<NetDersi>& dersler);
// Whether row `satir` of the intersection table is marked as meeting the threshold.
bool KesisimeGirdi(const GridTable& sprDersKesisim, int satir);
