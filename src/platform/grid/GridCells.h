#pragma once

#include "platform/grid/GridTable.h"

#include <QHash>
#include <memory>
#include <vector>

// A grid's cells. A data row lives in a slot; the grid's rows reach their slots through `order`,
// so that sorting rows reorders numbers only. The cells of a slot lie side by side in blocks of
// many slots: a new row allocates nothing of its own. Column 0 (a row's own header) is kept by
// the row's place instead, as it stays in place when rows are sorted. Colours are kept per
// column, and only for the columns that have any; the other looks of a cell, which few cells
// carry, by cell.
struct GridTable::Cells {
    struct Look {
        std::optional<CellType> type;
        std::optional<bool> locked;
        QStringList items;
    };
    struct Column {
        CellType type;
        bool locked = false;
        bool hidden = false;
        double width = 9;
    };
    using Colours = std::vector<std::vector<QColor>>;   // by column, then place

    static constexpr int BlockSlots = 256;

    Cells();

    int width() const { return int(columns.size()); }
    int rows() const { return int(order.size()) - 1; }
    // Where the cell (r, c) is kept.
    int place(int r, int c) const { return c == 0 ? r : order[size_t(r)]; }

    QString& value(int place, int c) { return blocks[size_t(place / BlockSlots)][size_t(place % BlockSlots) * size_t(width()) + size_t(c)]; }
    const QString& value(int place, int c) const { return const_cast<Cells*>(this)->value(place, c); }
    const Look* look(int place, int c) const;
    Look& ownLook(int place, int c) { return looks[key(place, c)]; }
    // Every look of column c.
    template <typename F> void forColumnLooks(int c, F&& apply)
    {
        for (auto it = looks.begin(); it != looks.end(); ++it)
            if (int(it.key() & 0xFFFFFFFFu) == c)
                apply(*it);
    }
    static QColor colour(const Colours& by, int place, int c);
    void setColour(Colours& by, int place, int c, const QColor& color);

    // Row counts and column counts; the new cells are empty.
    void setRows(int count);
    void setWidth(int count);
    void insertRow(int r);
    void deleteRow(int r);
    // Rows first..first + n - 1 in the order given (indexes from 0 into that range).
    void permute(int first, const std::vector<int>& by);
    // The same for the cells of the columns firstCol..lastCol only, with the rows' colour and bold.
    void permuteColumns(int first, const std::vector<int>& by, int firstCol, int lastCol);

    std::vector<Column> columns;
    std::vector<int> order;             // row -> slot; row 0 (the column headers) is slot 0
    std::vector<QColor> rowBack;        // by slot
    std::vector<char> bold;             // by slot

    Colours back, fore;

private:
    static quint64 key(int place, int c) { return (quint64(quint32(place)) << 32) | quint32(c); }
    int newSlot();
    // Empties a slot's cells (column 0 aside) and looks, and keeps it for the next new row.
    void freeSlot(int slot);
    void clearHeader(int r);
    void moveHeader(int from, int to);
    template <typename F> void removeLooks(F&& which);

    std::vector<std::unique_ptr<QString[]>> blocks;
    int m_slotCount = 1;
    std::vector<int> freeSlots;
    QHash<quint64, Look> looks;

    friend class GridTable;
};
