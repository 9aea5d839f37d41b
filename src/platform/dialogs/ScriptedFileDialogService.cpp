#include "platform/dialogs/ScriptedFileDialogService.h"

#include <QDebug>

namespace {

QString name(FileDialogKind kind)
{
    switch (kind) {
    case FileDialogKind::Open: return QStringLiteral("open");
    case FileDialogKind::Save: return QStringLiteral("save");
    case FileDialogKind::Folder: return QStringLiteral("folder");
    }
    return {};
}

QString describe(const FileDialogCall& call)
{
    const FileRequest& r = call.request;
    return QStringLiteral("%1 dialog [%2] filter \"%3\" index %4 in \"%5\" ext \"%6\" name \"%7\"")
        .arg(name(call.kind), r.title, r.filter)
        .arg(r.filterIndex)
        .arg(r.initialFolder, r.defaultExtension, r.proposedName);
}

} // namespace

ScriptedFileDialogService::ScriptedFileDialogService()
    : m_previous(FileDialogService::install(this))
{
}

ScriptedFileDialogService::~ScriptedFileDialogService()
{
    FileDialogService::install(m_previous);
    if (!verifyDone())
        qWarning().noquote() << "scripted file dialogs left unverified:\n" << report();
}

ScriptedFileDialogService& ScriptedFileDialogService::expect(ExpectedFileDialog dialog)
{
    m_queue.push_back(std::move(dialog));
    return *this;
}

QString ScriptedFileDialogService::openFile(const FileRequest& request)
{
    return answer(FileDialogKind::Open, request);
}

// The scripted user keeps the proposed filter, and the dialog adds its extension to a name
// given without one, as the real dialog does.
QString ScriptedFileDialogService::saveFile(const FileRequest& request)
{
    const QStringList filters = qtNameFilters(request.filter);
    return withFilterSuffix(answer(FileDialogKind::Save, request),
                            filters.value(qMax(request.filterIndex, 1) - 1, filters.value(0)));
}

QString ScriptedFileDialogService::chooseFolder(QWidget* owner, const QString& prompt)
{
    FileRequest request;
    request.owner = owner;
    request.title = prompt;
    return answer(FileDialogKind::Folder, request);
}

QString ScriptedFileDialogService::answer(FileDialogKind kind, const FileRequest& request)
{
    m_calls << FileDialogCall{kind, request};
    const QString seen = describe(m_calls.last());
    if (m_queue.empty()) {
        m_failures << QStringLiteral("unexpected ") + seen;
        qWarning().noquote() << "scripted file dialogs:" << m_failures.last();
        return {};
    }
    const ExpectedFileDialog expected = std::move(m_queue.front());
    m_queue.pop_front();
    QStringList diff;
    if (expected.kind != kind)
        diff << QStringLiteral("%1 dialog expected").arg(name(expected.kind));
    if (expected.title && *expected.title != request.title)
        diff << QStringLiteral("title \"%1\" expected").arg(*expected.title);
    if (expected.filter && *expected.filter != request.filter)
        diff << QStringLiteral("filter \"%1\" expected").arg(*expected.filter);
    if (!diff.isEmpty()) {
        m_failures << seen + QStringLiteral(": ") + diff.join(QStringLiteral("; "));
        qWarning().noquote() << "scripted file dialogs:" << m_failures.last();
    }
    return expected.answer;
}

QStringList ScriptedFileDialogService::failures() const
{
    QStringList out = m_failures;
    for (const ExpectedFileDialog& pending : m_queue)
        out << QStringLiteral("expected %1 dialog never shown").arg(name(pending.kind));
    return out;
}

QString ScriptedFileDialogService::report() const
{
    QStringList seen;
    for (const FileDialogCall& call : m_calls)
        seen << describe(call);
    return QStringLiteral("failures:\n  %1\nrequests:\n  %2")
        .arg(failures().join(QStringLiteral("\n  ")), seen.join(QStringLiteral("\n  ")));
}
