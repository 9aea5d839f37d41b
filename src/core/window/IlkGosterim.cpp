#include "core/window/IlkGosterim.h"

#include <QEvent>
#include <QWidget>

namespace {

class IlkGosterimFiltresi : public QObject {
public:
    IlkGosterimFiltresi(QWidget* pencere, std::function<void()> yukle) : QObject(pencere), m_yukle(std::move(yukle))
    {
        pencere->installEventFilter(this);
    }

    bool eventFilter(QObject* nesne, QEvent* olay) override
    {
        if (nesne == parent() && olay->type() == QEvent::Show) {
            nesne->removeEventFilter(this);
            // Queued, so that a modal window's own loop runs the load and a load that closes the
            // window ends that loop.
            QMetaObject::invokeMethod(nesne, std::move(m_yukle), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_yukle;
};

} // namespace

void IlkGosterimdeYukle(QWidget* pencere, std::function<void()> yukle)
{
    new IlkGosterimFiltresi(pencere, std::move(yukle));
}
