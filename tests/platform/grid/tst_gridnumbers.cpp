#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QtTest>

// Numbers typed into number cells with the keys a user presses: what the cell stores and shows
// is the number the user typed, "." and "," alike being the decimal point of a decimal cell, and a
// dot grouping three digits in a whole-number cell.
class TstGridNumbers : public QObject {
    Q_OBJECT

    GridTable* table = nullptr;
    GridView* view = nullptr;

    void clickCell(int r, int c)
    {
        const QModelIndex i = view->model()->index(r - 1, c - 1);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(i).center());
    }
    void keys(const QString& text)
    {
        for (QChar ch : text)
            QTest::keyClick(view->windowHandle(), ch.toLatin1());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(view->windowHandle(), k, m); }

private slots:
    void init()
    {
        table = new GridTable;
        GridDesign d;
        d.maxRows = 2;
        d.columns = {{QStringLiteral("Ondalık"), 10, false, CellType::floating(3)},
                     {QStringLiteral("Tam"), 10, false, CellType::integer(0, 999999)},
                     {QStringLiteral("Metin"), 10, false, CellType::text()}};
        table->applyDesign(d);
        view = new GridView(table);
        view->resize(500, 200);
        view->show();
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view));
    }
    void cleanup()
    {
        delete view;
        delete table;
    }

    void aTypedNumberIsStoredAsTyped_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("f2"); // the editor opened with F2, else by the first typed key
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("decimal, dot") << 1 << false << "4.5" << "4.5" << "4,500";
        QTest::newRow("decimal, dot, F2") << 1 << true << "300.5" << "300.5" << "300,500";
        QTest::newRow("decimal, dot below one") << 1 << false << "0.5" << "0.5" << "0,500";
        QTest::newRow("decimal, comma") << 1 << false << "4,5" << "4.5" << "4,500";
        QTest::newRow("decimal, grouping before a comma") << 1 << true << "1.234,5" << "1234.5" << "1234,500";
        QTest::newRow("decimal, dot first") << 1 << false << ".25" << "0.25" << "0,250";
        // A whole-number cell takes no fraction: the cell keeps its value (the editor its text).
        QTest::newRow("whole, dot fraction") << 2 << false << "4.5" << "" << "";
        QTest::newRow("whole, comma fraction") << 2 << true << "7,5" << "" << "";
        QTest::newRow("whole, grouping dot") << 2 << false << "1.000" << "1000" << "1000";
        QTest::newRow("whole, plain") << 2 << false << "30" << "30" << "30";
    }
    void aTypedNumberIsStoredAsTyped()
    {
        QFETCH(int, col);
        QFETCH(bool, f2);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        clickCell(1, col);
        if (f2)
            key(Qt::Key_F2);
        keys(typed);
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(table->cellValue(1, col), stored);
        QCOMPARE(table->cellText(1, col), shown);
    }

    void anEmptyNumberCellLeftWithEnterStaysEmpty_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("cleared"); // the text deleted with Ctrl+A and Delete before Enter
        QTest::newRow("decimal, opened and left") << 1 << QString() << false;
        QTest::newRow("whole, opened and left") << 2 << QString() << false;
        QTest::newRow("decimal, emptied") << 1 << "12.5" << true;
        QTest::newRow("whole, emptied") << 2 << "12" << true;
    }
    void anEmptyNumberCellLeftWithEnterStaysEmpty()
    {
        QFETCH(int, col);
        QFETCH(QString, before);
        QFETCH(bool, cleared);
        table->setCellText(1, col, before);
        clickCell(1, col);
        key(Qt::Key_F2);
        QVERIFY(table->editMode());
        if (cleared) {
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
        }
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(table->cellValue(1, col), QString());
        QCOMPARE(table->cellText(1, col), QString());
    }

    // An unchanged number opened and left with Enter keeps its value.
    void aNumberOpenedAndLeftIsKept()
    {
        table->setCellText(1, 1, QStringLiteral("300,5"));
        table->setCellText(1, 2, QStringLiteral("42"));
        for (int c : {1, 2}) {
            clickCell(1, c);
            key(Qt::Key_F2);
            key(Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        QCOMPARE(table->cellValue(1, 1), QStringLiteral("300.5"));
        QCOMPARE(table->cellValue(1, 2), QStringLiteral("42"));
    }

    // A stored number outside its cell's range shows in the editor as stored, and leaving the
    // editor unchanged writes nothing back: the box would hold its nearest bound and store that.
    void aStoredNumberOutsideTheRangeIsShownAndKept_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("leaving");
        QTest::newRow("whole above, Enter") << 2 << "1000000" << "1000000" << int(Qt::Key_Return);
        QTest::newRow("whole below, Down") << 2 << "-5" << "-5" << int(Qt::Key_Down);
        QTest::newRow("whole past 32 bits, Tab") << 2 << "99999999999" << "99999999999" << int(Qt::Key_Tab);
        QTest::newRow("decimal below, Enter") << 1 << "-3000000000000000" << "-3000000000000000" << int(Qt::Key_Return);
    }
    void aStoredNumberOutsideTheRangeIsShownAndKept()
    {
        QFETCH(int, col);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(int, leaving);
        table->setCellText(1, col, stored);
        const QString before = table->cellValue(1, col);
        clickCell(1, col);
        key(Qt::Key_F2);
        auto* box = qobject_cast<QAbstractSpinBox*>(QApplication::focusWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), shown);
        key(Qt::Key(leaving));
        QCoreApplication::processEvents();
        QVERIFY(!table->editMode());
        QCOMPARE(table->cellValue(1, col), before);
    }
};

QTEST_MAIN(TstGridNumbers)
#include "tst_gridnumbers.moc"
