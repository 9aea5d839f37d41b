#pragma once

// Opening a window as the user does, and coming back to it from another window, for the windows
// that load their lists when they are first shown.

#include <QtTest>
#include <QWidget>

// Shows the window and makes it the active window, which loads its lists.
inline void pencereyiAc(QWidget* pencere)
{
    pencere->show();
    pencere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere));
}

// The user goes to another window (a message box, another program) and comes back.
inline void baskaPenceredenDon(QWidget* pencere)
{
    QWidget baska;
    baska.show();
    baska.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&baska));
    baska.hide();
    pencere->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(pencere));
}

// Rows of typed student numbers against the range of the number column (a Long): accepted or not.
inline void numaraAraligiSatirlari()
{
    QTest::addColumn<QString>("no");
    QTest::addColumn<bool>("kabul");
    QTest::newRow("on bir hane") << "99999999999" << false;
    QTest::newRow("32 biti bir aşan") << "2147483648" << false;
    QTest::newRow("sıfıra sarılan") << "4294967296" << false;
    QTest::newRow("sıfır") << "0" << false;
    QTest::newRow("sıfırlar") << "000" << false;
    QTest::newRow("en küçük") << "1" << true;
    QTest::newRow("en büyük") << "2147483647" << true;
}
