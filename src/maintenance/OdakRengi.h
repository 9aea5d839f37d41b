#pragma once

#include <QEvent>
#include <QWidget>

// The backup windows' buttons are green while they hold the focus, button face otherwise.
inline void yesilYap(QWidget* w, bool yesil = true)
{
    w->setStyleSheet(yesil ? QStringLiteral("background-color: #00ff00") : QString());
}

class OdakRengi : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (olay->type() == QEvent::FocusIn || olay->type() == QEvent::FocusOut)
            yesilYap(static_cast<QWidget*>(nesne), olay->type() == QEvent::FocusIn);
        return false;
    }
};
