#pragma once

// A file that is there but cannot be read, as a file without read permission is for the user.
// Root reads any file whatever its permission bits, so there the path becomes a link to a
// kernel setting that nobody may read. False when neither can be arranged.

#include <QDir>
#include <QFile>
#include <QFileInfo>

inline bool okunamazDosyaYap(const QString& yol, const QByteArray& icerik = QByteArray("x"))
{
    QFile::remove(yol);
    {
        QFile f(yol);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(icerik);
    }
    QFile::setPermissions(yol, QFileDevice::Permissions());
    const auto okunur = [&] {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly);
    };
    if (!okunur())
        return true;
    QFile::remove(yol);
    const QString yazmaYalniz = QStringLiteral("/proc/sys/vm/compact_memory");
    if (!QFileInfo(yazmaYalniz).isFile() || !QFile::link(yazmaYalniz, yol))
        return false;
    return QFileInfo(yol).isFile() && !okunur();
}

// What a reader meets at a file's place that it cannot read: a folder of the file's name, or a
// file without the read right (okunamazDosyaYap). False when it cannot be arranged.
inline bool okunamazYerYap(const QString& yol, bool klasor, const QByteArray& icerik = QByteArray("x"))
{
    QFile::remove(yol);
    return klasor ? QDir().mkpath(yol) : okunamazDosyaYap(yol, icerik);
}

// Removes whatever lies at the path: a file, a link or a folder.
inline void yeriTemizle(const QString& yol)
{
    QFile::remove(yol);
    QDir(yol).removeRecursively();
}
