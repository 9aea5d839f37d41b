#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class BasariOgrencisi;
class GridTable;
namespace db { class Database; }

// The question-and-key load and the student load that the analysis windows share: the question
// grid `spread` (one row per question, with its course, topic, places and key letters in each
// booklet) and the student grid `ogrenciler` (number, class, name, answer string, booklet).
namespace analizgrid {
// Columns of `spread`.
enum SoruSutunu { DersAdi = 1, DersKodu = 2, Konu = 3, KonuKod = 4, DersSiraNo = 13, SoruSutunSayisi = 13 };
// The place column of booklet 1..4 (A..D); its key letter stands in the next column.
constexpr int YerSutunu(int kitapcik) { return 5 + 2 * (kitapcik - 1); }
constexpr int AnahtarSutunu(int kitapcik) { return YerSutunu(kitapcik) + 1; }
// Columns of `ogrenciler`.
enum OgrenciSutunu { No = 1, Sinif = 2, AdSoyad = 3, Cevaplar = 4, Kitapcik = 5, OgrenciSutunSayisi = 6 };
} // namespace analizgrid

// The headers, column types and hidden columns of the two grids; the grids are left empty.
void SoruGridiHazirla(GridTable& spread);
void OgrenciGridiHazirla(GridTable& ogrenciler);

// Rebuilds the question rows: per course with questions as many rows as it has questions, with
// the course's name, code and order number, and the course's colour (light blue and light
// yellow by turns) on columns 1, 2, 3 and the key columns. `esGrid`, when given, is emptied and
// grown with it. Returns the number of courses with questions. Errors reach the caller.
int SoruSayisiBul(db::Database& sinavDb, GridTable& spread, GridTable* esGrid = nullptr);
// Fills each question row from the key rows of `Kitap` (key set 4), matched by course code and
// question number within the course (the question's place in booklet A). A question without a
// key row keeps its course columns only. With `yerSirasiyla` each course's key rows are taken in
// order of their place in booklet A instead, the n-th into the course's n-th question row (rows
// beyond its questions, and rows of a course without question rows, are not written). Returns
// the number of key rows read. Errors reach the caller.
int CevapGetir(db::Database& sinavDb, GridTable& spread, bool yerSirasiyla = false);
// Refills the student grid with every student who has a result and an answer row, by class; a
// non-empty `sinif` (its "%" removed) takes that class's group only (GrupAnahtari), and `sinifSecili`, when given, keeps
// only the students whose class it accepts. Errors reach the caller.
void OgrenciGetir(db::Database& sinavDb, GridTable& ogrenciler, const QString& sinif = {},
                  const std::function<bool(const QString& sinif)>& sinifSecili = {});
// The students of the success counts, as OgrenciGetir loads them for every class (`sinif`
// empty) but read straight into the students the counts mark; without `siniflaSirali` in the
// order they are read instead of by class, for counts that do not show the order. Errors reach
// the caller.
QVector<BasariOgrencisi> BasariOgrencileriniGetir(db::Database& sinavDb,
                                                 const std::function<bool(const QString& sinif)>& sinifSecili,
                                                 bool siniflaSirali);
// The class-by-class load of a run over several classes: for each class of `siniflar` in turn
// `her` is called with the class and the students that the class query of OgrenciGetir loads for
// it (the students of the name's group, "%" removed). The students are read once for all the
// classes. Errors reach the caller.
void SinifSinifOgrenciGetir(db::Database& sinavDb, const QStringList& siniflar,
                            const std::function<bool(const QString& sinif)>& sinifSecili,
                            const std::function<void(const QString& sinif, const QVector<BasariOgrencisi>& ogrenciler)>& her);
