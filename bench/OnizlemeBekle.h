#pragma once

// The wait for a report's preview as the user waits for it: the preview is the active modal
// window, its run is over and its page area has been drawn since the wait began.

#include "BoyamaBekle.h"

#include "platform/report/Report.h"

#include <QScrollArea>

namespace bench {

class OnizlemeBekle {
public:
    // Whether `rapor`'s preview is up, run and drawn.
    bool gorundu(const report::Report* rapor) const
    {
        const QWidget* v = QApplication::activeModalWidget();
        return m_sayfa.boyandi() && v && rapor && !rapor->isRunning() && v->objectName() == rapor->objectName();
    }

private:
    // The page is the widget inside the viewport of the preview's scroll area "Sayfa".
    BoyamaBekle m_sayfa{[](const QWidget* w) {
        const QWidget* viewport = w->parentWidget();
        const auto* alan = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
        return alan && alan->widget() == w && alan->objectName() == QLatin1String("Sayfa");
    }};
};

} // namespace bench
