#include "platform/db/Compact.h"

#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/SqliteValue.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"

#include <QFile>
#include <QFileInfo>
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
    sqlite3_extended_result_codes(c.conn, 1);
    registerExtensions(c.conn);   // the indexes are rebuilt with TRNOCASE
}

// Another process's lock reads as "file in use", as the old engine reported it.
[[noreturn]] void rethrowBusyAsInUse(const PlatformError& e)
{
    if (e.number() == 3260) throwJet(75);
    throw e;
}

void removeWithSidecars(const QString& path)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) QFile::remove(path + QLatin1String(suffix));
}

} // namespace

void compact(const QString& src, const QString& dst)
{
    if (Workspace::isOpen(src) || Workspace::isOpen(dst)) throwJet(75);
    if (!QFileInfo::exists(src)) throwJet(3024, src);
    if (QFileInfo::exists(dst)) throwJet(3204, dst);
    try {
        Connection c;
        openForCompaction(c, src);
        StmtPtr stmt = prepareSql(c.conn, QStringLiteral("VACUUM INTO ?"));
        bindValue(stmt.get(), 1, QFileInfo(dst).absoluteFilePath());
        runToEnd(c.conn, stmt.get(), src);
    } catch (const PlatformError& e) {
        removeWithSidecars(dst);
        rethrowBusyAsInUse(e);
    }
}

bool compactWithBackup(const QString& path, const QString& backupSuffix)
{
    const QString backup = path + backupSuffix;
    if (Workspace::isOpen(path) || Workspace::isOpen(backup)) throwJet(75);
    if (QFileInfo::exists(backup)) removeWithSidecars(backup);
    if (!QFileInfo::exists(path)) return false;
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
    if (QFileInfo::exists(path + QStringLiteral("-wal")) || !QFile::rename(path, backup)) throwJet(75);
    try {
        compact(backup, path);
    } catch (...) {
        // Never leave the database only under the backup name.
        removeWithSidecars(path);
        QFile::rename(backup, path);
        throw;
    }
    return true;
}

} // namespace db
