#include "platform/fs/TempFolder.h"

#include "platform/fs/DiskSteps.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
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

QString randomName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QStringLiteral("sinav-");
    for (int i = 0; i < 8; ++i)
        name += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return name;
}

// One folder made with only its owner's rights; false with errno set.
bool makeOwnFolder(const QString& path)
{
    if (DiskSteps::fails("mkpath", path)) {
        errno = EIO;
        return false;
    }
#ifdef Q_OS_UNIX
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0;
#else
    errno = EIO;
    return QDir().mkdir(path);
#endif
}

} // namespace

TempFolder::TempFolder() : m_parent(systemTempFolder())
{
    // A name another run took meanwhile is passed over; any other failure is the folder's own.
    for (int i = 0; i < 100; ++i) {
        const QString candidate = m_parent + QLatin1Char('/') + randomName();
        if (makeOwnFolder(candidate)) {
            m_path = candidate;
            m_error = 0;
            return;
        }
        m_error = errno;
        if (m_error != EEXIST)
            return;
    }
}

TempFolder::~TempFolder()
{
    // A folder that stays lies in the system's temporary folder under a name of its own, read by
    // nothing, and the system clears it.
    if (isValid())
        (void)Fs::removeFolder(m_path);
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
