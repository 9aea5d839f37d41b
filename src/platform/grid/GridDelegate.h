#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

class GridTable;

// A drop-down editor that tells when its list closes and whether the choice changed.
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
class GridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridDelegate(GridTable* table, QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    GridTable* m_table;
};
