#include "platform/zip/ZipWriter.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <algorithm>
#include <cerrno>

namespace {

struct ProgressState {
    const ZipWriter::Progress* progress;
    int last = -1;
};

void reportProgress(zip_t*, double done, void* ud)
{
    auto* st = static_cast<ProgressState*>(ud);
    const int percent = std::clamp(static_cast<int>(done * 100.0 + 0.5), 0, 100);
    if (percent != st->last) {
        st->last = percent;
        (*st->progress)(percent);
    }
}

// Whether the library failed in writing the archive (its temporary file made, written, closed or
// renamed), not in reading one of its sources; a disk that is full or read-only fails only writes,
// whichever step met it.
bool archiveWriteFailed(zip_error_t* error)
{
    if (zip_error_system_type(error) != ZIP_ET_SYS)
        return false;
    switch (zip_error_code_zip(error)) {
    case ZIP_ER_TMPOPEN:
    case ZIP_ER_WRITE:
    case ZIP_ER_CLOSE:
    case ZIP_ER_RENAME:
    case ZIP_ER_REMOVE:
        return true;
    default: {
        const int systemError = zip_error_code_system(error);
        return systemError == ENOSPC || systemError == EDQUOT || systemError == EROFS;
    }
    }
}

// The reason follows the file in brackets, as the file layer gives it, so that the file's name is
// read whole. An archive that could not be written is told by the cause the system gave, as the
// file layer tells any other file (a full disk, one mounted read-only, no right to the folder).
[[noreturn]] void fail(int number, const QString& what, zip_t* za, const QString& file = {})
{
    QString reason;
    if (za) {
        zip_error_t* error = zip_get_error(za);
        if (archiveWriteFailed(error)) {
            const int systemError = zip_error_code_system(error);
            zip_discard(za);
            throw Fs::writeError(file, systemError);
        }
        reason = QString::fromLocal8Bit(zip_strerror(za));
        zip_discard(za);
    }
    throw PlatformError(number, reason.isEmpty() ? what : what + QStringLiteral(" (") + reason + QLatin1Char(')'), file);
}

} // namespace

QList<ZipEntry> ZipWriter::folderEntries(const QString& folder, const QString& mask)
{
    QList<ZipEntry> found;
    // Named from an absolute folder: a relative one would leave its own path in every name.
    const QDir root(QFileInfo(folder).absoluteFilePath());
    QDirIterator it(root.path(), QStringList{mask}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        found.append({root.relativeFilePath(path), path});
    }
    std::sort(found.begin(), found.end(),
              [](const ZipEntry& a, const ZipEntry& b) { return a.name < b.name; });
    return found;
}

void ZipWriter::write(const QString& archivePath, const QList<ZipEntry>& entries, int level,
                      const Progress& progress)
{
    if (!QFileInfo(QFileInfo(archivePath).absolutePath()).isDir())
        throw PlatformError(76, QStringLiteral("Path not found: ") + archivePath, archivePath);

    // libzip builds the archive in a temporary file and renames it on close; an existing file
    // of that name is only replaced then, so build on a name of our own and rename after.
    const QString partial = archivePath + QStringLiteral(".part");
    // One left from before is truncated by the open.
    (void)Fs::deleteAny(partial);
    int err = 0;
    zip_t* za = zip_open(QFile::encodeName(partial).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        zip_error_t error;
        zip_error_init_with_code(&error, err);
        const int systemError = zip_error_system_type(&error) == ZIP_ET_SYS ? zip_error_code_system(&error) : 0;
        zip_error_fini(&error);
        throw Fs::writeError(archivePath, systemError);
    }

    for (const ZipEntry& e : entries) {
        if (!QFileInfo(e.source).isFile())
            fail(75, QStringLiteral("Cannot read ") + e.source, za, e.source);
        zip_source_t* src = zip_source_file(za, QFile::encodeName(e.source).constData(), 0, -1);
        if (!src)
            fail(75, QStringLiteral("Cannot read ") + e.source, za, e.source);
        const zip_int64_t idx = zip_file_add(za, e.name.toUtf8().constData(), src,
                                             ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
        if (idx < 0) {
            zip_source_free(src);
            fail(75, QStringLiteral("Cannot add ") + e.name, za, archivePath);
        }
        zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE,
                                 static_cast<zip_uint32_t>(std::clamp(level, 0, 9)));
    }

    ProgressState state{&progress};
    if (progress)
        zip_register_progress_callback_with_state(za, 0.01, reportProgress, nullptr, &state);
    // A write the file layer's test hook fails is told as the real failure is.
    if (DiskSteps::fails("write", partial)) {
        const int error = errno;
        zip_discard(za);
        throw Fs::writeError(archivePath, error);
    }
    if (zip_close(za) != 0)
        fail(75, QStringLiteral("Cannot write ") + archivePath, za, archivePath);
    if (entries.isEmpty()) {
        // libzip writes no file for an empty archive; an empty zip is 22 bytes of end record,
        // written whole or not at all in the archive's place.
        static const char endRecord[22] = {'P', 'K', 5, 6};
        Fs::writeFileAtomic(archivePath, QByteArray(endRecord, sizeof endRecord));
        return;
    }
    // The whole archive takes the place of an earlier one in one step: the earlier one stays
    // until then.
    if (!Fs::renameOver(partial, archivePath)) {
        const int error = errno;
        // A partial archive left keeps its own name and is truncated by the next write.
        (void)Fs::deleteAny(partial);
        throw PlatformError(Fs::failureNumber(error), QStringLiteral("Cannot write ") + archivePath, archivePath);
    }
}
