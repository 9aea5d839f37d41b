#pragma once

// The wait for a report's preview as the user waits for it: the preview is the active modal
// window, its run is over and its page area has been drawn since the wait began. A paint seen by
// an application-wide filter is over by the time the waiting timer next runs.

#include "platform/report/Report.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>

namespace bench {

class OnizlemeBekle : public QObject {
public:
    OnizlemeBekle() { qApp->installEventFilter(this); }
    ~OnizlemeBekle() override { qApp->removeEventFilter(this); }

    // Whether `rapor`'s preview is up, run and drawn.
    bool gorundu(const report::Report* rapor) const
    {
        const QWidget* v = QApplication::activeModalWidget();
        return m_cizildi && v && rapor && !rapor->isRunning() && v->objectName() == rapor->objectName();
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        // The page is the widget inside the viewport of the preview's scroll area "Sayfa".
        if (!m_cizildi && olay->type() == QEvent::Paint && nesne->isWidgetType()) {
            const QWidget* viewport = static_cast<QWidget*>(nesne)->parentWidget();
            const auto* alan = viewport ? qobject_cast<const QScrollArea*>(viewport->parentWidget()) : nullptr;
            m_cizildi = alan && alan->widget() == nesne && alan->objectName() == QLatin1String("Sayfa");
        }
        return false;
    }

private:
    bool m_cizildi = false;
};

} // namespace bench
