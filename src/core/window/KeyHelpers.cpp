#include "core/window/KeyHelpers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr int kBackspace = 8;

bool isDigit(int code) { return code >= '0' && code <= '9'; }

// Sends Tab or Shift+Tab to the control that has the focus, so focus moves in tab order.
bool sendTabFor(int key)
{
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    const bool backward = key == Qt::Key_Up;
    if (!forward && !backward)
        return false;
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return true;
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(target, &tab);
    return true;
}

using KeyFilter = int (*)(int);

// Refuses typed characters that the filter turns to 0; keys without a printable character
// (arrows, Enter, shortcuts) pass untouched.
class TypedKeyFilter : public QObject {
public:
    TypedKeyFilter(QObject* parent, KeyFilter filter) : QObject(parent), m_filter(filter) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (text.size() == 1 && text.at(0).unicode() >= 32 && m_filter(text.at(0).unicode()) == 0)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    KeyFilter m_filter;
};

class DataEntryFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // A mouse click places the cursor after the focus arrives; select once it has.
            QPointer<QWidget> control = qobject_cast<QWidget*>(watched);
            QTimer::singleShot(0, this, [control] { if (control) TumunuSec(control); });
        } else if (event->type() == QEvent::KeyPress) {
            const auto* keyEvent = static_cast<QKeyEvent*>(event);
            if (keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
                return false;
            const int key = keyEvent->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up) {
                TusIleTabGec(key);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int SayiTusuKontrol(int keyAscii)
{
    return isDigit(keyAscii) || keyAscii == ',' || keyAscii == '.' || keyAscii == kBackspace ? keyAscii : 0;
}

int RakamTusuKontrol(int keyAscii)
{
    return isDigit(keyAscii) || keyAscii == kBackspace ? keyAscii : 0;
}

void TumunuSec(QWidget* control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
}

void EnterIleTab(int key)
{
    try {
        QCoreApplication::processEvents();
        sendTabFor(key);
    } catch (...) {
    }
}

void TusIleTabGec(int key)
{
    sendTabFor(key);
}

void VeriGirisKutusuYap(QWidget* control)
{
    control->installEventFilter(new DataEntryFilter(control));
}

void VeriGirisPenceresiYap(QWidget* window)
{
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        // The line edit inside a spin or combo box gets its keys through its owner.
        if (qobject_cast<QAbstractSpinBox*>(edit->parent()) || qobject_cast<QComboBox*>(edit->parent()))
            continue;
        VeriGirisKutusuYap(edit);
    }
}

void SayiKutusuYap(QWidget* control)
{
    control->installEventFilter(new TypedKeyFilter(control, &SayiTusuKontrol));
}

void RakamKutusuYap(QWidget* control)
{
    control->installEventFilter(new TypedKeyFilter(control, &RakamTusuKontrol));
}
