#include "platform/shell/SingleInstance.h"

#include "platform/shell/ProcessExit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

int systemOpen(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

int systemFstat(int fd, struct stat* st)
{
    return ::fstat(fd, st);
}

int systemStat(const char* path, struct stat* st)
{
    return ::stat(path, st);
}

SingleInstance::Calls& calls()
{
    static SingleInstance::Calls current{&systemOpen, &::write, &systemFstat, &systemStat};
    return current;
}

// The file name of the program a process runs; empty when it cannot be seen.
QString programOf(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    target.remove(QStringLiteral(" (deleted)"));
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
}

// What the system tells of a process: whether it is there, whether it has ended (a zombie its
// parent has not collected yet), and when it started (clock ticks since boot); every user may read
// it.
struct ProcessState {
    bool seen = false;      // its state could be read
    bool gone = false;      // there is no such process, or it has ended
    QByteArray startTime;
};

ProcessState processState(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) {
        const bool gone = ::kill(pid_t(pid), 0) == -1 && errno == ESRCH;
        return {gone, gone, {}};
    }
    const QByteArray stat = f.readAll();
    // The program's name in brackets may hold blanks and brackets; the fields follow the last one.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 1).simplified().split(' ');
    if (fields.size() < 20)
        return {};
    const char state = fields.at(0).isEmpty() ? '\0' : fields.at(0).at(0);
    return {true, state == 'Z' || state == 'X' || state == 'x', fields.at(19)};
}

// Where a lock stands, as every name of its folder leads to it (a symlink, a relative path): a copy
// of the lock in another folder names another place. The path alone does not know a folder
// reached by two names (a bind mount), which folderOf does.
QByteArray placeOf(const QString& path)
{
    const QFileInfo folder(QFileInfo(path).absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return QFile::encodeName(QDir(canonical.isEmpty() ? folder.absoluteFilePath() : canonical).filePath(QFileInfo(path).fileName()));
}

// The lock's folder by what it is, whatever name reached it: its disk's and its own number
// ("device:inode"); empty when it cannot be seen. A network disk (sshfs) may number each name and
// each look apart, so a number that differs proves nothing there: the place's path is asked then.
QByteArray folderOf(const QString& path)
{
    struct stat st {};
    if (calls().stat(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), &st) != 0)
        return {};
    return QByteArray::number(quint64(st.st_dev)) + ':' + QByteArray::number(quint64(st.st_ino));
}

QDateTime writtenAt(const struct stat& st)
{
    return QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
}

struct LockFile {
    QByteArray content;
    QDateTime since;      // when the lock read was written
    bool read = false;    // false when the lock cannot be read
    bool folder = false;
    bool missing = false; // there was no lock (another copy removed it meanwhile)
};

LockFile readLock(const QString& path)
{
    LockFile lock;
    const int fd = calls().open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0) {
        lock.missing = errno == ENOENT;
        struct stat st {};
        if (calls().stat(QFile::encodeName(path).constData(), &st) == 0) {
            lock.folder = S_ISDIR(st.st_mode);
            lock.since = writtenAt(st);
        }
        return lock;
    }
    struct stat st {};
    if (calls().fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        lock.folder = true;
    } else {
        // The time of the lock read, not of whatever file holds its name a moment later.
        lock.since = writtenAt(st);
        QFile f;
        if (f.open(fd, QIODevice::ReadOnly)) {
            lock.content = f.readAll();
            lock.read = true;
        }
    }
    ::close(fd);
    return lock;
}

bool removeFile(const QString& path, int* error)
{
    if (::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT)
        return true;
    *error = errno;
    return false;
}

// Writes the whole content to the file; 0 or the system's error number.
int writeWhole(int fd, const QByteArray& content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t n = calls().write(fd, content.constData() + written, size_t(content.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        written += n;
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return errno;
    return 0;
}

// Gives the written file the lock's name, never over a file there: 0, or the system's error number
// (EEXIST when there is a lock).
int publish(const QByteArray& from, const QByteArray& to)
{
    if (::link(from.constData(), to.constData()) == 0)
        return 0;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS)
        return errno;
    // A disk without hard links (a FAT stick) renames without replacing.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    return errno;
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
    if (!replacement.fstat)
        replacement.fstat = &systemFstat;
    if (!replacement.stat)
        replacement.stat = &systemStat;
    return std::exchange(calls(), replacement);
}

SingleInstance::Outcome SingleInstance::tryLock()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    // A stale lock removed, the next try makes the lock; a lock written again meanwhile is judged
    // again, and one that vanished before it was read (another copy starting at the same moment
    // took it away) is tried again, never judged as one that cannot be read.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const Outcome outcome = create();
        if (outcome != Outcome::RunningHere || m_error != EEXIST)
            return outcome;
        m_error = 0;
        const LockFile lock = readLock(m_path);
        if (lock.folder) {
            m_error = EISDIR;
            return Outcome::Unwritable;
        }
        if (lock.missing)
            continue;
        const Outcome held = judge(lock.content, lock.since);
        if (held != Outcome::Taken)
            return held;
        // Left by a copy that no longer runs here: it goes, unless it changed since it was read.
        if (readLock(m_path).content == lock.content && !removeFile(m_path, &m_error))
            return Outcome::Unwritable;
    }
    return Outcome::RunningHere;
}

SingleInstance::Outcome SingleInstance::takeOver()
{
    if (m_fd >= 0)
        return Outcome::Taken;
    if (readLock(m_path).content == m_seen && !removeFile(m_path, &m_error))
        return Outcome::Unwritable;
    return tryLock();
}

void SingleInstance::unlock()
{
    if (m_fd < 0)
        return;
    ProcessExit::releaseAtEnd(this, {});
    if (held())
        ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}

bool SingleInstance::held() const
{
    if (m_fd < 0)
        return false;
    // The lock under its name holds what this copy wrote: its process, its start and the token
    // drawn when it took the lock are this taking's alone, whatever the disk numbers its files.
    const LockFile lock = readLock(m_path);
    return lock.read && lock.content == m_content;
}

// The lock is written whole under a name of this process's own and only then given the lock's
// name, never over another file: a copy starting at the same moment sees no lock or a whole one.
// A lock that cannot be written whole is removed again, so a full disk keeps no empty lock.
// EEXIST in m_error when there is one already.
SingleInstance::Outcome SingleInstance::create()
{
    m_error = 0;
    const QByteArray path = QFile::encodeName(m_path);
    const QByteArray own = path + '.' + QByteArray::number(qint64(::getpid()));
    ::unlink(own.constData());
    const int fd = calls().open(own.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        m_error = errno;
        return Outcome::Unwritable;
    }
    const ProcessState self = processState(::getpid());
    const QByteArray content = QByteArray::number(qint64(::getpid())) + '\n' + programOf(::getpid()).toUtf8() + '\n' +
                               QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n' +
                               QSysInfo::bootUniqueId() + '\n' + self.startTime + '\n' + placeOf(m_path) + '\n' +
                               QByteArray::number(QRandomGenerator::system()->generate64(), 16) + '\n' +
                               folderOf(m_path) + '\n';
    m_error = writeWhole(fd, content);
    if (m_error == 0)
        m_error = publish(own, path);
    ::unlink(own.constData());
    if (m_error != 0) {
        ::close(fd);
        return m_error == EEXIST ? Outcome::RunningHere : Outcome::Unwritable;
    }
    m_fd = fd;
    m_content = content;
    ProcessExit::releaseAtEnd(this, [this] { unlock(); });
    return Outcome::Taken;
}

// Taken: the lock is stale (its copy ran on this computer and no longer does), RunningHere: a copy
// runs on this computer, HeldElsewhere: any other lock, and one whose holder cannot be told.
// A lock's lines: process id, program, computer name, computer id, boot id, the process's start
// time, the place of the lock as written, the token of this taking, its folder's numbers (none in
// a lock of an earlier version).
SingleInstance::Outcome SingleInstance::judge(const QByteArray& content, const QDateTime& since)
{
    const QList<QByteArray> lines = content.split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).toLongLong(&ok);
    m_holder = {QString::fromUtf8(lines.value(2)), since};
    m_seen = content;
    if (!ok || pid <= 0 || lines.size() < 3) {
        m_holder.computer.clear();
        return Outcome::HeldElsewhere;
    }
    // Computers cloned from one image share their id: one of another name is another computer.
    const QByteArray computerId = lines.value(3);
    const QByteArray ourId = QSysInfo::machineUniqueId();
    const bool sameName = m_holder.computer.isEmpty() || m_holder.computer == QSysInfo::machineHostName();
    const bool sameId = computerId.isEmpty() || ourId.isEmpty() || computerId == ourId;
    if (!sameName || !sameId)
        return Outcome::HeldElsewhere;
    const QByteArray bootId = lines.value(4);
    if (!bootId.isEmpty() && bootId != QSysInfo::bootUniqueId())
        return Outcome::Taken;
    const ProcessState holder = processState(pid);
    if (holder.gone)
        return Outcome::Taken;
    const QByteArray startTime = lines.value(5);
    if (holder.seen && !startTime.isEmpty()) {
        // The process id is another process's now.
        if (holder.startTime != startTime)
            return Outcome::Taken;
        // Its copy holds a lock in another place: this one came with a copy of the data root. One
        // folder reached by another name (a bind mount) is the same place: its numbers say so.
        const QByteArray written = lines.value(6);
        const QByteArray folder = lines.value(8);
        if (written.isEmpty() || written == placeOf(m_path) || (!folder.isEmpty() && folder == folderOf(m_path)))
            return Outcome::RunningHere;
        return Outcome::Taken;
    }
    // A lock of a version that wrote no start time is judged by the program the process runs.
    const QString program = QString::fromUtf8(lines.value(1));
    const QString now = programOf(pid);
    if (!now.isEmpty() && !program.isEmpty())
        return now == QFileInfo(program).fileName() ? Outcome::RunningHere : Outcome::Taken;
    return Outcome::HeldElsewhere;
}
