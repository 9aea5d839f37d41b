#include "core/window/WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QScreen>
#include <QWidget>

namespace {

// The available area of the screen the window is on (the primary screen before it has one).
QRect ekranAlani(const QWidget* form)
{
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A window whose controls need more room than the screen has shows them in a scrolled area as
// large as the screen allows, so that every control can still be reached.
void kaydirmayaAl(QWidget* form, QSize sigan)
{
    QLayout* duzen = form->layout();
    if (!duzen)
        return;
    const QSize tasarim = form->size();
    auto* icerik = new QWidget;
    icerik->setLayout(duzen);  // takes the window's controls with it
    auto* alan = new QScrollArea;
    alan->setObjectName(QStringLiteral("FormuOrtalaKaydirma"));
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setWidget(icerik);
    auto* yeni = new QVBoxLayout(form);
    yeni->setContentsMargins(0, 0, 0, 0);
    yeni->addWidget(alan);
    // A window already shown (or being shown) shows what is added to it only when told to.
    icerik->show();
    alan->show();
    yeni->activate();
    form->resize(tasarim.boundedTo(sigan));
}

void yerlestir(QWidget* form)
{
    const QRect alan = ekranAlani(form);
    if (alan.isEmpty())
        return;
    // The title bar and borders the window system adds around the window's own area.
    const QSize kenar = form->frameGeometry().size() - form->size();
    const QSize sigan = alan.size() - kenar;
    const auto sigmaz = [&] { return form->width() > sigan.width() || form->height() > sigan.height(); };
    if (sigmaz())
        form->resize(form->size().boundedTo(sigan).expandedTo(form->minimumSize()));
    if (sigmaz())
        kaydirmayaAl(form, sigan);
    const QSize boyut = form->frameGeometry().size();
    const auto kenarda = [](int bas, int oda, int uzunluk) { return uzunluk > oda ? bas : bas + (oda - uzunluk) / 2; };
    form->move(kenarda(alan.left(), alan.width(), boyut.width()), kenarda(alan.top(), alan.height(), boyut.height()));
}

// Places its window at the first show, and again when the window grows past its screen's edge
// (a list that widens its column once it is loaded).
class YerlestirmeFiltresi : public QObject {
public:
    explicit YerlestirmeFiltresi(QWidget* form) : QObject(form), m_yerlesti(form->isVisible())
    {
        form->installEventFilter(this);
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        auto* form = static_cast<QWidget*>(parent());
        if (nesne != form)
            return false;
        if (olay->type() == QEvent::Show && !m_yerlesti) {
            m_yerlesti = true;
            yerlestir(form);
        } else if (olay->type() == QEvent::Resize && form->isVisible()
                 && !ekranAlani(form).contains(form->frameGeometry()))
            yerlestir(form);
        return false;
    }

private:
    bool m_yerlesti;  // placed at its first show
};

} // namespace

void FormuOrtala(QWidget* form)
{
    // Called again (a window that opens anew), it keeps its one filter.
    static const char* const kYerlesir = "FormuOrtala";
    if (!form->property(kYerlesir).toBool()) {
        form->setProperty(kYerlesir, true);
        new YerlestirmeFiltresi(form);
    }
    if (form->isVisible())
        yerlestir(form);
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
