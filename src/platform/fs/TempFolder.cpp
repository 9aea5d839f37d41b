#include "platform/fs/TempFolder.h"

#include "platform/fs/DiskSteps.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The system's temporary folder as the environment names it (also one that is missing, which is
// then told), absolute; a relative name is taken from the current folder.
QString systemTempFolder()
{
    QString folder = qEnvironmentVariable("TMPDIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder));
}

const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
const QString prefix = QStringLiteral("sinav-");
const qsizetype nameLength = 8;
const QString lockSuffix = QStringLiteral(".kilit");

QString randomName()
{
    QString name = prefix;
    for (int i = 0; i < nameLength; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

// One folder made with only its owner's rights; false with errno set.
bool makeOwnFolder(const QString& path)
{
    if (DiskSteps::fails("mkpath", path))
        return false;
#ifdef Q_OS_UNIX
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
#else
    errno = EIO;
    return QDir().mkdir(path);
#endif
}

// A name of the program's own folders: the prefix and eight letters or digits.
bool ownName(const QString& name)
{
    if (name.size() != prefix.size() + nameLength || !name.startsWith(prefix))
        return false;
    for (qsizetype i = prefix.size(); i < name.size(); ++i)
        if (name.at(i).unicode() > 0x7F || !std::strchr(letters, char(name.at(i).unicode())))
            return false;
    return true;
}

#ifdef Q_OS_UNIX
// The lock that marks a folder in use, made new and held; -1 when the name is taken (errno
// EEXIST) or the file cannot be made.
int takeNewLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The lock of a folder another run made, taken when no running copy holds it; -1 otherwise.
int takeLeftLock(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

} // namespace

TempFolder::TempFolder() : m_parent(systemTempFolder())
{
    // A name another run took meanwhile is passed over; any other failure is the folder's own.
    for (int i = 0; i < 100; ++i) {
        const QString candidate = m_parent + QLatin1Char('/') + randomName();
#ifdef Q_OS_UNIX
        // The lock comes before the folder, so that no folder of this kind is ever without its
        // lock while its maker runs. A lock that cannot be made (a disk that takes no new file)
        // only leaves the folder to the system's clearing, should the program be killed.
        m_lock = takeNewLock(candidate + lockSuffix);
        if (m_lock < 0 && errno == EEXIST)
            continue;
#endif
        if (makeOwnFolder(candidate)) {
            m_path = candidate;
            m_error = 0;
            return;
        }
        m_error = errno;
#ifdef Q_OS_UNIX
        if (m_lock >= 0) {
            (void)Fs::deleteAny(candidate + lockSuffix);
            ::close(m_lock);
            m_lock = -1;
        }
#endif
        if (m_error != EEXIST)
            return;
    }
}

TempFolder::~TempFolder()
{
    // A folder that stays lies in the system's temporary folder under a name of its own, read by
    // nothing, and the next start or the system clears it.
    if (isValid())
        (void)Fs::removeFolder(m_path);
#ifdef Q_OS_UNIX
    if (m_lock >= 0) {
        if (isValid() && !QFileInfo::exists(m_path))
            (void)Fs::deleteAny(m_path + lockSuffix);
        ::close(m_lock);
    }
#endif
}

int TempFolder::clearLeftovers()
{
    int removed = 0;
#ifdef Q_OS_UNIX
    const QDir parent(systemTempFolder());
    for (const QFileInfo& e : parent.entryInfoList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot)) {
        // A folder, or a lock left without its folder (killed between the two).
        const bool lockOnly = e.fileName().endsWith(lockSuffix);
        const QString name = lockOnly ? e.fileName().chopped(lockSuffix.size()) : e.fileName();
        if (!ownName(name) || e.isSymLink() || (lockOnly ? !e.isFile() : !e.isDir()))
            continue;
        const QString folder = parent.filePath(name);
        if (lockOnly && QFileInfo::exists(folder))
            continue;
        const int fd = takeLeftLock(folder + lockSuffix);
        if (fd < 0)
            continue;
        struct stat st {};
        const bool own = lockOnly || (::lstat(QFile::encodeName(folder).constData(), &st) == 0 &&
                                      S_ISDIR(st.st_mode) && st.st_uid == ::geteuid());
        if (own && (lockOnly || Fs::removeFolder(folder))) {
            (void)Fs::deleteAny(folder + lockSuffix);
            removed += lockOnly ? 0 : 1;
        }
        ::close(fd);
    }
#endif
    return removed;
}

QString TempFolder::filePath(const QString& name) const
{
    return m_path + QLatin1Char('/') + name;
}

QString TempFolder::failure() const
{
    return QStringLiteral("'") + Fs::display(m_parent) + QStringLiteral("' klasöründe geçici bir klasör oluşturulamadı: ") +
           Fs::failureReason(m_error) + QLatin1Char('.');
}

TempFolderError::TempFolderError(const TempFolder& folder)
    : PlatformError(Fs::failureNumber(folder.systemError()), folder.failure(), folder.parent())
{
}
