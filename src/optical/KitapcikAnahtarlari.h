#pragma once

#include <QString>

class GridTable;
namespace db { class Database; }

// The working exam's answer key laid out per booklet in the grid `cevaplar`: 40 rows (row
// 10 × (booklet − 1) + course code, booklets A to D) and 500 columns (the n-th question of the
// course in that booklet), each cell the key letter in upper case.
namespace anahtar {

constexpr int SatirSayisi = 40;
constexpr int SutunSayisi = 500;
// The key set the key editor writes.
constexpr int AnahtarTakimi = 4;

void tasarla(GridTable& cevaplar);

// Fills the grid from the exam's key (IsaretlemeAnahtariniOku of `sinavDb`), each letter at its
// place, and writes the key set number into "cvp.ini" (a failure there is passed over). A key
// whose places do not fit the question counts leaves the grid as it was; the refusal naming them
// is returned, an empty text otherwise. Database errors reach the caller.
QString Cevapanahtarbul(GridTable& cevaplar, db::Database& sinavDb);
// The same in a session of its own: opens the exam database when it is closed and closes it at
// the end.
QString Cevapanahtarbul(GridTable& cevaplar);

} // namespace anahtar
