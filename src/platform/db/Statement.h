#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3_stmt;

namespace db {

class Database;

// A statement prepared once and run many times with new values (bulk stores). The SQL is Jet SQL
// with `?` placeholders; failures throw PlatformError like Database::execute. It must not outlive
// its Database object; after Database::close it throws 3420.
class Statement {
public:
    Statement(Database& database, const QString& jetSql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int execute(const QVariantList& params = {});   // rows changed

    // Reading a SELECT row by row, without taking a copy of its result as a recordset does (the
    // long scans): query() binds the values and starts over, next() steps to the next row (false
    // after the last) and value() reads a column of that row, ordinal from 0, Null as an invalid
    // QVariant.
    void query(const QVariantList& params = {});
    bool next();
    QVariant value(int ordinal) const;
    sqlite3_stmt* handle() const;

private:
    Database& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

} // namespace db
