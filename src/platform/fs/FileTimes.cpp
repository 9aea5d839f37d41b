#include "platform/fs/FileTimes.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_UNIX
namespace {
qint64 ms(const timespec& t) { return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000; }
FileTimes timesOf(const struct stat& st) { return {qint64(st.st_size), ms(st.st_mtim), ms(st.st_ctim)}; }
} // namespace
#endif

FileTimes FileTimes::of(const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return timesOf(st);
#else
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
#endif
}

FileTimes FileTimes::withHead(const QString& path, qsizetype bytes, QByteArray& head)
{
    head.clear();
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);   // a pipe there does not hold the look up
    if (fd < 0) return {};
    struct stat st {};
    FileTimes times;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        head.resize(bytes);
        const ssize_t got = ::pread(fd, head.data(), size_t(bytes), 0);
        head.resize(got > 0 ? qsizetype(got) : 0);
        times = timesOf(st);
    }
    ::close(fd);
    return times;
#else
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) return {};
    head = f.read(bytes);
    return of(path);
#endif
}
