#pragma once

#include <QPoint>
#include <QPointer>
#include <QTableView>

class GridTable;
class GridModel;

// Shows one GridTable and reports what the user does as the table's signals: clicks with
// row 0 for a header, key events with Windows key codes, edit start and end, leaving a cell.
// The table's active cell, edit mode, row mode and column look are kept in step.
// Characters typed into an open editor pass the keyPress signal as those typed into the grid
// do. Up, Down, Page Up and Page Down, with or without a modifier, store an open edit and move the
// active cell in every kind of cell (a list also gives Left, Right, Home and End to the grid, and
// keeps Alt+Down to open); no key or wheel steps a number or a list's choice. A typed number
// outside its cell's range is never stored as another number: the keys and the wheel leave it in
// its editor as typed, with a beep. Nor does the user leave it otherwise: a mouse press elsewhere in
// the grid's window (another cell, a button), a button's or menu's shortcut and the window's close
// are stopped with a message naming the cell, the editor keeping the typed text; an edit that can
// be stored is stored before any of them acts. Only Esc gives the typed number up; a change of
// rows ends the edit with the cell as it was. An open edit is stored into its own row before rows
// are added, removed or reordered. Enter stores an open edit before the keyDown handlers see it, and stays in the grid: it
// never reaches the window's default button. A table reshaped during an edit (a row added as
// Enter or Down leaves the last row) first stores and closes the edit.
class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(GridTable* table, QWidget* parent = nullptr);
    ~GridView() override;

    using QTableView::edit;
    GridTable* table() const { return m_table; }
    // Windows key code of a Qt key (VK_RETURN 13, VK_HOME 36, VK_OEM_MINUS 189 for "-", VK_OEM_4 219
    // for "{", ...): every ASCII sign by the key that types it; letters, digits and others stay as Qt
    // gives them.
    static int windowsKeyCode(int qtKey);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void commitData(QWidget* editor) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void applyColumns();
    void showActiveCell();
    // Shows the active cell after the table changed shape (its model reset).
    void showActiveCellAgain();
    void followEditMode(bool on);
    void storeAndCloseEditor();
    // Watches the grid's window while an editor is open: false lets the event go on, true stops it.
    bool guardsTheEdit(QObject* object, QEvent* event);
    // Tells the user why the editor's text cannot be stored and gives the editor the focus again.
    void refuseToLeave(QWidget* editor);
    static int shiftState(Qt::KeyboardModifiers modifiers);
    // Whether the key, pressed in the open editor, moves the active cell instead of acting inside it.
    static bool movesTheCell(const QWidget* editor, const QKeyEvent* key);
    // The key through the keyDown (and for a character keyPress) handlers to the item view: false
    // when a handler swallowed it.
    bool passKey(QKeyEvent* event);
    // Passes a typed character through the keyPress handlers: 0 when they swallow it.
    int typedChar(const QKeyEvent* event);

    GridTable* m_table;
    GridModel* m_model;
    bool m_following = false;
    QPoint m_shownBeforeReset; // column, row of the view's current cell before a reset; null for none
    QString m_valueAtEdit;
    QPersistentModelIndex m_editing;
    QPointer<QWidget> m_closedEditor;
    bool m_replacingKey = false;
    QObject* m_guard;             // the application's event filter while an editor is open
    bool m_pressStopped = false;  // its release goes nowhere either
};
