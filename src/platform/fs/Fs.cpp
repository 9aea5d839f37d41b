#include "platform/fs/Fs.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <cerrno>

namespace {

// Told by the cause the system gave at the failed call, read before anything else can change it.
PlatformError accessError(const QString& path, const QString& reason, int systemError = errno)
{
    return Fs::writeError(path, systemError, reason);
}

// The entry of `dir` named `name` without regard to case; exact spelling first.
QString matchEntry(const QString& dir, const QString& name)
{
    const QDir d(dir.isEmpty() ? QStringLiteral(".") : dir);
    if (QFileInfo::exists(d.filePath(name)))
        return name;
    const QStringList entries = d.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0)
            return e;
    return {};
}

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

} // namespace

QString Fs::display(const QString& path)
{
    return QDir::toNativeSeparators(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')));
}

QString Fs::resolve(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter())
        p = QLatin1Char('/') + p.mid(2);
    const bool absolute = p.startsWith(QLatin1Char('/'));
    const bool trailing = p.size() > 1 && p.endsWith(QLatin1Char('/'));

    QString out = absolute ? QStringLiteral("/") : QString();
    bool matching = true;
    for (QString part : p.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (matching && part != QLatin1String(".") && part != QLatin1String("..")) {
            const QString found = matchEntry(out, part);
            if (found.isEmpty())
                matching = false;
            else
                part = found;
        }
        if (!out.isEmpty() && !out.endsWith(QLatin1Char('/')))
            out += QLatin1Char('/');
        out += part;
    }
    if (trailing && !out.endsWith(QLatin1Char('/')))
        out += QLatin1Char('/');
    return out;
}

bool Fs::exists(const QString& path, bool folderFlag)
{
    const QString r = resolve(path);
    const QFileInfo info(r);
    if (!folderFlag) {
        QFile f(r);
        return info.isFile() && f.open(QIODevice::ReadOnly);
    }
    if (hasWildcard(info.fileName())) {
        const QDir dir(info.path(), info.fileName(), QDir::NoSort,
                       QDir::AllEntries | QDir::NoDotAndDotDot);
        return !dir.entryList().isEmpty();
    }
    return info.exists();
}

void Fs::writeFileAtomic(const QString& path, const QByteArray& data)
{
    const QString r = resolve(path);
    if (DiskSteps::fails("write", r))
        throw accessError(r, QStringLiteral("the file cannot be written"));
    QSaveFile f(r);
    errno = 0;
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size()) {
        const int error = errno;
        f.cancelWriting();
        throw accessError(r, f.errorString(), error);
    }
    commitWhole(f, r);
}

void Fs::commitWhole(QSaveFile& file, const QString& path)
{
    errno = 0;
    if (!file.flush()) {
        const int error = errno;
        const QString reason = file.errorString();
        file.cancelWriting();
        throw accessError(path, reason, error);
    }
    if (!file.commit()) {
        const int error = errno;
        throw accessError(path, file.errorString(), error);
    }
}

bool Fs::copyFile(const QString& from, const QString& to)
{
    if (DiskSteps::fails("copy", resolve(to)))
        return false;
    QFile in(resolve(from));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(resolve(to));
    if (!out.open(QIODevice::WriteOnly)) {
        // A folder in the target's place: that cause, not what a look-up on the way left in errno.
        if (QFileInfo(resolve(to)).isDir())
            errno = EISDIR;
        return false;
    }
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return false;
        if (out.write(chunk) != chunk.size())
            return false;
    }
    return out.flush() && out.commit();
}

bool Fs::deleteAny(const QString& path)
{
    const QString r = resolve(path);
    const QFileInfo info(r);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (DiskSteps::fails("remove", r))
        return false;
    // A file that keeps its permissions is still removed where the folder allows it.
    (void)QFile::setPermissions(r, info.permissions() | QFileDevice::WriteOwner);
    return QFile::remove(r);
}

bool Fs::mkpath(const QString& path)
{
    const QString r = resolve(path);
    if (DiskSteps::fails("mkpath", r))
        return QFileInfo(r).isDir();
    return QDir().mkpath(r);
}

bool Fs::removeFolder(const QString& path)
{
    const QString r = resolve(path);
    const QFileInfo info(r);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (DiskSteps::fails("removeFolder", r))
        return false;
    if (!info.isDir() || info.isSymLink())
        return deleteAny(r);
    return QDir(r).removeRecursively();
}

bool Fs::removeEmptyFolder(const QString& path)
{
    const QString r = resolve(path);
    if (!QFileInfo(r).isDir())
        return !QFileInfo::exists(r);
    if (DiskSteps::fails("removeFolder", r))
        return false;
    return QDir().rmdir(r);
}

bool Fs::rename(const QString& from, const QString& to)
{
    const QString r = resolve(from);
    if (DiskSteps::fails("rename", r))
        return false;
    return QFileInfo(r).isDir() ? QDir().rename(r, resolve(to)) : QFile::rename(r, resolve(to));
}

bool Fs::setPermissions(const QString& path, QFileDevice::Permissions permissions)
{
    const QString r = resolve(path);
    if (DiskSteps::fails("setPermissions", r))
        return false;
    return QFile::setPermissions(r, permissions);
}

bool Fs::clearFolder(const QString& path)
{
    const QString r = resolve(path);
    if (!QFileInfo(r).isDir())
        return true;
    bool ok = true;
    const QFileInfoList entries = QDir(r).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries)
        ok = (e.isDir() && !e.isSymLink() ? removeFolder(e.filePath()) : deleteAny(e.filePath())) && ok;
    return ok;
}

void Fs::copyTree(const QString& from, const QString& to)
{
    const QString src = resolve(from);
    if (!QFileInfo(src).isDir())
        return;
    const QString dst = resolve(to);
    if (!mkpath(dst))
        throw accessError(dst, QStringLiteral("the folder cannot be created"));
    const QFileInfoList entries = QDir(src).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        const QString target = dst + QLatin1Char('/') + e.fileName();
        if (e.isDir())
            copyTree(e.filePath(), target);
        else if (!copyFile(e.filePath(), target))
            throw accessError(target, QStringLiteral("cannot be copied from %1").arg(e.filePath()));
    }
}

QString Fs::shortPath(const QString& path)
{
    const QString r = resolve(path);
    return QFileInfo::exists(r) ? r : QString();
}

qint64 Fs::diskFree(const QString& path)
{
    const QStorageInfo info(resolve(path));
    return info.isValid() ? info.bytesAvailable() : -1;
}
