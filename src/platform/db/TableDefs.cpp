#include "platform/db/TableDefs.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/SqliteValue.h"

#include <QSet>

#include <sqlite3.h>

namespace db {
namespace {

QString text(sqlite3_stmt* s, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)));
}

// Runs one statement of the layer's own DDL (already SQLite SQL, no rewriting).
void run(sqlite3* conn, const QString& sql)
{
    StmtPtr stmt = prepareSql(conn, sql);
    runToEnd(conn, stmt.get(), sql);
}

QString tableSql(sqlite3* conn, const QString& table)
{
    StmtPtr s = prepareSql(conn, QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    bindValue(s.get(), 1, table);
    return sqlite3_step(s.get()) == SQLITE_ROW ? text(s.get(), 0) : QString();
}

// The columns whose zero-length rule the table's DDL names, case-folded, found in one pass: a
// table of hundreds of columns would otherwise search its long DDL once for every column.
QSet<QString> zeroLengthRules(const QString& ddl)
{
    static const QString mark = QStringLiteral("\"jet_zl_");
    QSet<QString> names;
    for (qsizetype at = ddl.indexOf(mark, 0, Qt::CaseInsensitive); at >= 0;
         at = ddl.indexOf(mark, at, Qt::CaseInsensitive)) {
        at += mark.size();
        QString name;
        for (; at < ddl.size(); ++at) {
            if (ddl.at(at) != u'"') {
                name += ddl.at(at);
            } else if (at + 1 < ddl.size() && ddl.at(at + 1) == u'"') {
                name += u'"'; // a quote inside the name, written twice
                ++at;
            } else {
                names.insert(name.toCaseFolded());
                break;
            }
        }
    }
    return names;
}

// Null checks for the key columns of a required index added to a table that exists already.
QStringList requiredTriggers(const QString& table, const IndexSpec& index)
{
    QString body;
    for (const QString& f : index.fields)
        body += QStringLiteral("SELECT RAISE(ABORT, 'jet_required_%1') WHERE NEW.%2 IS NULL; ")
                    .arg(QString(f).replace(u'\'', QLatin1String("''")), quoteName(f));
    QStringList ddl;
    for (const char* event : {"INSERT", "UPDATE"})
        ddl << QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN %4END")
                   .arg(quoteName(table + QStringLiteral("__") + index.name + QStringLiteral("__required_") + QString::fromLatin1(event).toLower()),
                        QLatin1String(event), quoteName(table), body);
    return ddl;
}

} // namespace

TableDefs::TableDefs(Database& database) : m_db(database) {}

bool TableDefs::exists(const QString& table) const
{
    return tableNames().contains(table, Qt::CaseSensitive);
}

QStringList TableDefs::tableNames() const
{
    StmtPtr s = prepareSql(m_db.handle(), QStringLiteral(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND substr(name, 1, 7) <> 'sqlite_' ORDER BY rowid"));
    QStringList names;
    while (sqlite3_step(s.get()) == SQLITE_ROW) names << text(s.get(), 0);
    return names;
}

QList<FieldInfo> TableDefs::fields(const QString& table) const
{
    sqlite3* conn = m_db.handle();
    StmtPtr s = prepareSql(conn, QStringLiteral("SELECT cid, name, type, \"notnull\", pk FROM pragma_table_info(?)"));
    bindValue(s.get(), 1, table);
    const QString ddl = tableSql(conn, table);
    const bool autoIncrementTable = ddl.contains(QLatin1String("AUTOINCREMENT"), Qt::CaseInsensitive);
    const QSet<QString> zeroLengthRefused = zeroLengthRules(ddl);
    QList<FieldInfo> out;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const QString name = text(s.get(), 1);
        const QString type = text(s.get(), 2);
        FieldInfo fi = fieldInfoFromDeclared(name, type);
        fi.ordinalPosition = sqlite3_column_int(s.get(), 0);
        fi.required = sqlite3_column_int(s.get(), 3) != 0;
        fi.autoIncrement = autoIncrementTable && sqlite3_column_int(s.get(), 4) != 0
                           && type.compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
        if (fi.autoIncrement) {
            fi.declaredType = QStringLiteral("COUNTER");
            fi.required = true;
        }
        fi.allowZeroLength = !zeroLengthRefused.contains(name.toCaseFolded());
        out << fi;
    }
    return out;
}

FieldInfo TableDefs::field(const QString& table, const QString& name) const
{
    for (const FieldInfo& fi : fields(table))
        if (fi.name.compare(name, Qt::CaseInsensitive) == 0) return fi;
    throwJet(3265);
}

QStringList TableDefs::indexNames(const QString& table) const
{
    StmtPtr s = prepareSql(m_db.handle(), QStringLiteral("SELECT name FROM pragma_index_list(?) ORDER BY name"));
    bindValue(s.get(), 1, table);
    const QString prefix = table + QStringLiteral("__");
    QStringList names;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        const QString n = text(s.get(), 0);
        if (n.startsWith(prefix, Qt::CaseInsensitive)) names << n.mid(prefix.size());
    }
    return names;
}

QStringList TableDefs::indexFields(const QString& table, const QString& index) const
{
    StmtPtr s = prepareSql(m_db.handle(), QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    QString stored;
    for (const QString& n : indexNames(table))
        if (n.compare(index, Qt::CaseInsensitive) == 0) stored = table + QStringLiteral("__") + n;
    if (stored.isEmpty()) throwJet(3800, index);
    bindValue(s.get(), 1, stored);
    QStringList columns;
    while (sqlite3_step(s.get()) == SQLITE_ROW) columns << text(s.get(), 0);
    return columns;
}

void TableDefs::appendField(const QString& table, const FieldSpec& field)
{
    if (tableSql(m_db.handle(), table).isEmpty()) throwJet(3265);
    // SQLite adds neither a counter nor a NOT NULL column without a default to a table.
    if (field.autoIncrement || (field.required && !field.defaultValue.isValid())) throwJet(3001);
    run(m_db.handle(), QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoteName(table), columnDdl(field)));
}

void TableDefs::createTable(const TableSpec& table)
{
    sqlite3* conn = m_db.handle();
    run(conn, createTableDdl(table));
    for (const IndexSpec& index : table.indexes) run(conn, createIndexDdl(table.name, index));
}

void TableDefs::createIndex(const QString& table, const IndexSpec& index)
{
    sqlite3* conn = m_db.handle();
    run(conn, createIndexDdl(table, index));
    if (index.primary || index.required)
        for (const QString& ddl : requiredTriggers(table, index)) run(conn, ddl);
}

void TableDefs::createRelation(const RelationSpec& relation)
{
    for (const QString& ddl : createRelationDdl(relation)) run(m_db.handle(), ddl);
}

} // namespace db
