#pragma once

#include <QStringList>

#include <functional>

class GridTable;
namespace db { class Database; }

// The spreadsheet export's sheet: one header row, then one row per student of the ticked
// classes, in the five/six-course layout (52 columns) when BesDers is 1, else in the
// nine-course layout (69 columns).

// A stored class is read one way on both sides of the export: its text trimmed, Null as empty,
// letters compared as the database compares them. The classes of the exam's students who sat so,
// each once, in the order of their first student, as the window lists them and the fill selects them.
QStringList AktarimSiniflari(db::Database& sinavDb);

// Writes the header texts of the working exam's layout into the row, in ASCII capitals.
void BasliklariYaz(GridTable& sprBilgiler, int satir);

// Fills sprBilgiler (emptied by the caller) from the classes ticked in column 1 of
// sprSiniflar (class text in column 2), students of a class by toplampuan (optTM) or fenpuan
// (optFM) descending. A ticked class without students who sat is named in a "Dikkat" box and left
// out, the others written; with every ticked class so, nothing is written. Failures go to the
// common error report ("BilgiAktar") and give false: the rows written so far stay in the grid,
// but there is nothing whole to save. `ilerleme` hears, every few
// hundred students and after each ticked class, how far the fill has come: done of total, where
// each ticked class counts as an equal share. A key that does not fit is refused in a "Dikkat"
// box before any student row: false then, and there is nothing to save.
// True when a class is ticked in column 1 of sprSiniflar; else a "Dikkat" box says that there is
// none to write (none in the exam, or none ticked) and false: no workbook of headers alone is written.
bool AktarilacakSinifVar(const GridTable& sprSiniflar);

using AktarimIlerlemesi = std::function<void(qint32 yapilan, qint32 toplam)>;
bool BilgiAktar(GridTable& sprSiniflar, bool optFM, bool optTM, GridTable& sprBilgiler,
                const AktarimIlerlemesi& ilerleme = {});
