// Build-time tool: turns one SQL script into a template database.
//
//   schema_builder <script.sql> <template file>
//
// The script declares its tables with the old engine's column types (VARCHAR(n), SMALLINT,
// YESNO, COUNTER, ...), its indexes as <Table>__<name> (a partial one with its WHERE), and its
// seed rows, in plain SQLite SQL.
// It runs into a scratch database first; each table is then created in the template through
// the database layer's DDL, which adds the Turkish collation and the named size/range/type
// rules, and the seed rows are copied across so that they pass those rules too. The template
// is written under a temporary name and renamed at the end: a failed build leaves no template.

#include "platform/db/Extensions.h"
#include "platform/db/Schema.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Query = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void fail(const QString& message)
{
    throw BuildError(message.toStdString());
}

Connection openConnection(const QString& path)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw, &sqlite3_close);
    if (rc != SQLITE_OK)
        fail(QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errstr(rc))));
    return connection;
}

void exec(sqlite3* connection, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const QString text = QString::fromUtf8(message ? message : sqlite3_errmsg(connection));
        sqlite3_free(message);
        fail(text + QStringLiteral("\n  in: ") + sql.left(200));
    }
}

Query prepare(sqlite3* connection, const QString& sql)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(connection, sql.toUtf8().constData(), -1, &raw, nullptr) != SQLITE_OK)
        fail(QString::fromUtf8(sqlite3_errmsg(connection)) + QStringLiteral("\n  in: ") + sql);
    return Query(raw, &sqlite3_finalize);
}

QString text(sqlite3_stmt* query, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(query, column)));
}

// The tables of the scratch database in the order the script created them.
QStringList tableNames(sqlite3* scratch)
{
    QStringList names;
    Query query = prepare(scratch, QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite%' ORDER BY rowid"));
    while (sqlite3_step(query.get()) == SQLITE_ROW)
        names << text(query.get(), 0);
    return names;
}

db::FieldSpec fieldFromDeclared(const QString& name, const QString& declared)
{
    db::FieldSpec field;
    field.name = name;
    if (declared.compare(QLatin1String("COUNTER"), Qt::CaseInsensitive) == 0) {
        field.type = db::Long;
        field.autoIncrement = true;
        return field;
    }
    const db::FieldInfo info = db::fieldInfoFromDeclared(name, declared);
    field.type = info.type;
    if (info.type == db::Text)
        field.size = info.size;
    return field;
}

QList<db::IndexSpec> indexes(sqlite3* scratch, const QString& table)
{
    QList<db::IndexSpec> result;
    const QString prefix = table + QStringLiteral("__");
    Query list = prepare(scratch, QStringLiteral("SELECT l.name, l.\"unique\", l.partial, m.sql FROM pragma_index_list('%1') AS l "
                                                 "JOIN sqlite_master AS m ON m.type = 'index' AND m.name = l.name "
                                                 "WHERE l.origin = 'c' ORDER BY l.name").arg(table));
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const QString stored = text(list.get(), 0);
        if (!stored.startsWith(prefix))
            fail(QStringLiteral("index %1 is not named %2<name>").arg(stored, prefix));
        db::IndexSpec index;
        index.name = stored.mid(prefix.size());
        index.unique = sqlite3_column_int(list.get(), 1) != 0;
        // A partial index keeps its condition: the script writes it after its last " WHERE ".
        if (sqlite3_column_int(list.get(), 2) != 0) {
            const QString sql = text(list.get(), 3);
            index.where = sql.mid(sql.lastIndexOf(QStringLiteral(" WHERE "), -1, Qt::CaseInsensitive) + 7).trimmed();
        }
        Query columns = prepare(scratch, QStringLiteral("SELECT name FROM pragma_index_info('%1') ORDER BY seqno")
                                             .arg(stored));
        while (sqlite3_step(columns.get()) == SQLITE_ROW)
            index.fields << text(columns.get(), 0);
        result << index;
    }
    return result;
}

db::TableSpec tableSpec(sqlite3* scratch, const QString& table)
{
    db::TableSpec tanim;
    tanim.name = table;
    Query columns = prepare(scratch, QStringLiteral("SELECT name, type FROM pragma_table_info('%1') ORDER BY cid")
                                         .arg(table));
    while (sqlite3_step(columns.get()) == SQLITE_ROW)
        tanim.fields << fieldFromDeclared(text(columns.get(), 0), text(columns.get(), 1));
    tanim.indexes = indexes(scratch, table);
    return tanim;
}

// Every declared type must come out of the layer as the script wrote it; a type the layer
// does not know would otherwise turn silently into something else. Counters are declared as
// the integer key that SQLite numbers itself.
void checkDeclaredTypes(const db::TableSpec& tanim, sqlite3* scratch, sqlite3* target)
{
    const QString sql = QStringLiteral("SELECT name, type FROM pragma_table_info('%1') ORDER BY cid").arg(tanim.name);
    Query wanted = prepare(scratch, sql);
    Query made = prepare(target, sql);
    for (const db::FieldSpec& field : tanim.fields) {
        if (sqlite3_step(wanted.get()) != SQLITE_ROW || sqlite3_step(made.get()) != SQLITE_ROW)
            fail(QStringLiteral("%1: columns missing in the template").arg(tanim.name));
        const QString want = field.autoIncrement ? QStringLiteral("INTEGER") : text(wanted.get(), 1);
        const QString got = text(made.get(), 1);
        if (want.compare(got, Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("%1.%2: type %3 came out as %4").arg(tanim.name, field.name, want, got));
    }
}

void copyRows(sqlite3* scratch, sqlite3* target, const QString& table)
{
    Query rows = prepare(scratch, QStringLiteral("SELECT * FROM %1").arg(db::quoteName(table)));
    const int count = sqlite3_column_count(rows.get());
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    Query insert = prepare(target, QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                       .arg(db::quoteName(table), marks.join(',')));
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        sqlite3_reset(insert.get());
        for (int i = 0; i < count; ++i)
            sqlite3_bind_value(insert.get(), i + 1, sqlite3_column_value(rows.get(), i));
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            fail(QStringLiteral("%1: seed row refused: %2").arg(table, QString::fromUtf8(sqlite3_errmsg(target))));
    }
}

void build(const QString& scriptPath, const QString& targetPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(scriptPath, script.errorString()));

    Connection scratch = openConnection(QStringLiteral(":memory:"));
    exec(scratch.get(), QString::fromUtf8(script.readAll()));

    Connection target = openConnection(targetPath);
    db::registerExtensions(target.get());
    exec(target.get(), QStringLiteral("BEGIN"));
    for (const QString& table : tableNames(scratch.get())) {
        db::TableSpec tanim = tableSpec(scratch.get(), table);
        const QList<db::IndexSpec> tableIndexes = std::exchange(tanim.indexes, {});
        exec(target.get(), db::createTableDdl(tanim));
        for (const db::IndexSpec& index : tableIndexes)
            exec(target.get(), db::createIndexDdl(table, index));
        checkDeclaredTypes(tanim, scratch.get(), target.get());
        copyRows(scratch.get(), target.get(), table);
    }
    exec(target.get(), QStringLiteral("COMMIT"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: schema_builder <script.sql> <template file>\n");
        return 2;
    }
    const QString script = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        build(script, partial);
    } catch (const std::exception& error) {
        QFile::remove(partial);
        std::fprintf(stderr, "%s: %s\n", argv[1], error.what());
        return 1;
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
