#pragma once

// The Python interpreter the test helpers run. "python3" on the PATH may be a version manager's
// wrapper that takes seconds to start on a busy machine; the interpreter it stands for is asked
// for once and started directly after that.

#include <QProcess>
#include <QString>

inline QString python3()
{
    static const QString yol = [] {
        QProcess p;
        p.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral("import sys; print(sys.executable)")});
        const QString cikti = p.waitForFinished(60000) ? QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed() : QString();
        return cikti.isEmpty() ? QStringLiteral("python3") : cikti;
    }();
    return yol;
}
