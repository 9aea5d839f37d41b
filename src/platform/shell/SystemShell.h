#pragma once

#include "platform/shell/Shell.h"

// The desktop's own handlers (QDesktopServices) and QProcess.
class SystemShell : public Shell {
public:
    int openDocument(const QString& path) override;
    int openAddress(const QString& address) override;
    int runAndWait(const QString& program, const QStringList& arguments) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool runBatch(const QString& scriptPath, const QString& markerPath,
                  const QString& commandLine) override;
};
