#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

class GridTable;

// A drop-down editor that tells when its list closes and whether the choice changed. The keys
// that move the grid's active cell go to the grid (GridView) while the list is closed; the list
// itself still opens with Alt+Down or F4.
class GridComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void showPopup() override;
    void hidePopup() override;

signals:
    void popupClosed(bool selectionChanged);

private:
    int m_indexAtOpen = -1;
    bool m_open = false;
};

// One editor per cell kind: a line with the text limit, a spin box within the integer
// bounds, a decimal box with the column's decimals, a drop-down list with the cell's items.
// A choice made in a drop-down list is stored at once and ends the edit, so a typed letter
// is in its cell before the key is released.
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridTable* table, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    void choiceMade(QWidget* editor);

    GridTable* m_table;
};
