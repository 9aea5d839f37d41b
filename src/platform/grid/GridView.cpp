#include "platform/grid/GridView.h"

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridHeader.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/GridNumberBoxes.h"
#include "platform/grid/GridNumbers.h"
#include "platform/grid/GridTable.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/regional/Regional.h"

#include <QComboBox>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <functional>

namespace {

// Whether the editor's text can be stored as it stands: a number box does not take a number outside
// its cell's range, a fraction in a whole-number cell, nor a number still unfinished ("-", "1e").
bool takesItsText(const QWidget* editor)
{
    if (const auto* whole = dynamic_cast<const GridIntegerBox*>(editor))
        return whole->takesItsText();
    if (const auto* decimal = dynamic_cast<const GridDecimalBox*>(editor))
        return decimal->takesItsText();
    return true;
}

// Beeps and gives true when the editor's text cannot be stored as it stands.
bool refusesItsText(const QWidget* editor)
{
    if (takesItsText(editor))
        return false;
    MessageBoxService::instance().beep(1);
    return true;
}

// Hands the events of the whole application to the grid while one of its cells is edited.
class EditGuard : public QObject {
public:
    explicit EditGuard(std::function<bool(QObject*, QEvent*)> guard, QObject* parent)
        : QObject(parent), m_guard(std::move(guard)) {}
    bool eventFilter(QObject* object, QEvent* event) override { return m_guard(object, event); }

private:
    std::function<bool(QObject*, QEvent*)> m_guard;
};

// The widget an event acts in: the widget itself, or the widget a shortcut's action belongs to.
QWidget* actingWidget(QObject* object)
{
    for (; object; object = object->parent())
        if (auto* widget = qobject_cast<QWidget*>(object))
            return widget;
    return nullptr;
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
    : QTableView(parent), m_table(table), m_model(new GridModel(table, this)),
      m_guard(new EditGuard([this](QObject* object, QEvent* event) { return guardsTheEdit(object, event); }, this))
{
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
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
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex shown = currentIndex();
        m_shownBeforeReset = shown.isValid() ? QPoint(GridModel::gridCol(shown), GridModel::gridRow(shown)) : QPoint();
    });
    connect(m_table, &GridTable::reshaped, this, [this] {
        applyColumns();
        showActiveCellAgain();
    });
    connect(m_table, &GridTable::activeCellMoved, this, &GridView::showActiveCell);
    connect(m_table, &GridTable::editModeRequested, this, &GridView::followEditMode);
    connect(m_table, &GridTable::operationModeSet, this, [this](int mode) {
        setSelectionBehavior(mode == 2 ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    });
    applyColumns();
}

GridView::~GridView()
{
    // A grid closed with its editor open: the window's own close, sent while the widget is
    // destroyed, must no longer reach the guard of a view that is gone.
    qApp->removeEventFilter(m_guard);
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

void GridView::showActiveCellAgain()
{
    const QModelIndex index = m_model->cell(m_table->activeRow(), m_table->activeCol());
    if (m_following || !index.isValid() ||
        QPoint(GridModel::gridCol(index), GridModel::gridRow(index)) != m_shownBeforeReset) {
        showActiveCell();
        return;
    }
    // The cell the view showed before its table changed shape: taken back without the layout of
    // every row that following a moved cell forces, which a table written row by row would pay
    // for each row. The view is laid out and painted once, when events next run.
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->setCurrentIndex(index, selectionCommand(index));
    viewport()->update();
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
        qApp->installEventFilter(m_guard);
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
    // A window that goes away without a close (destroyed with its editor open) takes the editor's
    // focus with it: by then the window's own handlers are gone, and nothing could save the edit.
    // A close stores the edit before the window hides (guardsTheEdit).
    if (window()->isHidden() || !window()->isVisible())
        return;
    // An edit that has to end with a number the cell does not take (the rows changed) leaves the
    // cell as it was; the spin box would store its last number in range.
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
    qApp->removeEventFilter(m_guard);
    m_pressStopped = false;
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
        // A character goes by the key that types it on a US keyboard, never by its Qt code, which
        // may be another key's Windows code ("-" is Insert's 45, "." Delete's 46, "(" Down's 40,
        // "{" F12's 123, "[" the Windows key's 91).
        {Qt::Key_Exclam, 49}, {Qt::Key_QuoteDbl, 222}, {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
        {Qt::Key_Percent, 53}, {Qt::Key_Ampersand, 55}, {Qt::Key_Apostrophe, 222}, {Qt::Key_ParenLeft, 57},
        {Qt::Key_ParenRight, 48}, {Qt::Key_Asterisk, 56}, {Qt::Key_Plus, 187}, {Qt::Key_Comma, 188},
        {Qt::Key_Minus, 189}, {Qt::Key_Period, 190}, {Qt::Key_Slash, 191}, {Qt::Key_Colon, 186},
        {Qt::Key_Semicolon, 186}, {Qt::Key_Less, 188}, {Qt::Key_Equal, 187}, {Qt::Key_Greater, 190},
        {Qt::Key_Question, 191}, {Qt::Key_At, 50}, {Qt::Key_BracketLeft, 219}, {Qt::Key_Backslash, 220},
        {Qt::Key_BracketRight, 221}, {Qt::Key_AsciiCircum, 54}, {Qt::Key_Underscore, 189},
        {Qt::Key_QuoteLeft, 192}, {Qt::Key_BraceLeft, 219}, {Qt::Key_Bar, 220}, {Qt::Key_BraceRight, 221},
        {Qt::Key_AsciiTilde, 192},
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
    // The focus gone elsewhere (a click, a message box) does not end an edit that cannot be stored:
    // the item view would close the editor and the spin box take back its last number in range.
    if (event->type() == QEvent::FocusOut && !takesItsText(editor))
        return true;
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

bool GridView::guardsTheEdit(QObject* object, QEvent* event)
{
    QWidget* editor = indexWidget(m_editing);
    if (!editor)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonRelease && m_pressStopped) {
        // The release of a stopped press would act on its own (a check box cell ticks on release).
        // A modal box raised by the press blocks the window, whose release is then dropped: the
        // next release comes from the box's button, which must close it.
        m_pressStopped = false;
        const QWidget* widget = actingWidget(object);
        return widget && widget->window() == window();
    }
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::Shortcut && type != QEvent::Close)
        return false;
    QWidget* widget = actingWidget(object);
    // Another window (a list's drop-down, a message box) goes its own way; inside the editor the
    // user goes on editing; only the window itself is closed.
    if (!widget || widget->window() != window() || widget == editor || editor->isAncestorOf(widget)
        || (type == QEvent::Close && widget != window()))
        return false;
    if (takesItsText(editor)) {
        // The click, the button or the close acts on the value as typed.
        storeAndCloseEditor();
        return false;
    }
    // A stopped press is taken here, so that it goes on to no parent; a close refused is ignored,
    // so that the window stays.
    event->setAccepted(type != QEvent::Close);
    m_pressStopped = press;
    refuseToLeave(editor);
    return true;
}

void GridView::refuseToLeave(QWidget* editor)
{
    const int r = GridModel::gridRow(m_editing), c = GridModel::gridCol(m_editing);
    const QString header = m_table->cellText(0, c).trimmed();
    const QString cell = QStringLiteral("%1. satır, %2: ")
                             .arg(r)
                             .arg(header.isEmpty() ? QStringLiteral("%1. sütun").arg(c) : header + QStringLiteral(" sütunu"));
    // A text that is no number is told as such; only a number gets the range it must lie in.
    QString rule;
    if (const auto* whole = dynamic_cast<const GridIntegerBox*>(editor))
        rule = !Regional::parseWholeNumber(whole->text())
                   ? QStringLiteral("Girdiğiniz metin bir tam sayı değil.")
                   : QStringLiteral("Girdiğiniz sayı %1 ile %2 arasında bir tam sayı olmalıdır.").arg(whole->minimum()).arg(whole->maximum());
    else if (const auto* decimal = dynamic_cast<const GridDecimalBox*>(editor))
        rule = !Regional::parseDecimal(decimal->text())
                   ? QStringLiteral("Girdiğiniz metin bir sayı değil.")
                   : QStringLiteral("Girdiğiniz sayı %1 ile %2 arasında olmalıdır.")
                         .arg(gridnum::invariant(decimal->minimum()), gridnum::invariant(decimal->maximum()));
    showBox(window(), cell + rule, QStringLiteral("Dikkat"), Icon::Exclamation);
    editor->setFocus(Qt::OtherFocusReason);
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
