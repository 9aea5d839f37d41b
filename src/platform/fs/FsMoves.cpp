#include "platform/fs/Fs.h"

#include "platform/fs/DiskSteps.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool Fs::renameOver(const QString& from, const QString& to)
{
    if (DiskSteps::fails("rename", from))
        return false;
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

bool Fs::moveToNewName(const QString& from, const QString& to)
{
    if (DiskSteps::fails("rename", from))
        return false;
#ifdef Q_OS_LINUX
    const QByteArray k = QFile::encodeName(from);
    const QByteArray h = QFile::encodeName(to);
    if (renameat2(AT_FDCWD, k.constData(), AT_FDCWD, h.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse to replace: a second link, then the first taken away.
    return errno == EINVAL && ::link(k.constData(), h.constData()) == 0 && ::unlink(k.constData()) == 0;
#else
    return QFile::rename(from, to);
#endif
}

bool Fs::makeFolder(const QString& path)
{
    if (DiskSteps::fails("mkpath", path))
        return false;
#ifdef Q_OS_UNIX
    return ::mkdir(QFile::encodeName(path).constData(), 0777) == 0;
#else
    return QDir().mkdir(path);
#endif
}

bool Fs::copyToNewFile(const QString& from, const QString& to)
{
    if (DiskSteps::fails("copy", to))
        return false;
    QFile k(from);
    if (!k.open(QIODevice::ReadOnly))
        return false;
#ifdef Q_OS_UNIX
    const QByteArray ad = QFile::encodeName(to);
    const int fd = ::open(ad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    int hata = 0;
    for (qint64 n; hata == 0 && (n = k.read(tampon.data(), tampon.size())) != 0;) {
        if (n < 0)
            hata = EIO;
        for (qint64 yazilan = 0; hata == 0 && yazilan < n;) {
            const ssize_t w = ::write(fd, tampon.constData() + yazilan, size_t(n - yazilan));
            if (w < 0 && errno != EINTR)
                hata = errno;
            yazilan += w > 0 ? w : 0;
        }
    }
    // On the disk before it is swapped in, so that a power cut never leaves a cut file in place.
    if (hata == 0 && ::fsync(fd) != 0)
        hata = errno;
    if (::close(fd) != 0 && hata == 0)
        hata = errno;
    if (hata == 0)
        return true;
    ::unlink(ad.constData());
    errno = hata;
    return false;
#else
    return !QFile::exists(to) && QFile::copy(from, to);
#endif
}
