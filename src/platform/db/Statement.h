#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Database;
struct KeptStatements;

// A statement prepared once and run many times with new values (bulk stores). The SQL is Jet SQL
// with `?` placeholders; failures throw PlatformError like Database::execute. It must not outlive
// its Database object; after Database::close it throws 3420.
//
// Values come either as a list (execute) or one by one with their own type (bind, then run), which
// a store of many rows uses: no value passes through a QVariant and texts are converted into
// buffers the statement keeps, so a row costs no allocation once the buffers have grown.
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
    // The column as text (a number as SQLite writes it), without a QVariant: the long scans read
    // texts this way. Null reads as a null QString.
    QString text(int ordinal) const;
    sqlite3_stmt* handle() const;

    // Placeholders count from 1. A text binds as text even when empty or null, as execute binds it.
    void bind(int index, qint64 value);
    void bind(int index, int value) { bind(index, qint64(value)); }
    void bind(int index, double value);
    void bind(int index, QStringView value);
    // Runs with the values bound since the last run and clears them; returns the rows changed.
    int run();

private:
    void check(int rc);

    Database& m_db;
    QString m_jetSql;
    std::shared_ptr<KeptStatements> m_kept;   // where the statement goes when done
    sqlite3_stmt* m_stmt = nullptr;
    QString m_subject;
    std::vector<std::vector<char>> m_texts;   // per placeholder, the UTF-8 of its text
};

} // namespace db
