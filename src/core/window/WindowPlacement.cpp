#include "core/window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void FormuOrtala(QWidget* form)
{
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = form->frameGeometry().size();
    form->move(area.left() + area.width() / 2 - size.width() / 2,
               area.top() + area.height() / 2 - size.height() / 2);
}

namespace {

class NormalDurumFiltresi : public QObject {
public:
    explicit NormalDurumFiltresi(QWidget* form) : QObject(form) { form->installEventFilter(this); }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* form = static_cast<QWidget*>(parent());
        if (nesne == form && olay->type() == QEvent::WindowStateChange && form->windowState() != Qt::WindowNoState)
            form->setWindowState(Qt::WindowNoState);
        return false;
    }
};

} // namespace

void NormalDurumdaTut(QWidget* form)
{
    new NormalDurumFiltresi(form);
}

void KapatMenusunuKaldir(QWidget* form)
{
    const bool shown = form->isVisible();
    form->setWindowFlag(Qt::CustomizeWindowHint, true);
    form->setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Changing the flags hides a shown window; give it back its place on the screen.
    if (shown)
        form->show();
}

void CerceveyiSeffafYap(QWidget* frame)
{
    frame->setAutoFillBackground(false);
    frame->setAttribute(Qt::WA_NoSystemBackground, true);
    frame->setAttribute(Qt::WA_TranslucentBackground, true);
    frame->update();
}
