#pragma once

// The main window's menus as the user works them: a function's tree brought up by its side-menu
// label and its entry clicked, an entry of the menu bar chosen by its menu's title.

#include "shell/Frm_Anaform.h"
#include "shell/MenuAnahtarlari.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

inline QTreeWidget* agac(Frm_Anaform& w, int i)
{
    return w.findChild<QTreeWidget*>(QStringLiteral("Treeview1(%1)").arg(i));
}

inline void girisYap(Frm_Anaform& w)
{
    w.findChild<QStatusBar*>(QStringLiteral("StatusBar1"))->setEnabled(true);
}

// A function opened as the user opens it: a click on its menu's title brings the menu's tree
// up, a click on the function's entry opens it. `acilirken` runs just before that click, to
// arm what answers the window it opens (bringing the main window up runs queued calls).
inline void menudenAc(Frm_Anaform& w, const QString& anahtar, const std::function<void()>& acilirken = {})
{
    const MenuAnahtari* m = MenuAnahtariBul(anahtar);
    QTreeWidget* t = agac(w, m->agac);
    QTreeWidgetItem* oge = nullptr;
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        if (t->topLevelItem(i)->data(0, Qt::UserRole) == anahtar)
            oge = t->topLevelItem(i);
    QVERIFY(oge);
    etkinlestir(&w);
    QTest::mouseClick(w.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(m->agac)), Qt::LeftButton);
    QVERIFY(t->isVisible());
    // The tree brought up takes its full size once the window has laid it out.
    QVERIFY(QTest::qWaitFor([&] {
        t->scrollToItem(oge);
        return t->viewport()->rect().contains(t->visualItemRect(oge));
    }));
    if (acilirken)
        acilirken();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(oge).center());
}

// An entry of the menu bar chosen as the user chooses it: a click on its menu's title opens
// the menu, a click on the entry takes it. `acilirken` runs just before that click.
inline void menuCubugundanSec(Frm_Anaform& w, QAction* eylem, const std::function<void()>& acilirken = {})
{
    QMenuBar* cubuk = w.menuBar();
    QMenu* menu = nullptr;
    for (QMenu* m : cubuk->findChildren<QMenu*>())
        if (m->actions().contains(eylem))
            menu = m;
    QVERIFY(menu);
    etkinlestir(&w);
    QVERIFY(QTest::qWaitFor([&] { return !cubuk->actionGeometry(menu->menuAction()).isEmpty(); }));
    QTest::mouseClick(cubuk, Qt::LeftButton, {}, cubuk->actionGeometry(menu->menuAction()).center());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    if (acilirken)
        acilirken();
    menudenSec(menu, eylem);
}

// The entries of a menu of the main window that the user sees.
inline QList<QAction*> gorunenler(Frm_Anaform& w, const QString& menu)
{
    QList<QAction*> l;
    for (QAction* a : w.findChild<QMenu*>(menu)->actions())
        if (a->isVisible())
            l.append(a);
    return l;
}
