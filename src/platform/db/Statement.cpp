#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/JetSql.h"
#include "platform/db/SqliteValue.h"

#include <sqlite3.h>

namespace db {

Statement::Statement(Database& database, const QString& jetSql) : m_db(database)
{
    if (!database.isOpen()) throwJet(3420);
    m_stmt = prepareSql(database.handle(), JetSql::rewrite(jetSql)).release();
}

Statement::~Statement() { sqlite3_finalize(m_stmt); }

int Statement::execute(const QVariantList& params)
{
    if (!m_db.isOpen()) throwJet(3420);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    const QString subject = QString::fromUtf8(sqlite3_sql(m_stmt));
    if (const int rc = bindAll(m_stmt, params); rc != SQLITE_OK) throwSqlite(m_db.handle(), rc, subject);
    const int changed = runToEnd(m_db.handle(), m_stmt, subject);
    sqlite3_reset(m_stmt);
    return changed;
}

void Statement::query(const QVariantList& params)
{
    if (!m_db.isOpen()) throwJet(3420);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (const int rc = bindAll(m_stmt, params); rc != SQLITE_OK)
        throwSqlite(m_db.handle(), rc, QString::fromUtf8(sqlite3_sql(m_stmt)));
}

bool Statement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW) return true;
    const QString subject = QString::fromUtf8(sqlite3_sql(m_stmt));
    sqlite3_reset(m_stmt);
    if (rc != SQLITE_DONE) throwSqlite(m_db.handle(), rc, subject);
    return false;
}

QVariant Statement::value(int ordinal) const { return readColumn(m_stmt, ordinal, ColumnKind::Plain); }

sqlite3_stmt* Statement::handle() const { return m_stmt; }

} // namespace db
