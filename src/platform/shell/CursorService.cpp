#include "platform/shell/CursorService.h"

#include <QCursor>
#include <QGuiApplication>

namespace {
Pointer state = Pointer::Default;
}

void CursorService::set(Pointer pointer)
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui && pointer == Pointer::Hourglass && state != Pointer::Hourglass)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    if (gui && pointer == Pointer::Default) {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    state = pointer;
}

Pointer CursorService::current()
{
    return state;
}
