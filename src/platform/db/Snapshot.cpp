#include "platform/db/Snapshot.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/HotJournal.h"
#include "platform/db/PairJournal.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>

#include <sqlite3.h>

namespace db {

bool isSqliteFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3", 16);
}

namespace {

struct Handle {
    sqlite3* conn = nullptr;
    ~Handle() { sqlite3_close_v2(conn); }
};

bool openForReading(const QString& path, Handle& h, Look look)
{
    if (!isSqliteFile(path))
        return false;
    // A copy of the program's own is read as it stands: no lock and no file beside it, so that a
    // full disk or a folder that may not be written cannot make a sound copy look damaged.
    if (look == Look::OwnCopy)
        return sqlite3_open_v2(QUrl::fromLocalFile(path).toEncoded().append("?immutable=1").constData(), &h.conn,
                               SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK;
    return sqlite3_open_v2(QFile::encodeName(path).constData(), &h.conn, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
}

// A write cut off half-way (a crash during a save) leaves a hot rollback journal beside the file,
// which only a connection that may write plays back; a read-only one can read nothing until then.
// SQLite takes a journal for hot only while no other connection holds the file for writing.
// A journal is played back only once proven the file's own and the file it leaves known whole
// (HotJournal.h); one that is not is set aside, and the file copied as it stands. A journal left
// beside it is one the engine passes by.
void rollBackHotJournal(const QString& src)
{
    if (!QFileInfo::exists(src + QStringLiteral("-journal")) || playBackHotJournal(src)
        || !QFileInfo::exists(src + QStringLiteral("-journal")))
        return;
    Handle h;
    if (sqlite3_open_v2(QFile::encodeName(src).constData(), &h.conn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throwJet(3051, src, src);
    sqlite3_busy_timeout(h.conn, 3000);
    if (sqlite3_exec(h.conn, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
        throwJet(3051, src, src);
}

// A change of two files this run left midway (its undo failed) is settled before the copy, which
// would otherwise carry half of it without the journal that settles it.
void settlePairJournal(const QString& src)
{
    if (!PairJournal::pending(src))
        return;
    Handle h;
    if (sqlite3_open_v2(QFile::encodeName(src).constData(), &h.conn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throwJet(3051, src, src);
    sqlite3_busy_timeout(h.conn, 3000);
    PairJournal::settle(h.conn, src);
}

// The number of a copy that could not be written, by the engine's own cause: a full disk 61 (the
// file layer's number), a write-protected disk 71, a read-only file 3027, no right 70, a damaged
// copy 3343; any other 75.
int writeFailure(sqlite3* conn, int rc)
{
    const int code = conn && (sqlite3_extended_errcode(conn) & 0xFF) == (rc & 0xFF) ? sqlite3_extended_errcode(conn) : rc;
    switch (const int number = storageFailureNumber(code, conn ? sqlite3_system_errno(conn) : 0)) {
    case 3026:
        return 61;
    case 3027:
    case 71:
    case 70:
    case 3343:
        return number;
    default:
        return 75;
    }
}

// The copy and the engine's files beside it gone; true when none is left.
[[nodiscard]] bool removeWithSidecars(const QString& path)
{
    bool gone = true;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        gone = (!QFileInfo::exists(path + QLatin1String(suffix)) || Fs::deleteAny(path + QLatin1String(suffix))) && gone;
    return gone;
}

// The copy of `src` written into the new file `dst`, whole and with no file of the engine beside it,
// or nothing left at `dst`.
void copyInto(const QString& src, const QString& dst)
{
    Handle from, to;
    // Read by a connection that may write where the file may be written, which as the last one
    // puts away the log and shared memory it read through; it writes nothing of the file.
    if (sqlite3_open_v2(QFile::encodeName(src).constData(), &from.conn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(from.conn);
        from.conn = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(src).constData(), &from.conn, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw PlatformError(3343, QStringLiteral("Unrecognized database format '%1'.").arg(src), src);
    }
    sqlite3_exec(from.conn, "PRAGMA query_only=ON", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(from.conn, 3000);
    if (const int rc = sqlite3_open_v2(QFile::encodeName(dst).constData(), &to.conn,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
        rc != SQLITE_OK) {
        const int number = writeFailure(to.conn, rc);
        sqlite3_close_v2(to.conn);
        to.conn = nullptr;
        (void)removeWithSidecars(dst);
        throw PlatformError(number, QStringLiteral("Cannot write ") + dst, dst);
    }
    sqlite3_extended_result_codes(to.conn, 1);
    sqlite3_backup* b = sqlite3_backup_init(to.conn, "main", from.conn, "main");
    int rc = b ? sqlite3_backup_step(b, -1) : SQLITE_ERROR;
    if (b)
        rc = sqlite3_backup_finish(b) == SQLITE_OK ? rc : sqlite3_extended_errcode(to.conn);
    // The copy takes the source's journal mode; a plain rollback journal leaves no log beside it.
    // Its engine's cause of a failure (a full disk meeting the shared memory) is kept.
    if (rc == SQLITE_DONE && sqlite3_exec(to.conn, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) != SQLITE_OK)
        rc = sqlite3_extended_errcode(to.conn);
    if (rc != SQLITE_DONE) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(to.conn));
        const bool source = (rc & 0xFF) == SQLITE_NOTADB;
        const int number = source ? 3343 : writeFailure(to.conn, rc);
        sqlite3_close_v2(to.conn);
        to.conn = nullptr;
        // A half copy is not left, nor any file of the engine beside it.
        (void)removeWithSidecars(dst);
        throw PlatformError(number, QStringLiteral("Cannot copy %1: %2").arg(src, reason), source ? src : dst);
    }
    if (sqlite3_close_v2(to.conn) != SQLITE_OK || QFileInfo::exists(dst + QStringLiteral("-wal"))) {
        to.conn = nullptr;
        (void)removeWithSidecars(dst);
        throw PlatformError(75, QStringLiteral("Cannot write ") + dst, dst);
    }
    to.conn = nullptr;
}

} // namespace

void snapshot(const QString& src, const QString& dst)
{
    if (!QFileInfo(src).isFile())
        throw PlatformError(3024, QStringLiteral("Could not find file '%1'.").arg(src), src);
    if (!isSqliteFile(src))
        throw PlatformError(3343, QStringLiteral("Unrecognized database format '%1'.").arg(src), src);
    rollBackHotJournal(src);
    settlePairJournal(src);
    // A file the open would refuse is refused before the engine reads it for the copy, which
    // would leave its log and shared memory beside it.
    checkDamage(src);
    // The copy is made into a new file beside the target (one left there would lend it its old
    // pages) and takes the target's place only when it is whole: until then a copy made before
    // stays as it was. The target is the exact path asked for: a name that differs only in letter
    // case is another file.
    const QString fresh = dst + QStringLiteral(".yaziliyor");
    if (!removeWithSidecars(fresh))
        throw PlatformError(Fs::failureNumber(errno), QStringLiteral("Cannot write ") + fresh, fresh);
    try {
        copyInto(src, fresh);
        // What is archived is read to every page: a copy of a damaged file would stand in for a
        // sound one when it is put back.
        checkCopyOf(fresh, src);
    } catch (const PlatformError& e) {
        (void)removeWithSidecars(fresh);
        // The copy that could not be written is the one asked for: its temporary name is gone.
        throw PlatformError(e.number(), e.description(), e.file() == fresh ? dst : e.file());
    }
    // A log beside the target would be read into the copy that takes its name.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        if (const QString beside = dst + QLatin1String(suffix); QFileInfo::exists(beside) && !Fs::deleteAny(beside)) {
            const int error = errno;
            (void)removeWithSidecars(fresh);
            throw PlatformError(Fs::failureNumber(error), QStringLiteral("Cannot write ") + beside, dst);
        }
    if (!Fs::renameOver(fresh, dst)) {
        const int error = errno;
        (void)removeWithSidecars(fresh);
        throw PlatformError(Fs::failureNumber(error), QStringLiteral("Cannot write ") + dst, dst);
    }
}

bool isDatabase(const QString& path, Look look)
{
    Handle h;
    return openForReading(path, h, look) &&
           sqlite3_exec(h.conn, "select count(*) from sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool isWholeDatabase(const QString& path, Look look)
{
    Handle h;
    if (!openForReading(path, h, look))
        return false;
    // The program's collations and functions, which its tables' indexes name.
    registerExtensions(h.conn);
    sqlite3_stmt* st = nullptr;
    bool whole = sqlite3_prepare_v2(h.conn, "PRAGMA quick_check", -1, &st, nullptr) == SQLITE_OK;
    int rc = SQLITE_DONE;
    while (whole && (rc = sqlite3_step(st)) == SQLITE_ROW)
        whole = qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok") == 0;
    sqlite3_finalize(st);
    return whole && rc == SQLITE_DONE;
}

bool isDatabaseWithTable(const QString& path, const QString& table, Look look)
{
    Handle h;
    if (!openForReading(path, h, look))
        return false;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h.conn, "select 1 from sqlite_master where type='table' and name=? collate nocase",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    const QByteArray name = table.toUtf8();
    sqlite3_bind_text(st, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const bool found = sqlite3_step(st) == SQLITE_ROW;
    sqlite3_finalize(st);
    return found;
}

} // namespace db
