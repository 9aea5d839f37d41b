#pragma once

// The wait for what the user sees: a paint of the widget that shows a run's result (a filled
// grid's viewport, a preview's page), seen by an application-wide filter since the wait began. A
// paint seen so is over by the time the loop that waits for it next looks.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <functional>

namespace bench {

class BoyamaBekle : public QObject {
public:
    // `hedef` tells the widget whose paint ends the wait.
    explicit BoyamaBekle(std::function<bool(const QWidget*)> hedef) : m_hedef(std::move(hedef))
    {
        qApp->installEventFilter(this);
    }
    ~BoyamaBekle() override { qApp->removeEventFilter(this); }

    bool boyandi() const { return m_boyandi; }
    // Lets events run until the paint has come; false when it has not within ten seconds.
    bool bekle() const
    {
        QElapsedTimer sure;
        sure.start();
        while (!m_boyandi && sure.elapsed() < 10000)
            QCoreApplication::processEvents();
        return m_boyandi;
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (!m_boyandi && olay->type() == QEvent::Paint && nesne->isWidgetType())
            m_boyandi = m_hedef(static_cast<const QWidget*>(nesne));
        return false;
    }

private:
    std::function<bool(const QWidget*)> m_hedef;
    bool m_boyandi = false;
};

} // namespace bench
