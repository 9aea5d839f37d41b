#pragma once

// The file panels (the XML question bank's, the key window's) and the XML window's course rows
// driven as a user drives them: a file clicked in the panel's list, a bank taken from a course
// row's list with the keyboard.

#include "platform/grid/GridDelegate.h"
#include "platform/grid/GridTable.h"
#include "platform/grid/GridView.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QListWidget>
#include <QWindow>
#include <QtTest>

// The file of that name clicked in the window's file list ("File1").
inline void dosyaPanelindenSec(QWidget* pencere, const QString& ad)
{
    auto* liste = pencere->findChild<QListWidget*>(QStringLiteral("File1"));
    QVERIFY(liste);
    const auto ogeler = liste->findItems(ad, Qt::MatchExactly);
    QVERIFY2(!ogeler.isEmpty(), qPrintable(ad));
    pencere->show();
    QVERIFY(QTest::qWaitForWindowExposed(pencere));
    liste->scrollToItem(ogeler.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(ogeler.first()).center());
    QCOMPARE(liste->currentItem(), ogeler.first());
}

// The bank chosen for a course row of "SprDersler": F2 edits the cell, Alt+Down opens the list,
// whose entry `sira` (the empty one is 0) is taken with Enter.
inline void xmlBankasiSec(QWidget* pencere, int dersSatiri, int sira, const QString& banka)
{
    auto* dersler = pencere->findChild<GridView*>(QStringLiteral("SprDersler"));
    QVERIFY(dersler);
    hucreyeGel(dersler, dersSatiri, 2);
    tusaBas(pencere, Qt::Key_F2);
    auto* liste = dersler->findChild<GridComboBox*>();
    QVERIFY(liste);
    tusaBas(pencere, Qt::Key_Down, Qt::AltModifier);
    QVERIFY(liste->view()->isVisible());
    QWindow* acilan = liste->view()->window()->windowHandle();
    QTest::keyClick(acilan, Qt::Key_Home);
    for (int i = 0; i < sira; ++i)
        QTest::keyClick(acilan, Qt::Key_Down);
    QTest::keyClick(acilan, Qt::Key_Return);
    QTRY_COMPARE(dersler->table()->cellText(dersSatiri, 2), banka);
}
