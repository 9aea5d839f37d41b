#include "platform/shell/RecordingShell.h"

RecordingShell::RecordingShell()
    : m_previous(Shell::install(this))
{
}

RecordingShell::~RecordingShell()
{
    Shell::install(m_previous);
}

int RecordingShell::openDocument(const QString& path)
{
    m_calls << QStringLiteral("openDocument ") + path;
    return openResult;
}

int RecordingShell::openAddress(const QString& address)
{
    m_calls << QStringLiteral("openAddress ") + address;
    return openResult;
}

int RecordingShell::runAndWait(const QString& program, const QStringList& arguments)
{
    m_calls << (QStringList{QStringLiteral("runAndWait"), program} + arguments).join(QLatin1Char(' '));
    return started ? exitCode : -1;
}

bool RecordingShell::startDetached(const QString& program, const QStringList& arguments)
{
    m_calls << (QStringList{QStringLiteral("startDetached"), program} + arguments).join(QLatin1Char(' '));
    return started;
}

bool RecordingShell::runBatch(const QString& scriptPath, const QString& markerPath,
                              const QString& commandLine)
{
    m_calls << QStringList{QStringLiteral("runBatch"), scriptPath, markerPath, commandLine}.join(QLatin1Char(' '));
    return started;
}
