#pragma once

#include "platform/shell/Shell.h"

// A shell for tests: starts and opens nothing, records each call as one line
// ("openDocument <path>", "runAndWait <program> <arguments…>", ...) and answers with the
// results set below. Installs itself while it lives.
class RecordingShell : public Shell {
public:
    RecordingShell();
    ~RecordingShell() override;
    RecordingShell(const RecordingShell&) = delete;
    RecordingShell& operator=(const RecordingShell&) = delete;

    int openDocument(const QString& path) override;
    int openAddress(const QString& address) override;
    int runAndWait(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool runBatch(const QString& scriptPath, const QString& markerPath,
                  const QString& commandLine) override;

    const QStringList& calls() const { return m_calls; }

    int openResult = Shell::Opened;
    int exitCode = 0;
    bool started = true;

private:
    QStringList m_calls;
    Shell* m_previous;
};
