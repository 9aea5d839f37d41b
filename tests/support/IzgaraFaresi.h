#pragma once

// A grid used with the mouse and the keyboard as the user does: clicks on a cell, a check box
// cell's box or a header, right and double clicks, and a cell's text replaced through its editor;
// and a column read back.

#include "core/GridHelpers.h"
#include "platform/grid/GridView.h"
#include "support/Klavye.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyleOptionViewItem>
#include <QtTest>

inline QPoint hucreNoktasi(GridView* v, int r, int c)
{
    const QModelIndex i = v->model()->index(r - 1, c - 1);
    v->scrollTo(i);
    return v->visualRect(i).center();
}

inline void hucreyeTikla(GridView* v, int r, int c)
{
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, hucreNoktasi(v, r, c));
}

// The cell made current as the user makes it: its window shown and active, a click on the cell.
inline void hucreyeGel(GridView* v, int r, int c)
{
    etkinlestir(v->window());
    hucreyeTikla(v, r, c);
}

inline void hucreyeSagTikla(GridView* v, int r, int c)
{
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, hucreNoktasi(v, r, c));
}

inline void hucreyeCiftTikla(GridView* v, int r, int c)
{
    hucreyeGel(v, r, c);
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, hucreNoktasi(v, r, c));
}

inline void basligaTikla(GridView* v, int c)
{
    QHeaderView* baslik = v->horizontalHeader();
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {},
                      QPoint(baslik->sectionViewportPosition(c - 1) + baslik->sectionSize(c - 1) / 2, 3));
}

// Clicks the cell, opens its editor with F2, selects its text with Ctrl+A, types the new text
// over it (Delete for an empty one) and stores it with Enter. The editor closes after the Enter
// through a posted call, which a user's event loop runs before the next click: run it here too, or
// it would close the next cell's editor instead.
inline void hucreyeYaz(GridView* v, int r, int c, const QString& metin)
{
    hucreyeGel(v, r, c);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_F2);
    QWidget* kutu = QApplication::focusWidget();
    QVERIFY(kutu && kutu != v);
    ctrlIle(v->window(), Qt::Key_A);
    if (metin.isEmpty())
        tusaBas(v->window(), Qt::Key_Delete);
    else
        klavyeyleYaz(v->window(), metin);
    QTest::keyClick(kutu, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Clicks the cell and types the text at rest, which opens its editor over the old text, and
// stores it with Enter: the way into a cell of a window that keeps F2 for a key of its own. A
// cell is emptied so too: a digit typed over it, then erased.
inline void hucreyeYazarakGir(GridView* v, int r, int c, const QString& metin)
{
    hucreyeGel(v, r, c);
    if (metin.isEmpty()) {
        klavyeyleYaz(v->window(), QStringLiteral("1"));
        tusaBas(v->window(), Qt::Key_Backspace);
    } else {
        klavyeyleYaz(v->window(), metin);
    }
    tusaBas(v->window(), Qt::Key_Return);
    QCoreApplication::processEvents();
}

// A check box cell ticked or cleared as the user does it: a click on its box.
inline void kutucugaTikla(GridView* v, int r, int c)
{
    etkinlestir(v->window());
    const QModelIndex i = v->model()->index(r - 1, c - 1);
    v->scrollTo(i);
    QStyleOptionViewItem secenek;
    secenek.initFrom(v->viewport());
    secenek.rect = v->visualRect(i);
    secenek.features = QStyleOptionViewItem::HasCheckIndicator;
    const QRect kutu = v->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &secenek, v);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, kutu.center());
}

// The texts of a column, rows 1 to the last.
inline QStringList sutunMetinleri(GridTable& g, int c)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        l << GetSprText(g, r, c);
    return l;
}

// A point of the grid below its last row (a grid without rows is all such space), where a
// click names no cell.
inline QPoint bosAlanNoktasi(GridView* v)
{
    const QPoint nokta(5, v->viewport()->height() - 5);
    if (v->rowAt(nokta.y()) != -1)
        qFatal("the grid %s has no room below its rows", qPrintable(v->objectName()));
    return nokta;
}

inline void bosAlanaSagTikla(GridView* v)
{
    etkinlestir(v->window());
    QTest::mouseClick(v->viewport(), Qt::RightButton, {}, bosAlanNoktasi(v));
}

inline void bosAlanaTikla(GridView* v)
{
    etkinlestir(v->window());
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, bosAlanNoktasi(v));
}
