#include "platform/shell/SingleInstance.h"

#include "platform/shell/ProcessExit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <utility>

namespace {

int systemOpen(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

SingleInstance::Calls& calls()
{
    static SingleInstance::Calls current{&systemOpen, &::write};
    return current;
}

// The file name of the program a process runs; empty when it cannot be seen.
QString programOf(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    target.remove(QStringLiteral(" (deleted)"));
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

// Whether the process still runs the program that wrote the lock (a process id is reused).
bool stillRuns(qint64 pid, const QString& program)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return false;
    const QString now = programOf(pid);
    return now.isEmpty() || program.isEmpty() || now == QFileInfo(program).fileName();
}

QByteArray readLock(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool removeFile(const QString& path, int* error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *error = errno;
    return false;
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& fileName)
    : m_path(QDir(folder).filePath(fileName))
{
}

SingleInstance::~SingleInstance()
{
    unlock();
}

SingleInstance::Calls SingleInstance::setCalls(Calls replacement)
{
    return std::exchange(calls(), replacement);
}

SingleInstance::Outcome SingleInstance::tryLock()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    // A stale lock removed, the next try makes the lock; a lock written again meanwhile is judged again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Outcome outcome = create();
        if (outcome != Outcome::RunningHere || m_error != EEXIST)
            return outcome;
        m_error = 0;
        const QByteArray content = readLock(m_path);
        const Outcome held = judge(content);
        if (held != Outcome::Taken)
            return held;
        // Left by a copy that no longer runs here: it goes, unless it changed since it was read.
        if (readLock(m_path) == content && !removeFile(m_path, &m_error))
            return Outcome::Unwritable;
    }
    return Outcome::RunningHere;
}

SingleInstance::Outcome SingleInstance::takeOver()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    if (readLock(m_path) == m_seen && !removeFile(m_path, &m_error))
        return Outcome::Unwritable;
    return tryLock();
}

void SingleInstance::unlock()
{
    if (m_fd < 0)
        return;
    ProcessExit::releaseAtEnd(this, {});
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

// Made new, never over another file, and written whole; a lock that cannot be written whole is
// removed again, so a full disk keeps no empty lock. EEXIST in m_error when there is one already.
SingleInstance::Outcome SingleInstance::create()
{
    m_error = 0;
    const QByteArray path = QFile::encodeName(m_path);
    const int fd = calls().open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = errno;
        return m_error == EEXIST ? Outcome::RunningHere : Outcome::Unwritable;
    }
    const QByteArray content = QByteArray::number(qint64(::getpid())) + '\n' + programOf(::getpid()).toUtf8() + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                               QSysInfo::bootUniqueId() + '\n';
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = calls().write(fd, content.constData() + written, size_t(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_error = n < 0 ? errno : ENOSPC;
            break;
        }
        written += n;
    }
    if (m_error == 0 && ::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        m_error = errno;
    if (m_error != 0) {
        ::close(fd);
        ::unlink(path.constData());
        return Outcome::Unwritable;
    }
    m_fd = fd;
    ProcessExit::releaseAtEnd(this, [this] { unlock(); });
    return Outcome::Taken;
}

// Taken: the lock is stale (its copy ran on this computer and no longer does), RunningHere: a copy
// runs on this computer, HeldElsewhere: any other lock.
SingleInstance::Outcome SingleInstance::judge(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    m_holder = {QString::fromUtf8(lines.value(2)), QFileInfo(m_path).lastModified()};
    m_seen = content;
    if (!ok || pid <= 0 || lines.size() < 3) {
        m_holder.computer.clear();
        return Outcome::HeldElsewhere;
    }
    const QByteArray computerId = lines.value(3);
    const QByteArray ourId = QSysInfo::machineUniqueId();
    const bool here = !computerId.isEmpty() && !ourId.isEmpty()
                          ? computerId == ourId
                          : m_holder.computer.isEmpty() || m_holder.computer == QSysInfo::machineHostName();
    if (!here)
        return Outcome::HeldElsewhere;
    const QByteArray bootId = lines.value(4);
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return Outcome::Taken;
    return stillRuns(pid, QString::fromUtf8(lines.value(1))) ? Outcome::RunningHere : Outcome::Taken;
}
