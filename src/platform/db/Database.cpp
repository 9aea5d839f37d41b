#include "platform/db/Database.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/HotJournal.h"
#include "platform/db/Impl.h"
#include "platform/db/JetSql.h"
#include "platform/db/PairJournal.h"
#include "platform/db/Workspace.h"
#include "platform/db/WriteGuard.h"
#include "platform/error/PlatformError.h"

#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>

namespace db {
namespace {

void pragma(sqlite3* conn, const char* sql, const QString& path, bool mustSucceed)
{
    char* err = nullptr;
    const int rc = sqlite3_exec(conn, sql, nullptr, nullptr, &err);
    sqlite3_free(err);
    const int primary = rc & 0xFF;
    if (rc == SQLITE_OK) return;
    if (mustSucceed || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) throwSqlite(conn, rc, path);
}

// Called while a failed open's error is handled: a connection that failed to open knows no file
// of its own, so its error is given the path.
[[noreturn]] void throwForFile(const PlatformError& e, const QString& path)
{
    if (!e.file().isEmpty()) throw;
    throw PlatformError(e.number(), e.description(), path);
}

// Opens one connection, which has read nothing of the file yet; closes it again when that fails.
sqlite3* openConnection(const QString& path, int flags, const OpenOptions& o)
{
    sqlite3* conn = nullptr;
    const QByteArray name = o.immutable ? QUrl::fromLocalFile(path).toEncoded() + "?immutable=1" : path.toUtf8();
    const int rc = sqlite3_open_v2(name.constData(), &conn,
                                   flags | SQLITE_OPEN_EXRESCODE | (o.immutable ? SQLITE_OPEN_URI : 0), nullptr);
    try {
        if (rc != SQLITE_OK) throwSqlite(conn, rc, path);
        sqlite3_extended_result_codes(conn, 1);
        sqlite3_busy_timeout(conn, o.busyTimeoutMs);
        registerExtensions(conn);
    } catch (const PlatformError& e) {
        sqlite3_close_v2(conn);
        throwForFile(e, path);
    }
    return conn;
}

// Sets up a connection openConnection gave; closes it when the set-up fails.
sqlite3* setUp(sqlite3* conn, const QString& path, int flags, const OpenOptions& o)
{
    try {
        if (o.exclusive) pragma(conn, "PRAGMA locking_mode=EXCLUSIVE", path, true);
        pragma(conn, "PRAGMA foreign_keys=ON", path, true);
        if (o.readOnly || o.foreign || o.immutable) {
            // The file's header is read here, so that a file that is not a database is told at
            // once; its journal mode is left as the file's owner set it.
            pragma(conn, "PRAGMA schema_version", path, false);
            if (o.foreign) pragma(conn, "PRAGMA query_only=ON", path, true);
        } else {
            // Reading the header here also tells a file that is not a database at once. A file
            // opened turns to WAL at its first write (WriteGuard.h), once every page passed; one
            // made here now. Another connection may keep a rollback-journal file from turning to
            // WAL; it still works.
            pragma(conn, (flags & SQLITE_OPEN_CREATE) ? "PRAGMA journal_mode=WAL" : "PRAGMA schema_version", path, false);
            pragma(conn, "PRAGMA synchronous=NORMAL", path, false);
        }
        if (o.exclusive) {
            const int lockRc = sqlite3_exec(conn, "BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr);
            if (lockRc != SQLITE_OK) throwJet(3045, path, path);
        }
    } catch (const PlatformError& e) {
        sqlite3_close_v2(conn);
        throwForFile(e, path);
    } catch (...) {
        sqlite3_close_v2(conn);
        throw;
    }
    return conn;
}

// Opens and sets up one connection; closes it again when the set-up fails.
sqlite3* connect(const QString& path, int flags, const OpenOptions& o)
{
    return setUp(openConnection(path, flags, o), path, flags, o);
}

} // namespace

Database::Database() : d(std::make_unique<Impl>()) {}

Database::~Database() { close(); }

std::unique_ptr<Database> Database::open(const QString& path, const OpenOptions& options)
{
    const QFileInfo fi(path);
    const QString abs = fi.absoluteFilePath();
    if (!fi.exists() || fi.isDir()) throwJet(3024, path, path);
    if (Workspace::isOpenExclusively(abs) || (options.exclusive && Workspace::isOpen(abs)))
        throwJet(3045, path, path);
    const bool writable = fi.isWritable() && QFileInfo(fi.absolutePath()).isWritable();
    // A change to two files left midway is settled before anything reads this one; a file that
    // cannot be written (a read-only disk) is still read as it stands, the start having said
    // that its journal could not be settled.
    const bool readOnly = options.readOnly || options.immutable;
    if (PairJournal::pending(abs) && !(readOnly && !fi.isWritable())) {
        // The connection that settles it would play a journal of a write cut short unproven.
        (void)playBackHotJournal(abs);
        sqlite3* conn = connect(abs, SQLITE_OPEN_READWRITE, {});
        try {
            PairJournal::settle(conn, abs);
        } catch (...) {
            sqlite3_close_v2(conn);
            throw;
        }
        sqlite3_close_v2(conn);
    }
    // Whatever the open is for, the file is looked at first, the journal of a write cut short played
    // back before (DamageCheck.h): a damaged file is told as such and never opened for writing,
    // which would turn it to WAL or make a database of it.
    // A file read as it stands is looked at through the connection that then reads it: the look
    // and the reads share one reading of the file's schema.
    sqlite3* lent = options.immutable ? openConnection(abs, SQLITE_OPEN_READONLY, options) : nullptr;
    try {
        checkDamageThrough(abs, lent);
    } catch (...) {
        sqlite3_close_v2(lent);
        throw;
    }
    // A journal the engine passes by, or a -wal no connection holds, of a write cut short, is
    // settled into the sound file before it is used, and the result looked at again; a file that
    // cannot be written keeps it, and a connection that cannot play it back tells so.
    const bool leftBeside = QFileInfo::exists(abs + QStringLiteral("-journal"))
        || (QFileInfo::exists(abs + QStringLiteral("-wal")) && !QFileInfo::exists(abs + QStringLiteral("-shm")));
    if (leftBeside && writable) {
        sqlite3* conn = nullptr;
        if (sqlite3_open_v2(abs.toUtf8().constData(), &conn, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_exec(conn, "PRAGMA schema_version", nullptr, nullptr, nullptr);
        sqlite3_close_v2(conn);
        // What the lent connection read is no longer the file.
        sqlite3_close_v2(lent);
        lent = nullptr;
        checkDamage(abs);
    }
    std::unique_ptr<Database> db(new Database());
    // A look on a disk that may be written is taken by a connection that writes nothing (as a
    // foreign file's), so that as the last one it puts away the -wal and -shm it read through.
    const bool mayPutAway = options.readOnly && !options.immutable && fi.isWritable() && QFileInfo(fi.absolutePath()).isWritable();
    OpenOptions how = options;
    how.foreign = options.foreign || mayPutAway;
    const int flags = readOnly && !mayPutAway ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    db->d->conn = lent ? setUp(lent, abs, flags, how) : connect(abs, flags, how);
    if (!readOnly && !options.foreign) watchWrites(db->d->conn, abs, true);
    db->d->path = abs;
    db->d->exclusive = options.exclusive;
    db->d->readOnly = readOnly;
    Workspace::add(db.get());
    return db;
}

std::unique_ptr<Database> Database::create(const QString& path, const QString& /*localeConnect*/)
{
    const QFileInfo fi(path);
    if (fi.exists()) throwJet(3204, path, path);
    std::unique_ptr<Database> db(new Database());
    db->d->conn = connect(fi.absoluteFilePath(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, {});
    db->d->path = fi.absoluteFilePath();
    Workspace::add(db.get());
    return db;
}

int Database::execute(const QString& jetSql, ExecuteOption option)
{
    return execute(jetSql, QVariantList(), option);
}

int Database::execute(const QString& jetSql, const QVariantList& params, ExecuteOption)
{
    if (!d->conn) throwJet(3420);
    const QByteArray sql = JetSql::rewrite(jetSql).toUtf8();
    const char* head = sql.constData();
    const char* end = head + sql.size();
    int changed = 0;
    qsizetype nextParam = 0;
    // A trailing ";" (and any further statement) runs in turn; `?` take the values in order.
    while (head < end) {
        const char* tail = nullptr;
        StmtPtr stmt = prepareSql(d->conn, head, int(end - head), jetSql, &tail);
        head = tail && tail > head ? tail : end;
        if (!stmt) continue;   // blanks or a lone ";"
        const int count = sqlite3_bind_parameter_count(stmt.get());
        if (const int rc = bindAll(stmt.get(), params.mid(nextParam, count)); rc != SQLITE_OK)
            throwSqlite(d->conn, rc, jetSql);
        nextParam += count;
        changed = runToEnd(d->conn, stmt.get(), jetSql);
    }
    return changed;
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& sqlOrTable, RsType type)
{
    return openRecordset(sqlOrTable, {}, type);
}

std::unique_ptr<Recordset> Database::openRecordset(const QString& jetSql, const QVariantList& params, RsType type)
{
    if (!d->conn) throwJet(3420);
    std::unique_ptr<Recordset> rs(new Recordset());
    rs->d->init(d.get(), jetSql, params, type);
    return rs;
}

TableDefs& Database::tableDefs()
{
    if (!d->conn) throwJet(3420);
    if (!d->defs) d->defs = std::make_unique<TableDefs>(*this);
    return *d->defs;
}

void Database::close()
{
    if (!d->conn) return;
    for (Recordset::Impl* rs : std::as_const(d->recordsets)) rs->detach();
    d->recordsets.clear();
    d->kept->finalizeAll();
    closeWatched(d->conn);
    d->conn = nullptr;
    d->defs.reset();
    Workspace::remove(this);
    if (!Workspace::isOpen(d->path)) forgetExpected(d->path);
}

void KeptStatements::finalizeAll()
{
    for (const auto& kept : std::as_const(bySql))
        for (const Kept& k : kept) sqlite3_finalize(k.stmt);
    bySql.clear();
    count = 0;
    conn = nullptr;
}

bool Database::isOpen() const { return d->conn != nullptr; }
QString Database::path() const { return d->path; }
bool Database::exclusive() const { return d->exclusive; }
bool Database::readOnly() const { return d->readOnly; }
qint64 Database::lastInsertRowId() const { return d->conn ? sqlite3_last_insert_rowid(d->conn) : 0; }
sqlite3* Database::handle() const { return d->conn; }

} // namespace db
