#include "platform/grid/GridView.h"

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridNumberBoxes.h"
#include "platform/grid/GridTable.h"

#include "platform/dialogs/MessageBoxService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Beeps and gives true when the editor's text cannot be stored as it stands: a number box does
// not take a number outside its cell's range, nor one still unfinished ("-", "1e").
bool refusesItsText(const QWidget* editor)
{
    const auto* whole = dynamic_cast<const GridIntegerBox*>(editor);
    const auto* decimal = dynamic_cast<const GridDecimalBox*>(editor);
    if ((!whole || whole->takesItsText()) && (!decimal || decimal->takesItsText()))
        return false;
    MessageBoxService::instance().beep(1);
    return true;
}

// Keys that end an edit from an open editor: they store it, except Esc.
bool endsTheEdit(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        return false;
    }
}

} // namespace

GridView::GridView(GridTable* table, QWidget* parent)
    : QTableView(parent), m_table(table), m_model(new GridModel(table, this))
{
    setModel(m_model);
    setItemDelegate(new GridDelegate(table, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    connect(horizontalHeader(), &QHeaderView::sectionClicked, m_table,
            [this](int section) { emit m_table->clicked(section + 1, 0); });
    connect(this, &QAbstractItemView::clicked, m_table, [this](const QModelIndex& index) {
        emit m_table->clicked(GridModel::gridCol(index), GridModel::gridRow(index));
    });
    connect(this, &QAbstractItemView::doubleClicked, m_table, [this](const QModelIndex& index) {
        emit m_table->dblClicked(GridModel::gridCol(index), GridModel::gridRow(index));
    });
    // The reset would drop the editor behind the grid's back: its edit mode left on, its text lost
    // and the focus handed on with a Tab that moves the cell.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, &GridView::storeAndCloseEditor);
    // By the reset the rows have changed already: the edit would land in whichever row then has
    // the edited row's number, or over the row after a deleted one.
    connect(m_table, &GridTable::rowsAboutToChange, this, &GridView::storeAndCloseEditor);
    connect(m_table, &GridTable::columnsChanged, this, &GridView::applyColumns);
    connect(m_table, &GridTable::reshaped, this, [this] {
        applyColumns();
        showActiveCell();
    });
    connect(m_table, &GridTable::activeCellMoved, this, &GridView::showActiveCell);
    connect(m_table, &GridTable::editModeRequested, this, &GridView::followEditMode);
    connect(m_table, &GridTable::operationModeSet, this, [this](int mode) {
        setSelectionBehavior(mode == 2 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    });
    applyColumns();
}

void GridView::applyColumns()
{
    const int charWidth = fontMetrics().averageCharWidth();
    for (int c = 1; c <= m_table->maxCols(); ++c) {
        setColumnHidden(c - 1, m_table->isColHidden(c));
        if (!m_table->isColHidden(c))
            setColumnWidth(c - 1, static_cast<int>(m_table->colWidth(c) * charWidth) + 6);
    }
}

void GridView::showActiveCell()
{
    if (m_following)
        return;
    const QModelIndex index = m_model->cell(m_table->activeRow(), m_table->activeCol());
    if (!index.isValid())
        return;
    m_following = true;
    setCurrentIndex(index);
    scrollTo(index);
    m_following = false;
}

void GridView::followEditMode(bool on)
{
    if (m_following)
        return;
    m_following = true;
    if (on && state() != EditingState)
        edit(currentIndex());
    else if (!on)
        storeAndCloseEditor();
    m_following = false;
}

void GridView::storeAndCloseEditor()
{
    if (QWidget* editor = indexWidget(m_editing)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (previous.isValid() && current.isValid())
        emit m_table->leftCell(GridModel::gridCol(previous), GridModel::gridRow(previous),
                               GridModel::gridCol(current), GridModel::gridRow(current));
    if (current.isValid() && !m_following) {
        m_following = true;
        m_table->setActiveCell(GridModel::gridRow(current), GridModel::gridCol(current));
        m_following = false;
    }
}

bool GridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool wasEditing = state() == EditingState;
    if (!QTableView::edit(index, trigger, event))
        return false;
    if (!wasEditing && state() == EditingState) {
        const int r = GridModel::gridRow(index), c = GridModel::gridCol(index);
        m_editing = index;
        m_valueAtEdit = m_table->cellValue(r, c);
        // Installed after the key that opened the editor was handed to it, which the grid has
        // already passed through keyPress.
        if (QWidget* editor = indexWidget(index))
            editor->installEventFilter(this);
        const bool was = m_following;
        m_following = true;
        m_table->setEditMode(true);
        m_following = was;
        emit m_table->editModeChanged(c, r, 1, false);
    }
    return true;
}

void GridView::commitData(QWidget* editor)
{
    // The delegate's own store and close for Enter comes after the key has been handled, when the
    // grid may have closed that editor already.
    if (editor == m_closedEditor)
        return;
    // An edit that has to end with a number the cell does not take (the focus gone elsewhere, the
    // rows changed) leaves the cell as it was; the spin box would store its last number in range.
    if (!refusesItsText(editor))
        QTableView::commitData(editor);
}

void GridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (editor == m_closedEditor)
        return;
    // Tab and Shift+Tab end the edit and move the active cell as they do at rest; the item view
    // would open the next cell's editor before this edit had ended.
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    if (next || previous)
        hint = QAbstractItemDelegate::NoHint;
    const QPersistentModelIndex index = m_editing;
    m_editing = QPersistentModelIndex();
    QTableView::closeEditor(editor, hint);
    m_closedEditor = editor;
    if (index.isValid()) {
        const int r = GridModel::gridRow(index), c = GridModel::gridCol(index);
        const bool was = m_following;
        m_following = true;
        m_table->setEditMode(false);
        m_following = was;
        emit m_table->editModeChanged(c, r, 0, m_table->cellValue(r, c) != m_valueAtEdit);
    }
    if (next || previous) {
        const QModelIndex to = moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
        if (to.isValid())
            setCurrentIndex(to);
    }
}

int GridView::shiftState(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0)
         | (modifiers & Qt::AltModifier ? 4 : 0);
}

int GridView::windowsKeyCode(int qtKey)
{
    static const QHash<int, int> codes = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},
        {Qt::Key_Shift, 16}, {Qt::Key_Control, 17}, {Qt::Key_Alt, 18}, {Qt::Key_Escape, 27},
        {Qt::Key_Space, 32}, {Qt::Key_PageUp, 33}, {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},
        {Qt::Key_Home, 36}, {Qt::Key_Left, 37}, {Qt::Key_Up, 38}, {Qt::Key_Right, 39},
        {Qt::Key_Down, 40}, {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46},
    };
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return 112 + (qtKey - Qt::Key_F1);
    return codes.value(qtKey, qtKey);
}

int GridView::typedChar(const QKeyEvent* event)
{
    int ch = event->text().at(0).unicode();
    emit m_table->keyPress(ch);
    return ch;
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    passKey(event);
}

bool GridView::passKey(QKeyEvent* event)
{
    int key = windowsKeyCode(event->key());
    emit m_table->keyDown(key, shiftState(event->modifiers()));
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    bool passed = false;
    if (key != 0 && event->text().isEmpty()) {
        QTableView::keyPressEvent(event);
        passed = true;
    } else if (key != 0) {
        const int original = event->text().at(0).unicode();
        const int ch = typedChar(event);
        if (ch == original) {
            QTableView::keyPressEvent(event);
        } else if (ch != 0) {
            QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(QChar(ch)));
            QTableView::keyPressEvent(&replaced);
        }
        passed = ch != 0;
    }
    // The item view leaves Enter to the window, whose default button would take it.
    if (enter)
        event->accept();
    return passed;
}

bool GridView::movesTheCell(const QWidget* editor, const QKeyEvent* key)
{
    // With or without Shift, Ctrl or Alt: a number box or a list steps its value with each of them,
    // but for Alt+Down, which opens a list.
    const auto* list = qobject_cast<const QComboBox*>(editor);
    switch (key->key()) {
    case Qt::Key_Down:
        return !(list && (key->modifiers() & Qt::AltModifier));
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: {
        // A text keeps these keys for its caret; a list has no caret and would step its choice.
        return list && !list->isEditable();
    }
    default:
        return false;
    }
}

bool GridView::eventFilter(QObject* object, QEvent* event)
{
    QWidget* editor = indexWidget(m_editing);
    if (!editor || object != editor)
        return QTableView::eventFilter(object, event);
    // The wheel scrolls the grid, as over any other cell; it never steps the number or the choice
    // being edited, which is stored first as it stands.
    if (event->type() == QEvent::Wheel) {
        if (refusesItsText(editor))
            return true;
        storeAndCloseEditor();
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (event->type() != QEvent::KeyPress || m_replacingKey)
        return QTableView::eventFilter(object, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // A number the cell does not take stays in its editor, as typed, until it is mended or the
    // edit is given up with Esc.
    if ((endsTheEdit(key) || movesTheCell(editor, key)) && refusesItsText(editor))
        return true;
    // Keys that move the active cell do so from an open editor too, storing the edit on the way
    // (a number box or a list would otherwise step its value with them).
    if (movesTheCell(editor, key)) {
        // At the grid's edge the active cell stays where it is; the edit is stored all the same,
        // unless a keyDown handler took the key.
        if (passKey(key) && indexWidget(m_editing) == editor)
            storeAndCloseEditor();
        return true;
    }
    // Enter stores the edit before the grid's key handlers see the key; the delegate then closes
    // the editor. (commitData would reinstall the delegate's filter while this key is being
    // filtered, so the delegate would not see it.)
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        itemDelegateForIndex(m_editing)->setModelData(editor, model(), m_editing);
        return QTableView::eventFilter(object, event);
    }
    if (key->text().isEmpty() || !key->text().at(0).isPrint())
        return QTableView::eventFilter(object, event);
    const int original = key->text().at(0).unicode();
    const int ch = typedChar(key);
    if (ch == original)
        return QTableView::eventFilter(object, event);
    if (ch != 0) {
        QKeyEvent replaced(key->type(), key->key(), key->modifiers(), QString(QChar(ch)));
        m_replacingKey = true;
        QCoreApplication::sendEvent(object, &replaced);
        m_replacingKey = false;
    }
    return true;
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    emit m_table->keyUp(windowsKeyCode(event->key()), shiftState(event->modifiers()));
    QTableView::keyReleaseEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // Below the last row (or in a grid without rows) the click names no row: row 0, and the
        // column under the mouse or 0, so that a window's menu can still offer a first row.
        const QPoint at = event->position().toPoint();
        const QModelIndex index = indexAt(at);
        // The grid takes the keys from here on, as after a left click: a row added from a menu
        // is typed into at once.
        setFocus(Qt::MouseFocusReason);
        if (index.isValid())
            emit m_table->rightClicked(GridModel::gridCol(index), GridModel::gridRow(index));
        else
            emit m_table->rightClicked(columnAt(at.x()) + 1, 0);
        return;
    }
    QTableView::mousePressEvent(event);
}
