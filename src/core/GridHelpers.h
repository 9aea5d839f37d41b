#pragma once

#include "platform/grid/GridTable.h"

#include <QString>
#include <QVariant>
#include <optional>

// The shared way of working with a grid: single cells without disturbing the grid's cell
// pointer, counters of ticked rows, finders, block fill, activating a cell, type-to-search
// and the keyed row sorts. A flag that "counts by its presence" is a plain bool here: pass
// true where the flag is given.

// Text of the cell (row, col); with valueForm its stored value, an empty one as "0".
// The pointer is put back.
QString GetSprText(GridTable& grid, qint32 row, qint32 col, bool trim = false, bool comma = false,
                   bool valueForm = false);

// Writes value into (row, col); row -1 writes every data row. Untyped, Null is written as an
// empty text. Typed, Null is 0 and the first letter of typeLetter picks the setter: "I" whole
// number (halves to even), "T" text, "A" as is, any other a regional number (0 when not one).
// The pointer is put back.
void SetSprText(GridTable& grid, const QVariant& row, qint32 col, const QVariant& value, bool typed = false,
                const QString& typeLetter = QStringLiteral("F"));

// Rows 1..MaxRows whose cell in col reads exactly "1". The pointer stays on the last row read.
qint32 GetSprSeciliRows(GridTable& grid, qint32 col);
qint32 GetSprSelectRows(GridTable& grid, qint32 col);

// First row whose text equals value (blanks around ignored), or whose leading number equals
// the leading number of value when both begin with one; 0 when none.
int SprDegerBul(GridTable& grid, const QString& value, int col, int skipRow);
// First row from firstRow whose trimmed text begins with text (Turkish letter case ignored).
// text is trimmed in the caller's variable.
int SprBaslayanBul(GridTable& grid, QString& text, int col, int skipRow, int firstRow);
// First row from firstRow with a cell in firstCol..lastCol containing text (Turkish letter
// case ignored); lastCol defaults to firstCol. text is trimmed in the caller's variable.
int SprIcerenBul(GridTable& grid, QString& text, int firstCol, int skipRow, int firstRow = 1,
                 std::optional<int> lastCol = std::nullopt);

// Writes value as text into rows firstRow..lastRow, columns firstCol (0 means 1)..lastCol.
void SprAlanDoldur(GridTable& grid, int lastRow, int lastCol, int firstCol, const QString& value, int firstRow = 1);

// Makes (row, col) the active cell; a given flag sets edit mode or row mode. Pointer put back.
void SprHucreyeGit(GridTable& grid, int row, int col, std::optional<bool> edit = std::nullopt,
                   std::optional<bool> rowMode = std::nullopt);

// Type-to-search in col: key is a character code (an integer variant) or a text. Searches
// below the active row, then from the top; the found row's cell becomes active. 0 when none.
int SprHizliAra(GridTable& grid, const QVariant& key, int col, std::optional<int> lastCol = std::nullopt);

// Row sorts over all columns from a first row to MaxRows; orders are 1 ascending, 2 descending.
void SprSirala(GridTable& grid, int keyCol, qint32 order);
void SprSatirdanSirala(GridTable& grid, int keyCol, int firstRow);
void SprIkiAnahtarSirala(GridTable& grid, int key1, int key2, int firstRow);
void SprIkiAnahtarYonluSirala(GridTable& grid, int key1, int key2, int firstRow, quint8 order1, quint8 order2);
void SprUcAnahtarSirala(GridTable& grid, int key1, int key2, int key3, int firstRow, quint8 order1, quint8 order2,
                        quint8 order3);
