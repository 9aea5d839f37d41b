#pragma once

#include "platform/error/PlatformError.h"
#include "platform/grid/GridTypes.h"

#include <QColor>
#include <QMap>
#include <QObject>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>

// A spreadsheet-style table without any widget: windows show it through GridView, report
// layouts and engines read it directly, also under QCoreApplication.
//
// Data rows and columns count from 1; row 0 holds the column headers. Methods take
// (row, col); the user-event signals carry (col, row) like the event handlers written
// against them. Row -1 in a write addresses every data row of the column.
//
// The cell pointer (row, col, row2, col2) is what text()/value()/setText() and action()
// work on; moving it does not move the user's active cell.
//
// Reading outside the table gives an empty text; writing outside it throws PlatformError 381.
class GridTable : public QObject {
    Q_OBJECT
public:
    enum Action { ActivateCell = 0, SortBlock = 25 };

    explicit GridTable(QObject* parent = nullptr);
    ~GridTable() override;

    int row = 0, col = 0, row2 = 0, col2 = 0;
    QVector<SortKey> sortKeys;   // used by action(SortBlock), at most three

    int maxRows() const;
    void setMaxRows(int rows);
    int maxCols() const;
    void setMaxCols(int cols);

    // At the pointer.
    QString text() const { return cellText(row, col); }
    void setText(const QString& text) { setCellText(row, col, text); }
    QString value() const { return cellValue(row, col); }
    void action(int action);

    // Text is the cell as displayed; value is the stored form (floats with "." and no padding).
    QString cellText(int r, int c) const;
    QString cellValue(int r, int c) const;
    void setCellText(int r, int c, const QString& text);

    // The typed setters. Numbers are fitted to the cell's kind: an integer cell keeps the
    // nearest whole number, a float cell its decimals, halves going to the even neighbour.
    void setInteger(int r, int c, qint32 value);
    void setFloat(int r, int c, double value);
    void setTextTyped(int r, int c, const QVariant& value);
    void setAsIs(int r, int c, const QVariant& value);

    // r == -1: the column's type (every row); c == -1: every cell of row r.
    void setCellType(int r, int c, const CellType& type);
    CellType cellType(int r, int c) const;
    void setLocked(int r, int c, bool locked);
    bool isLocked(int r, int c) const;
    // Items of one drop-down cell; without them the column's items apply.
    void setCellItems(int r, int c, const QStringList& items);

    void setHeaderText(int c, const QString& text) { setCellText(0, c, text); }
    void setColHidden(int c, bool hidden);
    bool isColHidden(int c) const;
    void setColWidth(int c, double chars);
    double colWidth(int c) const;

    // c == -1: the whole row's colour, below any cell colour.
    void setBackColor(int r, int c, const QColor& color);
    void setForeColor(int r, int c, const QColor& color);
    QColor backColor(int r, int c) const;
    QColor foreColor(int r, int c) const;
    void setRowBold(int r, bool bold);
    bool isRowBold(int r) const;
    // Colours written as &HBBGGRR.
    static QColor fromBgr(quint32 bgr);

    // r from 1 to maxRows() + 1; the rows from r on move down (or up).
    void insertRow(int r);
    void deleteRow(int r);

    // Reorders the rows firstRow..lastRow of the columns firstCol..lastCol (-1: to the last).
    // Stable; a key compares as numbers when its column is an integer or float column, else
    // as Turkish text without regard to letter case. Row colours and bold move with the rows.
    void sort(int firstRow, int lastRow, const QVector<SortKey>& keys, int firstCol = 1, int lastCol = -1);
    // Row order[i] + 1 becomes row i + 1, with its cells, colours and bold; `order` holds every data
    // row once (PlatformError 381 otherwise). The rows move; no cell is copied.
    void permuteRows(const QVector<int>& order);

    int activeRow() const { return m_activeRow; }
    int activeCol() const { return m_activeCol; }
    void setActiveCell(int r, int c);
    bool editMode() const { return m_editMode; }
    void setEditMode(bool on);
    int operationMode() const { return m_operationMode; }   // 0 normal, 2 row mode
    void setOperationMode(int mode);
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);

    void applyDesign(const GridDesign& design);

    // Header row (unless headerRow is false: the data rows then start on the sheet's first row)
    // and data rows into one sheet of an .xlsx file; false with lastError() on failure, the file
    // that was there kept as it was.
    [[nodiscard]] bool exportExcel(const QString& file, const QString& sheet, bool headerRow = true);
    // Data rows as tab-separated Windows-1254 lines, written or read back. A file written over
    // keeps its old content unless the new one is written whole.
    [[nodiscard]] bool tabFile(const QString& file, bool write);
    // The failure's text, naming the file; for a failed write its number tells the cause as the
    // storage errors do (61 a full disk, 70 no right to write, 75 any other), 0 for none of them.
    QString lastError() const { return m_lastError; }
    int lastErrorNumber() const { return m_lastErrorNumber; }
    // The failure as an error carrying the file it was of, whole (none when no file failed: a
    // sheet's name refused), for the report that tells it by its cause.
    PlatformError lastFailure() const { return {m_lastErrorNumber, m_lastError, m_lastErrorFile}; }

    // Called by the view when the user finishes editing a cell: stores and emits changed.
    void userEdit(int r, int c, const QString& text);

signals:
    // What the user did, as the view reports it.
    void changed(int c, int r);
    void clicked(int c, int r);
    void dblClicked(int c, int r);
    void rightClicked(int c, int r);
    void keyDown(int& key, int shift);
    void keyPress(int& ch);
    void keyUp(int key, int shift);
    void editModeChanged(int c, int r, int mode, bool changedFlag);
    void comboClosed(int c, int r, bool selChanged);
    void editTextChanged(int c, int r);
    void leftCell(int c, int r, int newC, int newR);

    // For the view: cells whose content or look changed, and changes of shape.
    void cellsUpdated(int r1, int c1, int r2, int c2);
    // Before rows are added, removed or reordered, while every row still holds its own cells: an
    // open edit is stored into the row it was typed in.
    void rowsAboutToChange();
    void reshaped();
    void activeCellMoved(int r, int c);
    void editModeRequested(bool on);
    void operationModeSet(int mode);
    void columnsChanged();

private:
    // The cells and their looks. Rows are reached through an order of their own, so that a sort
    // or a new row moves no cell; a row's cells lie side by side in blocks of many rows.
    struct Cells;

    bool inside(int r, int c) const { return r >= 0 && r <= maxRows() && c >= 0 && c <= maxCols(); }
    [[noreturn]] static void outside(int r, int c);
    void checkWrite(int r, int c) const;
    // The cell's own type, else its column's (without the cell's own items).
    const CellType& typeOf(int r, int c) const;
    template <typename F> void forRows(int r, int c, F&& apply);
    void store(int r, int c, const QString& value);
    void storeNumber(int r, int c, double value);
    void touch(int r1, int c1, int r2, int c2);
    void touchAll();

    std::unique_ptr<Cells> d;
    int m_activeRow = 1, m_activeCol = 1;
    bool m_editMode = false;
    int m_operationMode = 0;
    bool m_redraw = true;
    bool m_pendingRedraw = false;
    QString m_lastError;
    int m_lastErrorNumber = 0;
    QString m_lastErrorFile;
};
