#include "platform/db/Compact.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/SqliteValue.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sqlite3.h>

namespace db {
namespace {

struct Connection {
    sqlite3* conn = nullptr;
    ~Connection() { sqlite3_close_v2(conn); }
};

void openForCompaction(Connection& c, const QString& path)
{
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &c.conn,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
    if (rc != SQLITE_OK) throwSqlite(c.conn, rc, path);
    // A file the engine could open for reading only (its right to write taken, its disk read-only)
    // is told as read-only before a step fails on it by another cause.
    if (sqlite3_db_readonly(c.conn, "main") == 1)
        throw PlatformError(Fs::onWriteProtectedDisk(path) ? 71 : 3027, QStringLiteral("Cannot update. Database or object is read-only: '%1'").arg(path), path);
    sqlite3_extended_result_codes(c.conn, 1);
    registerExtensions(c.conn);   // the indexes are rebuilt with TRNOCASE
}

// Another process's lock reads as "file in use", as the old engine reported it.
[[noreturn]] void rethrowBusyAsInUse(const PlatformError& e)
{
    if (e.number() == 3260) throwJet(75);
    throw e;
}

// A step of the compaction on the disk that failed, told by its cause: a file or folder the user
// has no right to as that, a write-protected disk as one, a full disk as one; any other
// as a file in use.
[[noreturn]] void stepFailed(const QString& file, int systemError)
{
    switch (Fs::failureNumber(systemError)) {
    case 70:
        throw PlatformError(70, QStringLiteral("Permission denied: '%1' (%2)").arg(file, Fs::failureReason(systemError)),
                            file);
    case 71:
        throw PlatformError(71, QStringLiteral("Cannot update. Disk write-protected: '%1' (%2)")
                                      .arg(file, Fs::failureReason(systemError)),
                            file);
    case 61:
        throw PlatformError(3026, QStringLiteral("Not enough space on disk: '%1'").arg(file), file);
    default:
        throwJet(75);
    }
}

// True when the file and its engine's files are all gone: a log left beside would be read into
// whatever file takes the name next.
[[nodiscard]] bool removeWithSidecars(const QString& path)
{
    bool gone = true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        gone = Fs::deleteAny(path + QLatin1String(suffix)) && gone;
    return gone;
}

} // namespace

void compact(const QString& src, const QString& dst)
{
    if (Workspace::isOpen(src) || Workspace::isOpen(dst)) throwJet(75);
    if (!QFileInfo::exists(src)) throwJet(3024, src, src);
    if (QFileInfo::exists(dst)) throwJet(3204, dst, dst);
    // A damaged file is told as such, not copied into a sound-looking database.
    checkDamage(src, {}, Depth::Pages);
    try {
        Connection c;
        openForCompaction(c, src);
        StmtPtr stmt = prepareSql(c.conn, QStringLiteral("VACUUM INTO ?"));
        bindValue(stmt.get(), 1, QFileInfo(dst).absoluteFilePath());
        runToEnd(c.conn, stmt.get(), src);
    } catch (const PlatformError& e) {
        // A half copy left is not read: the next compaction into it refuses it as existing.
        (void)removeWithSidecars(dst);
        rethrowBusyAsInUse(e);
    }
}

namespace {

QString compactingPath(const QString& path)
{
    return path + QStringLiteral(".sikistiriliyor");
}

// The number of tables of a database file read on its own, without the program's workspace; -1
// when it cannot be read (not a database, held, unreadable). With `whole`, the engine's check of
// every page must pass too.
int tableCount(const QString& path, bool whole)
{
    Connection c;
    if (sqlite3_open_v2(path.toUtf8().constData(), &c.conn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        return -1;
    const auto one = [&](const char* sql) -> QString {
        sqlite3_stmt* st = nullptr;
        QString out = QStringLiteral("-");
        if (sqlite3_prepare_v2(c.conn, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    };
    if (whole && one("PRAGMA integrity_check(1)") != QLatin1String("ok"))
        return -1;
    bool ok = false;
    const int n = one("select count(*) from sqlite_master where type = 'table'").toInt(&ok);
    return ok ? n : -1;
}

} // namespace

Settling settleCompaction(const QString& path, const QString& backupSuffix)
{
    const QString backup = Fs::resolve(path + backupSuffix);
    Settling settled = Settling::Nothing;
    if (QFileInfo::exists(backup)) {
        // Killed between moving the database aside and putting the compacted copy in its place;
        // or, by an older compaction that wrote into the database's own place, part-way through
        // that write, which leaves a file without tables.
        const bool missing = !QFileInfo::exists(path);
        if (missing || (tableCount(path, false) == 0 && tableCount(backup, false) > 0)) {
            settled = removeWithSidecars(path) && Fs::rename(backup, path) ? Settling::PutBack : Settling::Failed;
        }
    }
    // A compacted copy left is read by nothing and removed again at the next settling.
    (void)removeWithSidecars(compactingPath(path));
    return settled;
}

bool compactWithBackup(const QString& path, const QString& backupSuffix)
{
    const QString backup = Fs::resolve(path + backupSuffix);
    const QString fresh = compactingPath(path);
    if (Workspace::isOpen(path) || Workspace::isOpen(backup)) throwJet(75);
    // A database that could not be put back is missing, and nothing is compacted.
    if (settleCompaction(path, backupSuffix) == Settling::Failed || !QFileInfo::exists(path)) return false;
    // Leaving WAL mode below writes the file: a damaged one is told before that and kept as it is.
    checkDamage(path, {}, Depth::Pages);
    // Nothing of a compaction lands without the right to write the database and its folder: told
    // as such before any step, not as a database that cannot be opened.
    for (const QString& yer : {QFileInfo(path).absolutePath(), path})
        if (!Fs::writable(yer))
            stepFailed(yer, errno);
    // Fold the write-ahead log into the file first, so that renaming the file alone moves all of
    // it; leaving WAL mode needs every other connection gone, which also tells a file in use.
    try {
        Connection c;
        openForCompaction(c, path);
        StmtPtr stmt = prepareSql(c.conn, QStringLiteral("PRAGMA journal_mode=DELETE"));
        runToEnd(c.conn, stmt.get(), path);
    } catch (const PlatformError& e) {
        rethrowBusyAsInUse(e);
    }
    if (QFileInfo::exists(path + QStringLiteral("-wal"))) throwJet(75);
    // The compacted copy is written beside the database and put in its place only when it is
    // whole, with every table; until then the database itself is not touched, and the state
    // before this compaction is kept until the copy is in place.
    compact(path, fresh);
    DiskSteps::reached("compaction: copy written");
    const int tables = tableCount(path, false);
    // A compacted copy left below is read by nothing and removed again at the next settling.
    if (tables < 0 || tableCount(fresh, true) != tables) {
        (void)removeWithSidecars(fresh);
        throwJet(3343, fresh, fresh);
    }
    if (!removeWithSidecars(backup)) {
        const int error = errno;
        (void)removeWithSidecars(fresh);
        stepFailed(backup, error);
    }
    DiskSteps::reached("compaction: old backup removed");
    if (!Fs::rename(path, backup)) {
        const int error = errno;
        (void)removeWithSidecars(fresh);
        stepFailed(path, error);
    }
    DiskSteps::reached("compaction: database moved aside");
    if (!Fs::rename(fresh, path)) {
        const int error = errno;
        // A database left aside is put back by the next settling, before anything opens it.
        (void)Fs::rename(backup, path);
        (void)removeWithSidecars(fresh);
        stepFailed(path, error);
    }
    DiskSteps::reached("compaction: copy in place");
    return true;
}

} // namespace db
