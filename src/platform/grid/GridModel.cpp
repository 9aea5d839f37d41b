#include "platform/grid/GridModel.h"

#include "platform/grid/GridTable.h"

#include <QFont>

GridModel::GridModel(GridTable* table, QObject* parent) : QAbstractTableModel(parent), m_table(table)
{
    connect(table, &GridTable::cellsUpdated, this, &GridModel::cellsUpdated);
    connect(table, &GridTable::reshaped, this, [this] {
        beginResetModel();
        endResetModel();
    });
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table->maxRows();
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table->maxCols();
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int r = gridRow(index), c = gridCol(index);
    const bool checkBox = m_table->cellType(r, c).kind == CellType::CheckBox;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return checkBox ? QVariant() : QVariant(m_table->cellText(r, c));
    case Qt::CheckStateRole:
        return checkBox ? QVariant(m_table->cellText(r, c) == QLatin1String("1") ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::BackgroundRole: {
        const QColor color = m_table->backColor(r, c);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::ForegroundRole: {
        const QColor color = m_table->foreColor(r, c);
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole:
        if (m_table->isRowBold(r)) {
            QFont font;
            font.setBold(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_table->cellText(0, section + 1);
    const QString own = m_table->cellText(section + 1, 0);
    return own.isEmpty() ? QString::number(section + 1) : own;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const int r = gridRow(index), c = gridCol(index);
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (m_table->isLocked(r, c))
        return f;
    return f | (m_table->cellType(r, c).kind == CellType::CheckBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    const int r = gridRow(index), c = gridCol(index);
    if (role == Qt::CheckStateRole)
        m_table->userEdit(r, c, value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"));
    else if (role == Qt::EditRole)
        m_table->userEdit(r, c, value.toString());
    else
        return false;
    return true;
}

void GridModel::cellsUpdated(int r1, int c1, int r2, int c2)
{
    if (r1 == 0)
        emit headerDataChanged(Qt::Horizontal, std::max(0, c1 - 1), std::max(0, c2 - 1));
    r1 = std::max(1, r1);
    c1 = std::max(1, c1);
    if (r1 <= r2 && c1 <= c2 && r2 <= rowCount() && c2 <= columnCount())
        emit dataChanged(cell(r1, c1), cell(r2, c2));
}
