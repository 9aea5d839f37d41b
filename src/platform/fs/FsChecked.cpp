#include "platform/fs/Fs.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QByteArray checkSum(const QByteArray& payload)
{
    return QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
}

const qsizetype kSumSize = QCryptographicHash::hashLength(QCryptographicHash::Sha256);

} // namespace

void Fs::writeChecked(const QString& path, const QByteArray& payload)
{
    // QSaveFile flushes the file to the disk before it takes its name.
    if (DiskSteps::fails("write", path))
        throw writeError(path, errno);
    QSaveFile file(path);
    const QByteArray data = payload + checkSum(payload);
    // A failure is numbered by its cause (a full disk, no right), read as the call fails.
    const auto failed = [&](QSaveFile& f) {
        const int error = errno;
        const QString reason = f.errorString();
        f.cancelWriting();
        return writeError(path, error, reason);
    };
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.flush())
        throw failed(file);
    if (!file.commit())
        throw failed(file);
    if (!syncFolderOf(path))
        throw PlatformError(75, QStringLiteral("Path/File access error: %1 (its folder cannot be flushed)").arg(path), path);
}

std::optional<QByteArray> Fs::readChecked(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError || data.size() < kSumSize)
        return std::nullopt;
    const QByteArray payload = data.first(data.size() - kSumSize);
    if (checkSum(payload) != data.last(kSumSize))
        return std::nullopt;
    return payload;
}

bool Fs::syncFolderOf(const QString& path)
{
    if (DiskSteps::fails("sync", path))
        return false;
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
#else
    Q_UNUSED(path);
    return true;
#endif
}
