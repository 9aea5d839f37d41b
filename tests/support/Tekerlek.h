#pragma once

// The mouse wheel turned over a point of a widget, as the window system delivers it: to the
// deepest widget under the pointer first, then to each parent while the event is left unused.

#include <QApplication>
#include <QWheelEvent>
#include <QtTest>

// One notch (120 eighths of a degree) away from the user for `notch` 1, towards him for -1.
inline void tekerlegiCevir(QWidget* pencereIcinde, QPoint nokta, int notch = -1)
{
    QWidget* hedef = pencereIcinde->childAt(nokta);
    if (!hedef)
        hedef = pencereIcinde;
    const QPoint genel = pencereIcinde->mapToGlobal(nokta);
    for (QWidget* w = hedef; w; w = w->parentWidget()) {
        const QPointF yerel = w->mapFromGlobal(QPointF(genel));
        QWheelEvent olay(yerel, QPointF(genel), QPoint(), QPoint(0, 120 * notch), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &olay);
        if (olay.isAccepted() || w->isWindow())
            break;
    }
}
