#pragma once

// A step of the file and INI layers that failed is a result its caller must look at: a dropped
// one fails the build in every file that includes this, whatever the target's options.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

#include "platform/fs/FileWriteError.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

class QSaveFile;

// File-system access for a program whose paths were written for a case-blind file system
// with "\" separators. Every path the program builds goes through resolve().
class Fs {
public:
    // Backslashes become slashes and a drive letter ("C:\") becomes the root. Each leading
    // component that exists is replaced by the entry spelled that way on disk, matched
    // without regard to case (an exact match wins); from the first missing component on,
    // the rest is kept as given. A trailing separator stays.
    static QString resolve(const QString& path);

    // A path as the user meets it (shown, written into a settings file, offered in a dialog):
    // the system's own separators, whichever the program built it with. Nothing is looked up.
    static QString display(const QString& path);

    // Without folderFlag: a file that exists and can be opened for reading (a folder, a
    // wildcard name or an unreadable file give false). With it: anything of that name,
    // file or folder; a last component with * or ? matches any entry. A reader that goes on with
    // a default when its file is absent asks FileState instead, which tells a missing file from
    // one that is there and cannot be read.
    static bool exists(const QString& path, bool folderFlag = false);

    // Writes the whole file or nothing: the old content stays when the write fails.
    // Throws writeError by the cause of the failed step.
    static void writeFileAtomic(const QString& path, const QByteArray& data);

    // Commits a save file opened for writing, or throws writeError by its cause and
    // leaves the file of that name as it was. Its last buffered bytes go out first, on their
    // own: a disk that runs full in them takes part without reporting an error, which commit()
    // by itself lets through as success.
    static void commitWhole(QSaveFile& file, const QString& path);

    // Writes the whole file or nothing, with a check sum after its content, and flushes it and
    // its folder to the disk before it returns, also through a power cut. Throws PlatformError
    // numbered by its cause (failureNumber) with the reason.
    static void writeChecked(const QString& path, const QByteArray& payload);
    // The content of a file written by writeChecked; nothing when the file is missing or cannot
    // be read, or when a byte of it was changed, cut or added since.
    static std::optional<QByteArray> readChecked(const QString& path);
    // Flushes the folder that holds the path, so that a rename or removal in it reaches the disk.
    // False when the folder cannot be flushed.
    [[nodiscard]] static bool syncFolderOf(const QString& path);

    // Every step below that can fail says whether it worked, and a caller must look: a step that
    // failed unseen lets a change go on, report success, and leave evidence that a later recovery
    // acts on wrongly.
    // Adds the bytes at the end of a file, creating it when missing, and sends them to the disk:
    // all of them or none, for a file the disk took only a part of is cut back to its old end.
    // False when they could not be written; errno then tells why.
    [[nodiscard]] static bool appendWhole(const QString& path, const QByteArray& data);
    // Whether the user may write the file, or into the folder, now: a disk mounted read-only, a
    // protected file and a missing right all give false, with errno telling which.
    static bool writable(const QString& path);
    // Whether the disk that holds the path (the folder of a file not there yet) is mounted
    // read-only or write-protected, which no right on a file or folder can change.
    static bool onWriteProtectedDisk(const QString& path);
    // Why a step failed, in words, from the system's error number ("diskte yer kalmadı").
    static QString failureReason(int systemError);
    // The error number that tells a failed write by its cause (a row of storageFailures): 61 for
    // a full disk, 71 for a disk mounted read-only, 70 for a file or folder the user has no right
    // to, 76 for a folder that is not there, 75 for any other.
    static int failureNumber(int systemError);
    // The error of a file that could not be written, numbered by the cause the system gave at
    // the failed call (failureNumber) and naming the file; `reason` words a failure the system
    // gave no number for. errno is left at the cause, for a layer that answers false.
    static FileWriteError writeError(const QString& path, int systemError, const QString& reason = {});
    // Copies a file over the target; the target keeps its old content when the copy fails.
    [[nodiscard]] static bool copyFile(const QString& from, const QString& to);
    // Deletes a file whatever its permissions; true when it is gone (also when it never was).
    [[nodiscard]] static bool deleteAny(const QString& path);
    // Creates the folder and every missing folder above it; true when it is there.
    [[nodiscard]] static bool mkpath(const QString& path);
    // Deletes everything inside a folder, the folder itself stays; nothing when it is missing.
    [[nodiscard]] static bool clearFolder(const QString& path);
    // Deletes a folder with everything inside it; true when it is gone (also when it never was).
    [[nodiscard]] static bool removeFolder(const QString& path);
    // Removes the folder when it is empty; true when it is gone (a folder with content stays).
    [[nodiscard]] static bool removeEmptyFolder(const QString& path);
    // Gives a file or folder another name in the same volume; false when the target exists.
    [[nodiscard]] static bool rename(const QString& from, const QString& to);
    // The three below take their paths as given, not resolved: a name that differs in letter case
    // only is another file to them. False with errno set when the step fails.
    // Gives a file the other name, replacing a file of that name in one step.
    [[nodiscard]] static bool renameOver(const QString& from, const QString& to);
    // Gives a file a name that nothing holds, not even a link that points nowhere; never writes
    // over a file or through a link.
    [[nodiscard]] static bool moveToNewName(const QString& from, const QString& to);
    // Copies a file to a name that nothing holds, on the disk before it returns; nothing of the
    // copy stays when it fails.
    [[nodiscard]] static bool copyToNewFile(const QString& from, const QString& to);
    // Makes one folder in a folder that is there.
    [[nodiscard]] static bool makeFolder(const QString& path);
    [[nodiscard]] static bool setPermissions(const QString& path, QFileDevice::Permissions permissions);
    // Copies a folder's files and sub-folders into another folder, creating it and replacing
    // files of the same name. Nothing happens when the source is missing. Throws
    // PlatformError 75 on a file that cannot be copied.
    static void copyTree(const QString& from, const QString& to);
    // The resolved path when it exists, else an empty text (there are no 8.3 names here).
    static QString shortPath(const QString& path);
    // Bytes free for the user on the volume that holds the path; -1 when unknown.
    static qint64 diskFree(const QString& path);
    // The files below the folder, in its sub-folders too, whose path holds a name that is not
    // valid in the encoding of file names (such as one copied from an older system in its own
    // code page): Qt's listings pass over them without a word. Each is given relative to the
    // folder, as the bytes of its name, with "/" between the parts. Links are not followed.
    static QList<QByteArray> undecodableFiles(const QString& folder);

    // The folder of the running program.
    static QString programFolder();
    // Where the databases and INI files lie: $SINAV_VERI_YOLU, else the program folder; always an
    // absolute path without "." or ".." parts (a relative name is taken from the current folder).
    static QString dataRoot();
    // The stand-in for the Windows system folder (marker files, BoslukRp.ini):
    // $SINAV_SISTEM_YOLU, else "sistem" under the data root; created when missing.
    static QString systemFolder();
    static QString documentsFolder();
};
