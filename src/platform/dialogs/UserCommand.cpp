#include "platform/dialogs/UserCommand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace UserCommand {
namespace {

quint64 g_komut = 1;

// True for a widget inside a message box, an input box or a file dialog.
bool kutudaMi(const QObject* o)
{
    for (; o; o = o->parent())
        if (o->inherits("QMessageBox") || o->inherits("QInputDialog") || o->inherits("QFileDialog"))
            return true;
    return false;
}

class Sayac : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* alan, QEvent* olay) override
    {
        switch (olay->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (alan->isWidgetType() && !kutudaMi(alan))
                ++g_komut;
            break;
        default:
            break;
        }
        return false;
    }
};

void kur()
{
    static QPointer<Sayac> sayac;
    auto* uygulama = QCoreApplication::instance();
    if (sayac || !uygulama)
        return;
    sayac = new Sayac(uygulama);
    uygulama->installEventFilter(sayac);
}

} // namespace

quint64 current()
{
    kur();
    return g_komut;
}

} // namespace UserCommand
