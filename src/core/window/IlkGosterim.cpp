#include "core/window/IlkGosterim.h"

#include "core/KomutHafizasi.h"

#include <QDialog>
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
        auto* pencere = static_cast<QWidget*>(parent());
        if (nesne == pencere && olay->type() == QEvent::ActivationChange && pencere->isActiveWindow()) {
            pencere->removeEventFilter(this);
            deleteLater();
            const std::function<void()> yukle = std::move(m_yukle);
            const int once = KomuttaSoylenenBozukluklar();
            yukle();
            // A window whose loading met a damaged database, told in its box, is not offered, as
            // one whose building met it is not shown: its buttons would work on what it could
            // not read.
            if (KomuttaSoylenenBozukluklar() != once) {
                if (auto* diyalog = qobject_cast<QDialog*>(pencere))
                    diyalog->reject();
                else
                    pencere->close();
            }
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
