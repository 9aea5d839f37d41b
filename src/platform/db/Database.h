#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"

#include <QString>
#include <QVariantList>
#include <memory>

struct sqlite3;

namespace db {

// How a file is opened. The connect text of the old engine (";PWD=…", ";LANGID=…") is accepted;
// SQLite has no encryption, so a password is ignored.
struct OpenOptions {
    bool exclusive = false;
    bool readOnly = false;
    QString connect;
    int busyTimeoutMs = 3000;   // how long a statement waits for another connection's lock
    // A file that another program (or another exam) owns: nothing can be written through the
    // connection (a writing statement or update() fails with 3027), and the file is left as that
    // program keeps it (its journal mode is not turned to WAL). Unlike readOnly, recordsets keep
    // their edit buffer, so a record can be worked on in memory (deciphered) and dropped.
    bool foreign = false;
    // A look at the file as it stands on the disk, read-only, that takes no lock and makes no file
    // beside it (no -wal, no -shm): only for a file that holds all its pages itself, with no -wal
    // beside it, and that no connection writes meanwhile.
    bool immutable = false;
};

enum ExecuteOption { NoOption = 0, FailOnError = 128 };

// One SQLite connection. Every connection turns on foreign keys, WAL (not for a readOnly or
// foreign open, which leave the file's journal as it is), synchronous=NORMAL, a busy timeout, the collation TRNOCASE and the Jet functions (see Extensions.h). Statements are Jet SQL:
// they go through JetSql::rewrite before SQLite sees them. There are no transactions: each
// statement commits on its own, so rows written before a failure stay written.
// Every failure throws PlatformError with the old engine's number.
class Database {
public:
    // 3024 when the file is missing; 3045 when it is held exclusively (or is open here and an
    // exclusive open is asked for); 3049, with nothing written, when the damage check
    // (DamageCheck.h), which every open runs first, finds it damaged or no database.
    static std::unique_ptr<Database> open(const QString& path, const OpenOptions& options = {});
    // A new, empty database; 3204 when the file exists. The locale text is accepted for the
    // callers' spelling: text compares by TRNOCASE whatever it says.
    static std::unique_ptr<Database> create(const QString& path, const QString& localeConnect = {});

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs one Jet SQL statement; returns the rows it changed (INSERT/UPDATE/DELETE), 0 otherwise.
    // Errors always throw, with or without FailOnError: SQLite statements are all-or-nothing, so
    // there is no silent partial run. (An enum, not a bool, so that execute(sql, {true}) binds.)
    int execute(const QString& jetSql, ExecuteOption option = NoOption);
    // The same with `?` placeholders bound in order: every value from a user or a file goes here.
    int execute(const QString& jetSql, const QVariantList& params, ExecuteOption option = NoOption);

    // A table name or a SELECT. Table: the table in rowid order or, after setIndex, index order.
    // Dynaset: updatable when the rows come from one base table. Snapshot/ForwardOnly: read-only
    // copies taken at open.
    std::unique_ptr<Recordset> openRecordset(const QString& sqlOrTable, RsType type = RsType::Dynaset);
    std::unique_ptr<Recordset> openRecordset(const QString& jetSql, const QVariantList& params,
                                             RsType type = RsType::Snapshot);

    TableDefs& tableDefs();

    void close();                 // also closes the recordsets still open on it
    bool isOpen() const;
    QString path() const;         // absolute path as opened
    bool exclusive() const;
    bool readOnly() const;

    qint64 lastInsertRowId() const;
    // The raw connection for prepared-statement hot paths (see Statement.h).
    sqlite3* handle() const;

    struct Impl;   // opaque

private:
    Database();
    std::unique_ptr<Impl> d;
    friend class Recordset;
    friend class Statement;
    friend class Workspace;
};

} // namespace db
