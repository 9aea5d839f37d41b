#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

class TstGridView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void headerClickIsRowZero();
    void headersFollowTheirTextsAndFont();
    void editingACellEmitsChange();
    void editModeFromTheTable();
    void comboClosedTellsSelectionChange();
    void activeCellFollowsBothWays();
    void keyDownCanSwallowTheKey();
    void aTypedCharacterIsNoNamedKey_data();
    void aTypedCharacterIsNoNamedKey();
    void aTypedChoiceIsStoredBeforeTheKeyIsReleased();
    void arrowsInAnOpenListMoveTheCell();
    void aKeyMatchingNoItemKeepsTheValue();
    void keyPressFiltersWhatIsTypedIntoAnEditor();
    void enterStaysInTheGrid();
    void aRowAddedOnEnterKeepsTheCellAndClosesTheEditor();

    void aRightClickBelowTheRowsNamesNoRow();
    void anEditIsStoredInItsRowBeforeTheRowsChange_data();
    void anEditIsStoredInItsRowBeforeTheRowsChange();
    void aWindowDestroyedWithItsEditorOpenStoresNothing();

private:
    // The window made active and the cell clicked, as the user goes to it.
    void clickCell(int r, int c)
    {
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(r - 1, c - 1)).center());
        QCOMPARE(table->activeRow(), r);
        QCOMPARE(table->activeCol(), c);
    }

    GridTable* table = nullptr;
    GridView* view = nullptr;
};

void TstGridView::init()
{
    table = new GridTable;
    GridDesign d;
    d.maxRows = 3;
    d.columns = {{QStringLiteral("Ad"), 10, false, CellType::text(4)},
                 {QStringLiteral("Gizli"), 5, true, CellType::text()},
                 {QStringLiteral("Şık"), 6, false, CellType::comboBox({QStringLiteral("A"), QStringLiteral("B")})}};
    table->applyDesign(d);
    view = new GridView(table);
    view->resize(500, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
}

void TstGridView::cleanup()
{
    delete view;
    delete table;
}

void TstGridView::headerClickIsRowZero()
{
    QVERIFY(view->isColumnHidden(1));
    QSignalSpy clicked(table, &GridTable::clicked);
    QHeaderView* header = view->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 4, 4));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first(), (QVariantList{3, 0}));
}

// The headers are sized by what they show: a taller text, a larger font and longer row numbers
// each size them again, and a reset of the rows keeps every column's width.
void TstGridView::headersFollowTheirTextsAndFont()
{
    QHeaderView* ust = view->horizontalHeader();
    QHeaderView* yan = view->verticalHeader();
    const auto yerlesti = [] { QCoreApplication::processEvents(); };
    yerlesti();
    const int yukseklik = ust->height();
    const QList<int> genislikler{view->columnWidth(0), view->columnWidth(2)};
    table->setHeaderText(1, QStringLiteral("Adı\nSoyadı"));
    yerlesti();
    QVERIFY2(ust->height() > yukseklik, qPrintable(QStringLiteral("%1 <= %2").arg(ust->height()).arg(yukseklik)));
    table->setHeaderText(1, QStringLiteral("Ad"));
    yerlesti();
    QCOMPARE(ust->height(), yukseklik);

    const int numaraGenisligi = yan->width();
    table->setMaxRows(100000);
    yerlesti();
    QVERIFY2(yan->width() > numaraGenisligi, qPrintable(QStringLiteral("%1 <= %2").arg(yan->width()).arg(numaraGenisligi)));
    QCOMPARE((QList<int>{view->columnWidth(0), view->columnWidth(2)}), genislikler);

    QFont buyuk = ust->font();
    buyuk.setPointSizeF(buyuk.pointSizeF() * 2);
    ust->setFont(buyuk);
    yerlesti();
    QVERIFY2(ust->height() > yukseklik, qPrintable(QStringLiteral("%1 <= %2").arg(ust->height()).arg(yukseklik)));
}

void TstGridView::editingACellEmitsChange()
{
    QSignalSpy changed(table, &GridTable::changed);
    QSignalSpy editMode(table, &GridTable::editModeChanged);
    QSignalSpy editText(table, &GridTable::editTextChanged);
    clickCell(2, 1);
    QTest::keyClick(view->windowHandle(), Qt::Key_F2);
    QVERIFY(table->editMode());
    auto* line = view->findChild<QLineEdit*>();
    QVERIFY(line);
    QCOMPARE(QApplication::focusWidget(), line);
    for (char ch : QByteArrayLiteral("Ahmetcan"))
        QTest::keyClick(view->windowHandle(), ch);
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);
    // Stored as Enter is pressed; the editor closes once the key has been handled.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(table->cellText(2, 1), QStringLiteral("Ahme"));
    QCOMPARE(changed.first(), (QVariantList{1, 2}));
    QCOMPARE(editText.count(), 4);
    QTRY_COMPARE(editMode.count(), 2);
    QCOMPARE(editMode.at(0), (QVariantList{1, 2, 1, false}));
    QCOMPARE(editMode.at(1), (QVariantList{1, 2, 0, true}));
    QVERIFY(!table->editMode());
}

void TstGridView::editModeFromTheTable()
{
    table->setActiveCell(3, 1);
    table->setEditMode(true);
    auto* line = qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(2, 0)));
    QVERIFY(line);
    QTest::keyClicks(line, QStringLiteral("xy"));
    table->setEditMode(false);
    QCOMPARE(table->cellText(3, 1), QStringLiteral("xy"));
    QTRY_VERIFY(!view->indexWidget(view->model()->index(2, 0)));
}

void TstGridView::comboClosedTellsSelectionChange()
{
    QSignalSpy closed(table, &GridTable::comboClosed);
    table->setCellText(1, 3, QStringLiteral("A"));
    clickCell(1, 3);

    QTest::keyClick(view->windowHandle(), Qt::Key_F2);
    QPointer<GridComboBox> combo = view->findChild<GridComboBox*>();
    QVERIFY(combo);
    QTest::keyClick(view->windowHandle(), Qt::Key_Down, Qt::AltModifier);
    QVERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Down);
    QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Return);
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(closed.at(0), (QVariantList{3, 1, true}));
    QTRY_COMPARE(table->cellText(1, 3), QStringLiteral("B"));
    QTRY_VERIFY(combo.isNull());

    QTest::keyClick(view->windowHandle(), Qt::Key_F2);
    combo = view->findChild<GridComboBox*>();
    QVERIFY(combo);
    QTest::keyClick(view->windowHandle(), Qt::Key_F4);
    QVERIFY(combo->view()->isVisible());
    QTest::keyClick(combo->view()->window()->windowHandle(), Qt::Key_Escape);
    QTRY_COMPARE(closed.count(), 2);
    QCOMPARE(closed.at(1), (QVariantList{3, 1, false}));
    QCOMPARE(table->cellText(1, 3), QStringLiteral("B"));
}

void TstGridView::activeCellFollowsBothWays()
{
    QSignalSpy left(table, &GridTable::leftCell);
    table->setActiveCell(3, 3);
    QCOMPARE(view->currentIndex(), view->model()->index(2, 2));
    QCOMPARE(left.count(), 1);
    QTest::keyClick(view, Qt::Key_Up);
    QCOMPARE(table->activeRow(), 2);
    QCOMPARE(table->activeCol(), 3);
    QCOMPARE(left.last(), (QVariantList{3, 3, 3, 2}));
    table->setOperationMode(2);
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
}

void TstGridView::keyDownCanSwallowTheKey()
{
    table->setActiveCell(1, 1);
    QList<int> seen;
    connect(table, &GridTable::keyDown, this, [&](int& key, int) {
        seen.append(key);
        if (key == 40)
            key = 0;
    });
    QTest::keyClick(view, Qt::Key_Down);
    QCOMPARE(table->activeRow(), 1);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(seen, (QList<int>{40, 36}));
}

// Every printable character typed into the grid reaches the keyDown handlers with a code that no
// named key (F1 to F12, the arrows, Insert, Delete, Enter, ...) has: a handler waiting for F12 or
// Delete never acts on a typed "{" or ".".
void TstGridView::aTypedCharacterIsNoNamedKey_data()
{
    QTest::addColumn<char>("harf");
    for (char c = 0x21; c < 0x7f; ++c)
        QTest::addRow("%c", c) << c;
}

void TstGridView::aTypedCharacterIsNoNamedKey()
{
    QFETCH(char, harf);
    QSet<int> named;
    for (int qtKey = Qt::Key_Escape; qtKey <= Qt::Key_F35; ++qtKey)
        named.insert(GridView::windowsKeyCode(qtKey));
    clickCell(1, 1);
    QList<int> seen;
    connect(table, &GridTable::keyDown, this, [&](int& key, int) { seen.append(key); });
    QTest::keyClick(QApplication::focusWidget(), harf);
    QCOMPARE(seen.size(), 1);
    QVERIFY2(!named.contains(seen.first()), qPrintable(QStringLiteral("code %1").arg(seen.first())));
}

void TstGridView::aTypedChoiceIsStoredBeforeTheKeyIsReleased()
{
    QSignalSpy changed(table, &GridTable::changed);
    QList<QString> atRelease;
    connect(table, &GridTable::keyUp, this, [&](int, int) { atRelease << table->cellText(2, 3); });
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    table->setActiveCell(2, 3);
    QTest::keyClick(view->windowHandle(), 'b');
    QCOMPARE(atRelease, QList<QString>{QStringLiteral("B")});
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first(), (QVariantList{3, 2}));
    QVERIFY(!table->editMode());
    QCOMPARE(QApplication::focusWidget(), view);
}

void TstGridView::arrowsInAnOpenListMoveTheCell()
{
    table->setCellText(1, 3, QStringLiteral("A"));
    clickCell(1, 3);
    QTest::keyClick(view->windowHandle(), Qt::Key_F2);
    QVERIFY(view->findChild<GridComboBox*>());
    QTest::keyClick(view->windowHandle(), Qt::Key_Down);
    QCOMPARE(table->activeRow(), 2);
    QCOMPARE(table->cellText(1, 3), QStringLiteral("A"));
}

// A value outside the list (read from a file) stays when a typed key chooses no item.
void TstGridView::aKeyMatchingNoItemKeepsTheValue()
{
    table->setCellText(1, 3, QStringLiteral("Q"));
    QSignalSpy changed(table, &GridTable::changed);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 2)).center());
    QCOMPARE(table->activeRow(), 1);
    QTest::keyClick(view->windowHandle(), 'q');
    QTest::keyClick(view->windowHandle(), Qt::Key_Down);
    QCOMPARE(table->activeRow(), 2);
    QCOMPARE(table->cellText(1, 3), QStringLiteral("Q"));
    QCOMPARE(changed.count(), 0);
}

void TstGridView::keyPressFiltersWhatIsTypedIntoAnEditor()
{
    connect(table, &GridTable::keyPress, this, [](int& ch) {
        if (ch == 'x')
            ch = 0;
        else if (ch == 'u')
            ch = 'U';
    });
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    table->setActiveCell(1, 1);
    for (char c : {'a', 'x', 'u', 'x'})
        QTest::keyClick(view->windowHandle(), c);
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);
    QCOMPARE(table->cellText(1, 1), QStringLiteral("aU"));
}

void TstGridView::enterStaysInTheGrid()
{
    QDialog dialog;
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    auto* grid = new GridView(table, &dialog);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(grid);
    layout->addWidget(ok);
    QSignalSpy pressed(ok, &QPushButton::clicked);
    QSignalSpy changed(table, &GridTable::changed);
    QList<QString> atEnter;
    connect(table, &GridTable::keyDown, this, [&](int& key, int) {
        if (key == 13)
            atEnter << table->cellText(1, 1);
    });
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    grid->setFocus();
    table->setActiveCell(1, 1);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Return);
    QTest::keyClick(dialog.windowHandle(), 'z');
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Enter);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(atEnter, (QList<QString>{QString(), QStringLiteral("z")}));
    QVERIFY(dialog.isVisible());
}

// A window adding a row as Enter ends the last row's edit: the editor closes through the grid, the
// focus stays on it and the cell keeps its place, so Down goes on to the new row.
void TstGridView::aRowAddedOnEnterKeepsTheCellAndClosesTheEditor()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));
    connect(table, &GridTable::keyDown, this, [this](int& key, int) {
        if (key == 13 && table->activeRow() == table->maxRows())
            table->setMaxRows(table->maxRows() + 1);
    });
    QSignalSpy editMode(table, &GridTable::editModeChanged);
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    table->setActiveCell(3, 1);
    QTest::keyClick(view->windowHandle(), 'a');
    QVERIFY(table->editMode());
    QTest::keyClick(view->windowHandle(), Qt::Key_Return);
    QCOMPARE(table->maxRows(), 4);
    QCOMPARE(table->cellText(3, 1), QStringLiteral("a"));
    QCOMPARE(QApplication::focusWidget(), view);
    QCOMPARE(table->activeRow(), 3);
    QCOMPARE(table->activeCol(), 1);
    QVERIFY(!table->editMode());
    QCOMPARE(editMode.count(), 2);
    QCOMPARE(editMode.at(1), (QVariantList{1, 3, 0, true}));
    QTest::keyClick(view->windowHandle(), Qt::Key_Down);
    QCOMPARE(table->activeRow(), 4);
    QCOMPARE(table->activeCol(), 1);
}

// Below the last row a right click names no cell: row 0, with the column under the mouse.
void TstGridView::aRightClickBelowTheRowsNamesNoRow()
{
    QSignalSpy right(table, &GridTable::rightClicked);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->visualRect(view->model()->index(2, 0)).center());
    const QRect cell = view->visualRect(view->model()->index(2, 2));
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(cell.center().x(), view->viewport()->height() - 3));
    table->setMaxRows(0);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, QPoint(view->viewport()->width() - 3, 5));
    QCOMPARE(right.count(), 3);
    QCOMPARE(right.at(0), (QVariantList{1, 3}));
    QCOMPARE(right.at(1), (QVariantList{3, 0}));
    QCOMPARE(right.at(2), (QVariantList{0, 0}));
}

// A window changes the rows from a key while a cell is being typed into: the typed text is stored
// into the row it was typed in, which then moves (or goes) with the change.
void TstGridView::anEditIsStoredInItsRowBeforeTheRowsChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("insert above") << "insert" << QStringList{"a", "", "yeni", "c"};
    QTest::newRow("delete the row") << "delete" << QStringList{"a", "c"};
    QTest::newRow("fewer rows") << "rows" << QStringList{"a"};
    QTest::newRow("more rows") << "more" << QStringList{"a", "yeni", "c", ""};
    QTest::newRow("sort descending") << "sort" << QStringList{"yeni", "c", "a"};
    QTest::newRow("permutation") << "permute" << QStringList{"c", "yeni", "a"};
}
void TstGridView::anEditIsStoredInItsRowBeforeTheRowsChange()
{
    QFETCH(QString, change);
    QFETCH(QStringList, names);
    for (int r = 1; r <= 3; ++r)
        table->setCellText(r, 1, QStringList{"a", "b", "c"}.at(r - 1));
    connect(table, &GridTable::keyDown, this, [&](int& key, int) {
        if (key != 116) // F5
            return;
        if (change == u"insert")
            table->insertRow(2);
        else if (change == u"delete")
            table->deleteRow(2);
        else if (change == u"rows")
            table->setMaxRows(1);
        else if (change == u"more")
            table->setMaxRows(4);
        else if (change == u"sort")
            table->sort(1, 3, {SortKey{1, 2}});
        else
            table->permuteRows({2, 1, 0});
    });
    clickCell(2, 1);
    for (char ch : QByteArrayLiteral("yeni"))
        QTest::keyClick(view->windowHandle(), ch);
    QVERIFY(table->editMode());
    QTest::keyClick(view->windowHandle(), Qt::Key_F5);
    QVERIFY(!table->editMode());
    QStringList shown;
    for (int r = 1; r <= table->maxRows(); ++r)
        shown << table->cellText(r, 1);
    QCOMPARE(shown, names);
}

QTEST_MAIN(TstGridView)
#include "tst_gridview.moc"

// A window destroyed with an edit open (no close, so no guard stored it) hides on its way out
// and takes the editor's focus: the edit must not reach the table then, whose change handlers
// belong to the window that is being destroyed.
void TstGridView::aWindowDestroyedWithItsEditorOpenStoresNothing()
{
    auto* pencere = new QDialog;
    auto* icindeki = new GridView(table, pencere);
    (new QVBoxLayout(pencere))->addWidget(icindeki);
    pencere->resize(500, 300);
    pencere->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere));
    pencere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere));
    QTest::mouseClick(icindeki->viewport(), Qt::LeftButton, {}, icindeki->visualRect(icindeki->model()->index(0, 0)).center());
    QTest::keyClick(pencere->windowHandle(), Qt::Key_F2);
    QVERIFY(table->editMode());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ab"));
    QSignalSpy changed(table, &GridTable::changed);
    delete pencere;
    QCOMPARE(changed.count(), 0);
    QCOMPARE(table->cellText(1, 1), QString());
}
