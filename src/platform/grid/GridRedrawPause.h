#pragma once

#include "platform/grid/GridTable.h"

// Holds a grid's redraw off while it lives, so that a long run of writes reaches the views once,
// at the end, instead of cell by cell; the grid's own setting comes back afterwards.
class GridRedrawPause {
public:
    explicit GridRedrawPause(GridTable& table) : m_table(table), m_was(table.redraw()) { table.setRedraw(false); }
    ~GridRedrawPause() { m_table.setRedraw(m_was); }
    GridRedrawPause(const GridRedrawPause&) = delete;
    GridRedrawPause& operator=(const GridRedrawPause&) = delete;

private:
    GridTable& m_table;
    bool m_was;
};
