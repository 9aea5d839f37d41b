#include "platform/fs/Fs.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/SystemShell.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QUrl>

namespace {

int openUrl(const QUrl& url)
{
    if (!url.isValid())
        return Shell::FileNotFound;
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return Shell::FileNotFound;
    return QDesktopServices::openUrl(url) ? Shell::Opened : Shell::NoAssociation;
}

// Runs the event loop until the process has ended or, when a file is watched, that file is gone.
void waitYielding(QProcess& process, const QString& watchedFile = {})
{
    if (process.state() == QProcess::NotRunning)
        return;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QFileSystemWatcher watcher;
    if (!watchedFile.isEmpty()) {
        QObject::connect(&watcher, &QFileSystemWatcher::fileChanged, &loop, [&](const QString& path) {
            if (!QFileInfo::exists(path))
                loop.quit();
        });
        watcher.addPath(watchedFile);
        if (!QFileInfo::exists(watchedFile))
            return;
    }
    if (process.state() != QProcess::NotRunning)
        loop.exec();
}

QString shellQuoted(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

bool writeFile(const QString& path, const QByteArray& content)
{
    try {
        Fs::writeFileAtomic(path, content);
        return true;
    } catch (const PlatformError&) {
        return false;
    }
}

} // namespace

int SystemShell::openDocument(const QString& path)
{
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

int SystemShell::openAddress(const QString& address)
{
    return openUrl(QUrl::fromUserInput(address, QDir::currentPath()));
}

int SystemShell::runAndWait(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return -1;
    waitYielding(process);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool SystemShell::startDetached(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool SystemShell::runBatch(const QString& scriptPath, const QString& markerPath,
                           const QString& commandLine)
{
    const QByteArray script = "#!/bin/sh\n" + commandLine.toUtf8() + "\nrm -f "
        + shellQuoted(markerPath).toUtf8() + "\n";
    if (!writeFile(markerPath, "deneme\r\n") || !writeFile(scriptPath, script))
        return false;

    QCoreApplication::processEvents();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("/bin/sh"), {scriptPath});
    if (!process.waitForStarted()) {
        // A marker left is written over by the next batch, which waits on it only while it runs.
        (void)Fs::deleteAny(markerPath);
        return false;
    }
    waitYielding(process, markerPath);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    // A script that ended before its last line (an "exit" in the command) leaves the marker; one
    // that stays is written over by the next batch.
    (void)Fs::deleteAny(markerPath);
    return true;
}
