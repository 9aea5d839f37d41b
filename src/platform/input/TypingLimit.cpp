#include "platform/input/TypingLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class TypingLimitFilter : public QObject {
public:
    TypingLimitFilter(QLineEdit* box, int limit) : QObject(box), limit(limit)
    {
        setObjectName(name());
        box->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("typingLimit"); }

    int limit;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (!box || box->isReadOnly() || limit <= 0)
            return false;
        const QString typed = typedText(event);
        if (typed.isEmpty())
            return false;
        const int room = limit - int(box->text().size() - box->selectedText().size());
        if (typed.size() <= room)
            return false;
        if (room > 0)
            box->insert(typed.left(room));
        return true;
    }

private:
    static QString typedText(QEvent* event)
    {
        if (event->type() == QEvent::InputMethod)
            return static_cast<QInputMethodEvent*>(event)->commitString();
        if (event->type() != QEvent::KeyPress)
            return {};
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste))
            return QGuiApplication::clipboard()->text().remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        const QString text = key->text();
        return !text.isEmpty() && text.at(0).isPrint() ? text : QString();
    }
};

TypingLimitFilter* filterOf(const QLineEdit* box)
{
    // The filter has no meta-object of its own, so it is found by its name.
    return static_cast<TypingLimitFilter*>(
        box->findChild<QObject*>(TypingLimitFilter::name(), Qt::FindDirectChildrenOnly));
}

} // namespace

void setTypingLimit(QLineEdit* box, int maxChars)
{
    if (TypingLimitFilter* filter = filterOf(box))
        filter->limit = maxChars;
    else if (maxChars > 0)
        new TypingLimitFilter(box, maxChars);
}

int typingLimit(const QLineEdit* box)
{
    const TypingLimitFilter* filter = filterOf(box);
    return filter ? filter->limit : 0;
}
