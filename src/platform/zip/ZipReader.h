#pragma once

#include "platform/error/PlatformError.h"
#include "platform/zip/ZipWriter.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What went wrong in reading an archive, for a caller that tells the user which entry and why:
// the archive cannot be opened (missing, cut short, its directory damaged; `entry` empty), two
// entries carry one name (`entry` that name), an entry's data is damaged (a CRC mismatch, a read
// error) or holds more than the archive declares for it, or its file or folder cannot be written
// (`systemError` the errno). Its number is 75; its description says it in Turkish, naming the entry
// or file and the cause (a CRC mismatch, a password, a full disk); its file is the archive, or the
// file or folder that could not be written.
class ZipError : public PlatformError {
public:
    enum class Kind { Unreadable, DuplicateName, Damaged, LargerThanDeclared, CannotWrite };
    ZipError(Kind kind, QString entry, int systemError, const QString& description, const QString& file);

    Kind kind() const noexcept { return m_kind; }
    const QString& entry() const noexcept { return m_entry; }
    int systemError() const noexcept { return m_systemError; }

private:
    Kind m_kind;
    QString m_entry;
    int m_systemError;
};

// Reads zip archives: the entry list, and extraction with the stored paths. Every failure is a
// ZipError but for an unsafe name.
class ZipReader {
public:
    // The entries' names as stored, folder entries included ("DATA/"). Throws PlatformError
    // 75 when the file is missing or not a readable zip archive.
    static QStringList entries(const QString& archivePath);

    // Each entry's name with the size that the archive declares for it once unpacked. Throws
    // PlatformError 75 as entries() does.
    static QList<QPair<QString, quint64>> declaredSizes(const QString& archivePath);

    // A name that stays inside the folder it is extracted into: relative, no drive, no ".."
    // component ("\" counts as a separator too).
    static bool isSafeName(const QString& name);

    // Extracts every entry under the folder with its relative path, creating folders.
    // Checks every name before writing anything: an unsafe one throws PlatformError 75 and
    // nothing is extracted. A damaged entry throws 75 too (what was extracted stays), also one
    // that unpacks to more than the archive declares for it: no entry writes more than that.
    static void extractAll(const QString& archivePath, const QString& folder,
                           const ZipWriter::Progress& progress = {});

    // Puts the parts of a cut archive together, in the order given, into the target (written
    // under a temporary name and renamed). Throws a ZipError on a part that cannot be read
    // (Unreadable) or a target that cannot be written whole (CannotWrite, with an empty entry).
    static void joinParts(const QStringList& parts, const QString& target);
};
