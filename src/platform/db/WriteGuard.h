#pragma once

#include <QString>

#include <functional>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Database;

// The damage check every store runs before it writes, wherever it comes from: a statement, a
// prepared statement run again, a recordset's update or delete, a transaction begun for writing.
// A connection that may write is watched from its open to its close; its file is turned to WAL
// only at its first write, once every page of it passed. (A database made by Database::create is
// this process's own from its first byte, and is not watched.)
//
// A store on a connection opened long before (a window that keeps it while a user works) sees a
// file damaged meanwhile: it throws 3049 naming the file, before anything is written. Within one
// transaction the file is checked at its first store; a write of the connection itself leaves
// the verdict standing (keepVerdict), so a run of stores costs one look at the file's stamp each.
void watchWrites(sqlite3* connection, const QString& path, bool turnToWal);
// Before the connection closes; a file nobody else changed keeps its verdict after the close's
// own checkpoint.
void closeWatched(sqlite3* connection);

// A condition every store must meet before it writes, beside the damage check (this copy still
// holding the data folder): the gate throws to stop the store, before anything is written. An
// empty gate lets every store through.
void setStoreGate(std::function<void()> gate);

// Before `stmt` runs on the connection: the check when it writes.
void beforeStatement(sqlite3* connection, sqlite3_stmt* stmt);
// Before a transaction for writing begins on the database (which holds its lock from then on):
// the check counts for the statements inside it, when the caller begins it next.
void beforeWriting(Database& database);

} // namespace db
