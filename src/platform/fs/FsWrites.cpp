#include "platform/fs/Fs.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <sys/statvfs.h>
#include <unistd.h>
#endif

bool Fs::appendWhole(const QString& path, const QByteArray& data)
{
    const QString r = resolve(path);
    if (DiskSteps::fails("write", r))
        return false;
    // Without a buffer of its own: the bytes go to the disk in the write, and a file that took a
    // part of them can be cut back at once.
    QFile file(r);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 end = file.size();
    if (file.write(data) == data.size())
        return true;
    const int error = errno;
    // What the disk took of the bytes goes again, so that the file ends where it ended.
    (void)file.resize(end);
    errno = error;
    return false;
}

bool Fs::writable(const QString& path)
{
#ifdef Q_OS_UNIX
    return ::access(QFile::encodeName(resolve(path)).constData(), W_OK) == 0;
#else
    return QFileInfo(resolve(path)).isWritable();
#endif
}

bool Fs::onWriteProtectedDisk(const QString& path)
{
#ifdef Q_OS_UNIX
    QFileInfo place(resolve(path));
    while (!place.exists() && !place.isRoot())
        place.setFile(place.absolutePath());
    struct statvfs disk {};
    return ::statvfs(QFile::encodeName(place.absoluteFilePath()).constData(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

QString Fs::failureReason(int systemError)
{
    switch (systemError) {
    case EROFS:
        return QStringLiteral("disk salt okunur bağlanmış");
    case EPERM:
    case EACCES:
        return QStringLiteral("değiştirilmesine izin verilmiyor (dosya ya da klasör korumalı)");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("diskte yer kalmadı");
    case ENAMETOOLONG:
        return QStringLiteral("yol çok uzun");
    case ENOENT:
        return QStringLiteral("dosya ya da klasör bulunamadı");
    case EEXIST:
    case ENOTDIR:
    case EISDIR:
        return QStringLiteral("o adda başka türden bir dosya ya da klasör var");
    case EIO:
        return QStringLiteral("disk okuma-yazma hatası");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("başka bir program tarafından kullanılıyor");
    case 0:
        return QStringLiteral("sistem bir neden bildirmedi");
    default:
        return QStringLiteral("işletim sistemi hatası %1").arg(systemError);
    }
}

int Fs::failureNumber(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return 61;
    case EROFS:
        return 71;
    case EPERM:
    case EACCES:
        return 70;
    case ENOENT:
        return 76;
    default:
        return 75;
    }
}

FileWriteError Fs::writeError(const QString& path, int systemError, const QString& reason)
{
    const QString neden = reason.isEmpty() || systemError != 0 ? failureReason(systemError) : reason;
    errno = systemError;
    return FileWriteError(PlatformError(failureNumber(systemError), QStringLiteral("Path/File access error: %1 (%2)").arg(path, neden), path),
                          neden);
}
