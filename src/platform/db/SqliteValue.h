#pragma once

#include <QString>
#include <QVariant>

struct sqlite3_stmt;

namespace db {

// How a column's stored value reads back, from its declared type.
enum class ColumnKind { Plain, YesNo, DateTime };
ColumnKind columnKind(const QString& declaredType);
// The old engine's field type number of a declared column type (Jet DDL names: SMALLINT is an
// Integer, INTEGER a Long, FLOAT a Double).
int jetFieldType(const QString& declaredType);

// Binds a value: invalid QVariant = Null, bool = -1/0, dates as ISO text, byte arrays as blobs.
int bindValue(sqlite3_stmt* stmt, int index, const QVariant& value);
// Binds `?` placeholders from 1; returns the first failing code or SQLITE_OK.
int bindAll(sqlite3_stmt* stmt, const QVariantList& values);
QVariant readColumn(sqlite3_stmt* stmt, int column, ColumnKind kind);

} // namespace db

#include <memory>
struct sqlite3;

namespace db {

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const;
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Prepares one SQLite statement; throws the mapped PlatformError on failure. `tail` receives the
// rest of the text after the first statement when given.
StmtPtr prepareSql(sqlite3* connection, const char* utf8Sql, int bytes, const QString& subject,
                   const char** tail = nullptr);
StmtPtr prepareSql(sqlite3* connection, const QString& sql);
// Steps to the end, discarding rows; throws on failure; returns the rows the statement changed.
int runToEnd(sqlite3* connection, sqlite3_stmt* stmt, const QString& subject);

} // namespace db
