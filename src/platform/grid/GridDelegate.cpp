#include "platform/grid/GridDelegate.h"

#include "platform/grid/GridModel.h"
#include "platform/grid/GridNumberBoxes.h"
#include "platform/grid/GridNumbers.h"
#include "platform/grid/GridTable.h"

#include "platform/input/TypingLimit.h"

#include <QAbstractItemView>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <limits>

void GridComboBox::showPopup()
{
    m_indexAtOpen = currentIndex();
    m_open = true;
    QComboBox::showPopup();
}

void GridComboBox::hidePopup()
{
    QComboBox::hidePopup();
    if (!m_open)
        return;
    m_open = false;
    // A choice made with the keyboard is applied only after the list has been hidden.
    QMetaObject::invokeMethod(this, [this] { emit popupClosed(currentIndex() != m_indexAtOpen); }, Qt::QueuedConnection);
}

GridDelegate::GridDelegate(GridTable* table, QObject* parent) : QStyledItemDelegate(parent), m_table(table)
{
}

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int r = GridModel::gridRow(index), c = GridModel::gridCol(index);
    const CellType type = m_table->cellType(r, c);
    switch (type.kind) {
    case CellType::Integer: {
        auto* box = new GridIntegerBox(parent);
        box->setRange(static_cast<int>(std::max<qint64>(type.minimum, std::numeric_limits<int>::min())),
                      static_cast<int>(std::min<qint64>(type.maximum, std::numeric_limits<int>::max())));
        connect(box, &QSpinBox::textChanged, m_table, [this, r, c] { emit m_table->editTextChanged(c, r); });
        return box;
    }
    case CellType::Float: {
        auto* box = new GridDecimalBox(parent);
        box->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        box->setDecimals(type.decimals);
        box->setRange(-1e15, 1e15);
        box->setGroupSeparatorShown(false);
        connect(box, &QDoubleSpinBox::textChanged, m_table, [this, r, c] { emit m_table->editTextChanged(c, r); });
        return box;
    }
    case CellType::ComboBox: {
        auto* box = new GridComboBox(parent);
        box->setObjectName(QStringLiteral("GridComboBox"));
        box->addItems(type.items);
        if (type.editable) {
            box->setEditable(true);
            box->setInsertPolicy(QComboBox::NoInsert);
            box->setCompleter(nullptr);
        }
        connect(box, &QComboBox::activated, this, [self = const_cast<GridDelegate*>(this), box] { self->choiceMade(box); });
        connect(box, &GridComboBox::popupClosed, m_table, [this, r, c](bool selChanged) {
            emit m_table->comboClosed(c, r, selChanged);
        });
        return box;
    }
    default: {
        auto* line = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!line)
            return nullptr;
        setTypingLimit(line, type.maxLength);
        connect(line, &QLineEdit::textEdited, m_table, [this, r, c] { emit m_table->editTextChanged(c, r); });
        return line;
    }
    }
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString value = m_table->cellValue(GridModel::gridRow(index), GridModel::gridCol(index));
    if (auto* box = dynamic_cast<GridIntegerBox*>(editor))
        box->setCellValue(value);
    else if (auto* box = dynamic_cast<GridDecimalBox*>(editor))
        box->setCellValue(value);
    else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->setCurrentIndex(box->findText(value));
        // A typed key replaces the text, as in a line cell.
        if (box->isEditable()) {
            box->setEditText(value);
            box->lineEdit()->selectAll();
        }
    } else
        QStyledItemDelegate::setEditorData(editor, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    // A number box the user has not changed stores nothing: its cell keeps the value it showed,
    // also one outside the box's range.
    if (auto* box = dynamic_cast<GridIntegerBox*>(editor)) {
        if (box->isChanged())
            model->setData(index, box->isBlank() ? QString() : QString::number(box->value()), Qt::EditRole);
    } else if (auto* box = dynamic_cast<GridDecimalBox*>(editor)) {
        if (box->isChanged())
            model->setData(index, box->isBlank() ? QString() : gridnum::invariant(box->value()), Qt::EditRole);
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // A value that is not in the list stays until an item is chosen: a key matching no item
        // leaves the list without a choice, which must not empty the cell.
        if (box->isEditable() || box->currentIndex() >= 0)
            model->setData(index, box->currentText(), Qt::EditRole);
    } else
        QStyledItemDelegate::setModelData(editor, model, index);
}

void GridDelegate::choiceMade(QWidget* editor)
{
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}
