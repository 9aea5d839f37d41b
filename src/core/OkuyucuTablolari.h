#pragma once

#include <QString>

// The tables in which an exam keeps the stack of sheets of its optical reader, so that the
// reading goes on where it stood whatever window or program ended between two readings, and a
// backup of the exam carries it.
//
// OkuyucuTepsisi: one row per sheet that left the stack, in the order taken: `Kayit` the record as
// the reader saw it, `MetinDosyasi` the text file a reading that only saved the records wrote it
// to (empty when the exam's reading took it: stored or refused).
// OkuyucuNumaralari: the numbers read, one row per place (`Sira`, from 1): `Numara`, `Bekliyor`
// (the sheet of that place was not stored and waits for its sheet), `Verildi` (the reading gave
// the number to a sheet that carried none).
inline constexpr char OkuyucuTepsisiTablosu[] = "OkuyucuTepsisi";
inline constexpr char OkuyucuNumaralariTablosu[] = "OkuyucuNumaralari";

// Adds the two tables to the exam database at `yol` when it lacks them (an exam of an earlier
// version); an exam that has them is only looked at, so it opens where nothing may be written.
// Errors reach the caller.
void OkuyucuTablolariniEkle(const QString& yol);
