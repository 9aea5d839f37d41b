#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"

#include <QAbstractItemView>
#include <QtTest>

// Numbers typed into number cells with the keys a user presses: what the cell stores and shows
// is the number the user typed, "." and "," alike being the decimal point.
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
        QTest::newRow("whole, dot rounds half to even") << 2 << false << "4.5" << "4" << "4";
        QTest::newRow("whole, comma") << 2 << true << "7,5" << "8" << "8";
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
};

QTEST_MAIN(TstGridNumbers)
#include "tst_gridnumbers.moc"
