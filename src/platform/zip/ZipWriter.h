#pragma once

#include <QList>
#include <QString>

#include <functional>

// One file to be stored: its name inside the archive ("/" separated, relative) and the file
// on disk that holds its content.
struct ZipEntry {
    QString name;
    QString source;
};

// Writes zip archives. The archive is built under a temporary name beside the target and
// renamed when complete, so a target of that name appears only whole, and an earlier file
// of that name stays untouched when the write fails.
class ZipWriter {
public:
    // Percentage done, 0 to 100, reported while the archive is written (on the calling thread).
    using Progress = std::function<void(int percent)>;

    // Every file in the folder and its sub-folders whose name matches the mask ("*.MDB";
    // letter case ignored), named by its path relative to the folder, sorted by name.
    static QList<ZipEntry> folderEntries(const QString& folder, const QString& mask);

    // Deflate at the given level (0 to 9). Throws PlatformError 76 when the target folder
    // does not exist, 75 when a source cannot be read, and the file layer's writeError when the
    // archive cannot be written: numbered by the cause the system gave (a full disk, a disk
    // mounted read-only, no right to the folder), as every other file the program writes.
    static void write(const QString& archivePath, const QList<ZipEntry>& entries,
                      int level = 9, const Progress& progress = {});
};
