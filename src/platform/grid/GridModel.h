#pragma once

#include <QAbstractTableModel>

class GridTable;

// Shows a GridTable's data rows and columns to a view: model row i is grid row i + 1.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(GridTable* table, QObject* parent = nullptr);

    GridTable* table() const { return m_table; }
    static int gridRow(const QModelIndex& index) { return index.row() + 1; }
    static int gridCol(const QModelIndex& index) { return index.column() + 1; }
    QModelIndex cell(int r, int c) const { return index(r - 1, c - 1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    void cellsUpdated(int r1, int c1, int r2, int c2);

    GridTable* m_table;
};
