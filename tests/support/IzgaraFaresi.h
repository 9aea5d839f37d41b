#pragma once

// A grid used with the mouse and the keyboard as the user does: clicks on a cell or a header,
// right and double clicks, and a cell's text replaced through its editor; and a column read back.

#include "core/GridHelpers.h"
#include "platform/grid/GridView.h"
#include "support/Klavye.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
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

// Clicks the cell, opens its editor with F2, replaces the text and stores it with Enter.
inline void hucreyeYaz(GridView* v, int r, int c, const QString& metin)
{
    hucreyeGel(v, r, c);
    v->setFocus();
    QTest::keyClick(v, Qt::Key_F2);
    QWidget* kutu = QApplication::focusWidget();
    QVERIFY(kutu && kutu != v);
    QTest::keyClick(kutu, Qt::Key_End);
    if (auto* satir = qobject_cast<QLineEdit*>(kutu))
        for (qsizetype i = satir->text().size(); i > 0; --i)
            QTest::keyClick(kutu, Qt::Key_Backspace);
    QTest::keyClicks(kutu, metin);
    QTest::keyClick(kutu, Qt::Key_Return);
}

// The texts of a column, rows 1 to the last.
inline QStringList sutunMetinleri(GridTable& g, int c)
{
    QStringList l;
    for (int r = 1; r <= g.maxRows(); ++r)
        l << GetSprText(g, r, c);
    return l;
}
