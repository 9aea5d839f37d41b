#pragma once

#include <QString>
#include <QVector>

#include <functional>

class BasariOgrencisi;
struct BasariToplami;
class GridTable;
class KitapcikTurleri;

// The general success computations over the question grid `spread` and the student grid
// `ogrenciler` (analysis/AnalizYukleme.h), without any widget: their results go into the
// window's hidden tables `konular` (a row per course topic) and `sprgrafik` (a row per course,
// or per class and course).
namespace basarigrid {
enum Sutun {
    Ders = 1, Konu, Dogru, Yanlis, Bos, ToplamSoru, OrtDogru, OrtYanlis, Net, Yuzde, SiraAnahtari, DersSirasi,
    Sinif, DersSiraNo, YanlisSorular, YanlisOgrenciler, SutunSayisi = YanlisOgrenciler
};
} // namespace basarigrid

// Headers and cell types of `konular` and of `sprgrafik` (the same, with column 13 a whole
// number); both emptied.
void KonularGridiHazirla(GridTable& konular);
void SprGrafikHazirla(GridTable& sprgrafik);

struct GenelBasariSecenekleri {
    qint16 netDegeri = 3;
    // The feedback form: no course totals and no chart rows; the wrong-answered questions and
    // who answered them wrongly kept whole, topics sorted by name.
    bool geriBesleme = false;
    // A student's name for the feedback lists, asked once per student.
    std::function<QString(const QString& numara)> adSoyad;
    // Told of question row j of n before it is counted.
    std::function<void(int j, int n)> ilerle;
};

// Every student's answers to every question, counted per topic row (a run of consecutive
// questions of one course and topic) and per course. Errors reach the caller with the rows
// written so far.
void GenelBasariHesapla(const GridTable& spread, const GridTable& ogrenciler, const KitapcikTurleri& kitapciklar,
                        GridTable& konular, GridTable& sprgrafik, const GenelBasariSecenekleri& secenekler);
// The same over students already read (the grid's students in its order).
void GenelBasariHesapla(const GridTable& spread, const QVector<BasariOgrencisi>& ogrenciler,
                        const KitapcikTurleri& kitapciklar, GridTable& konular, GridTable& sprgrafik,
                        const GenelBasariSecenekleri& secenekler);
// The same from the counts of a run (BasariSayimi::hepsi), which keep no student: never the
// feedback form, and `ilerle` is not told.
void GenelBasariHesapla(const GridTable& spread, const BasariToplami& toplam, GridTable& konular, GridTable& sprgrafik,
                        const GenelBasariSecenekleri& secenekler);

// The class counts below take the student grid, or students already read from it (or loaded as
// it would be: its rows in its order), to the same result.

// Appends to `sprgrafik` one row per course for the class: its students of `ogrenciler` whose
// class equals `sinif` exactly, their count and the class's success percentage in the course.
// Nothing for a class without students. `ilerle` as above.
void DersSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, GridTable& sprgrafik,
                         const std::function<void(int j, int n)>& ilerle = {});
void DersSinifBasariEkle(const GridTable& spread, QVector<BasariOgrencisi> ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, GridTable& sprgrafik,
                         const std::function<void(int j, int n)>& ilerle = {});
// The same from the counts of the class (BasariSayimi::sinif).
void DersSinifBasariEkle(const GridTable& spread, const BasariToplami& toplam, const QString& sinif,
                         GridTable& sprgrafik);

// Appends to `konular` one row per topic run of each course (consecutive questions of a course
// with the same topic) for the students of `ogrenciler` whose class equals `sinif`, averaged
// over the grid's students; column 13 holds the class. `grupNo` is the running number of the
// (class, course) groups of a run: each group written takes the next one. Nothing for a class
// without students. `ilerle` as above.
void KonuSinifBasariEkle(const GridTable& spread, const GridTable& ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, qint16 netDegeri, GridTable& konular, int& grupNo,
                         const std::function<void(int j, int n)>& ilerle = {});
void KonuSinifBasariEkle(const GridTable& spread, QVector<BasariOgrencisi> ogrenciler, const QString& sinif,
                         const KitapcikTurleri& kitapciklar, qint16 netDegeri, GridTable& konular, int& grupNo,
                         const std::function<void(int j, int n)>& ilerle = {});
// The same from the counts of the class (BasariSayimi::sinif).
void KonuSinifBasariEkle(const GridTable& spread, const BasariToplami& toplam, const QString& sinif,
                         qint16 netDegeri, GridTable& konular, int& grupNo);
