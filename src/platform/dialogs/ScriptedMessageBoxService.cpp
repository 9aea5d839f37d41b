#include "platform/dialogs/ScriptedMessageBoxService.h"

#include <QDebug>

namespace {

QString name(Answer a)
{
    switch (a) {
    case Answer::Ok: return QStringLiteral("Ok");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Part: return QStringLiteral("Part");
    }
    return {};
}

QString name(Icon i)
{
    switch (i) {
    case Icon::None: return QStringLiteral("None");
    case Icon::Critical: return QStringLiteral("Critical");
    case Icon::Exclamation: return QStringLiteral("Exclamation");
    case Icon::Information: return QStringLiteral("Information");
    case Icon::Question: return QStringLiteral("Question");
    }
    return {};
}

QString name(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return QStringLiteral("Ok");
    case Buttons::OkCancel: return QStringLiteral("OkCancel");
    case Buttons::YesNo: return QStringLiteral("YesNo");
    case Buttons::YesPartNo: return QStringLiteral("YesPartNo");
    }
    return {};
}

QString describe(const BoxRequest& r)
{
    return QStringLiteral("box [%1] %2 %3 default %4: \"%5\"")
        .arg(r.blankTitle ? QStringLiteral("(blank)") : r.title, name(r.icon), name(r.buttons), name(defaultAnswer(r)), r.text);
}

// The differences between an expectation and a request, empty when they match.
QStringList mismatches(const ExpectedBox& e, const BoxRequest& r)
{
    QStringList out;
    if (!r.text.contains(e.textContains))
        out << QStringLiteral("text does not contain \"%1\"").arg(e.textContains);
    if (e.title && *e.title != r.title)
        out << QStringLiteral("title \"%1\" expected").arg(*e.title);
    if (e.blankTitle && *e.blankTitle != r.blankTitle)
        out << (*e.blankTitle ? QStringLiteral("blank title expected") : QStringLiteral("no blank title expected"));
    if (e.icon && *e.icon != r.icon)
        out << QStringLiteral("icon %1 expected").arg(name(*e.icon));
    if (e.buttons && *e.buttons != r.buttons)
        out << QStringLiteral("buttons %1 expected").arg(name(*e.buttons));
    if (e.defaultAnswer && *e.defaultAnswer != defaultAnswer(r))
        out << QStringLiteral("default %1 expected").arg(name(*e.defaultAnswer));
    return out;
}

} // namespace

ScriptedMessageBoxService::ScriptedMessageBoxService()
    : m_previous(MessageBoxService::install(this))
{
}

ScriptedMessageBoxService::~ScriptedMessageBoxService()
{
    MessageBoxService::install(m_previous);
    if (!verifyDone())
        qWarning().noquote() << "scripted message boxes left unverified:\n" << report();
}

ScriptedMessageBoxService& ScriptedMessageBoxService::expect(ExpectedBox box)
{
    m_queue.emplace_back(std::move(box));
    return *this;
}

ScriptedMessageBoxService& ScriptedMessageBoxService::expectInput(ExpectedInput input)
{
    m_queue.emplace_back(std::move(input));
    return *this;
}

Answer ScriptedMessageBoxService::show(const BoxRequest& request)
{
    m_boxes << request;
    m_log << describe(request);
    if (m_queue.empty() || !std::holds_alternative<ExpectedBox>(m_queue.front())) {
        fail(QStringLiteral("unexpected ") + m_log.last());
        return defaultAnswer(request);
    }
    const ExpectedBox expected = std::get<ExpectedBox>(std::move(m_queue.front()));
    m_queue.pop_front();
    const QStringList diff = mismatches(expected, request);
    if (!diff.isEmpty())
        fail(m_log.last() + QStringLiteral(": ") + diff.join(QStringLiteral("; ")));
    if (expected.whileShown)
        expected.whileShown(request);
    return expected.answer;
}

std::optional<QString> ScriptedMessageBoxService::input(const QString& prompt, const QString& title,
                                                        const QString& defaultText)
{
    m_inputs << InputRequest{prompt, title, defaultText};
    m_log << QStringLiteral("input [%1] \"%2\" default \"%3\"").arg(title, prompt, defaultText);
    if (m_queue.empty() || !std::holds_alternative<ExpectedInput>(m_queue.front())) {
        fail(QStringLiteral("unexpected ") + m_log.last());
        return std::nullopt;
    }
    const ExpectedInput expected = std::get<ExpectedInput>(std::move(m_queue.front()));
    m_queue.pop_front();
    if (!prompt.contains(expected.promptContains))
        fail(m_log.last() + QStringLiteral(": prompt does not contain \"%1\"").arg(expected.promptContains));
    if (expected.title && *expected.title != title)
        fail(m_log.last() + QStringLiteral(": title \"%1\" expected").arg(*expected.title));
    return expected.answer;
}

void ScriptedMessageBoxService::beep(int times)
{
    m_beeps << times;
    m_log << QStringLiteral("beep %1").arg(times);
}

QStringList ScriptedMessageBoxService::failures() const
{
    QStringList out = m_failures;
    for (const auto& pending : m_queue) {
        if (const auto* box = std::get_if<ExpectedBox>(&pending))
            out << QStringLiteral("expected box never shown: \"%1\"").arg(box->textContains);
        else
            out << QStringLiteral("expected input never asked: \"%1\"")
                       .arg(std::get<ExpectedInput>(pending).promptContains);
    }
    return out;
}

QString ScriptedMessageBoxService::report() const
{
    return QStringLiteral("failures:\n  %1\nrequests:\n  %2")
        .arg(failures().join(QStringLiteral("\n  ")), m_log.join(QStringLiteral("\n  ")));
}

void ScriptedMessageBoxService::fail(const QString& what)
{
    m_failures << what;
    qWarning().noquote() << "scripted message boxes:" << what;
}
