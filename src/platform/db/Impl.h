#pragma once

// Private state shared by Database and Recordset.

#include "platform/db/Database.h"
#include "platform/db/SqliteValue.h"

#include <QHash>
#include <QSet>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace db {

// The prepared statements of Statement objects gone, by their Jet SQL, reset and ready for the
// next Statement of the same SQL: a store made again and again (a sheet at a time) prepares each
// statement once. Shared by a database with its Statements, which may outlive the connection (or
// the Database object): emptied and let go of the connection when it closes.
struct KeptStatements {
    struct Kept {
        sqlite3_stmt* stmt = nullptr;
        QString subject;
    };
    sqlite3* conn = nullptr;   // the connection they were prepared on; none once closed
    QHash<QString, std::vector<Kept>> bySql;
    int count = 0;
    void finalizeAll();
};

struct Database::Impl {
    sqlite3* conn = nullptr;
    QString path;
    bool exclusive = false;
    bool readOnly = false;
    std::unique_ptr<TableDefs> defs;
    QSet<Recordset::Impl*> recordsets;   // closed with the database
    // The prepared statements of Statement objects gone (Statement.cpp).
    std::shared_ptr<KeptStatements> kept = std::make_shared<KeptStatements>();
};

struct Recordset::Impl {
    struct Row {
        qint64 rowid = 0;
        QVariantList values;
        bool deleted = false;
        bool stale = false;            // stored by update(): read again when next read
    };
    enum class Mode { None, Adding, Editing };

    Database::Impl* db = nullptr;
    RsType type = RsType::Snapshot;
    QString sql;                       // the statement the rows come from (SQLite SQL)
    QVariantList params;
    QString table;                     // base table when updatable or table type
    bool updatable = false;
    bool hasRowid = false;             // the statement's first column is the rowid
    bool wholeTable = false;           // opened by table name: rows in the order written
    bool loaded = false;

    QStringList names;                 // result column names
    QStringList origins;               // "table.column" of each result column, empty for expressions
    QStringList originColumns;         // the column each result column comes from
    std::vector<ColumnKind> kinds;
    QStringList declaredTypes;         // as the table declares them; empty for expressions
    std::vector<Row> rows;
    QHash<qint64, int> byRowid;
    int pos = 0;
    int live = 0;                      // rows not deleted

    Mode mode = Mode::None;
    std::vector<std::optional<QVariant>> pending;   // by ordinal: the values set since addNew/edit
    qint64 lastModified = 0;

    // Statements an update runs, prepared once for the rows that follow: the store for each set of
    // columns written (keyed by the mode and the ordinals set) and the re-read of a stored row.
    struct Store {
        std::string key;
        QString sql;
        StmtPtr stmt;
    };
    std::vector<Store> stores;
    StmtPtr refetchStmt;
    QString refetchSql;
    QHash<QString, int> ordinalByName;   // field names as callers spell them, found once

    QStringList indexColumns;          // table type after setIndex
    bool noMatch = false;
    QString seekOp;                    // operator and key count of the last seek on the index
    qsizetype seekKeyCount = 0;
    QString seekSql;                   // and its statement, kept prepared for the next
    StmtPtr seekStmt;

    void init(Database::Impl* database, const QString& sqlOrTable, const QVariantList& values, RsType rsType);
    void load();
    void ensureLoaded();
    void detach();
    void forgetStatements();
    Store& store(const std::string& key);
};

} // namespace db
