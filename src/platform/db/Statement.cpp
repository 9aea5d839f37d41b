#include "platform/db/Statement.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Impl.h"
#include "platform/db/JetSql.h"
#include "platform/db/SqliteValue.h"

#include <QStringEncoder>
#include <sqlite3.h>

namespace db {

namespace {
// Statements kept prepared per connection, all SQL texts together: enough for every store a
// window or a run repeats; beyond them a statement is finalized as it goes.
constexpr int keptLimit = 64;
}

Statement::Statement(Database& database, const QString& jetSql)
    : m_db(database), m_jetSql(jetSql), m_kept(database.d->kept)
{
    if (!database.isOpen()) throwJet(3420);
    KeptStatements& kept = *m_kept;
    if (kept.conn != database.handle()) {
        kept.finalizeAll();
        kept.conn = database.handle();
    }
    const auto same = kept.bySql.find(jetSql);
    if (same != kept.bySql.end() && !same->empty()) {
        m_stmt = same->back().stmt;
        m_subject = std::move(same->back().subject);
        same->pop_back();
        --kept.count;
    } else {
        m_stmt = prepareSql(database.handle(), JetSql::rewrite(jetSql)).release();
        m_subject = QString::fromUtf8(sqlite3_sql(m_stmt));
    }
    m_texts.resize(size_t(sqlite3_bind_parameter_count(m_stmt)) + 1);
}

Statement::~Statement()
{
    // Kept for the next Statement of the same SQL on the same connection while it is open,
    // holding no values and no read of its own.
    KeptStatements& kept = *m_kept;
    if (kept.conn && sqlite3_db_handle(m_stmt) == kept.conn && kept.count < keptLimit) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        kept.bySql[m_jetSql].push_back({m_stmt, std::move(m_subject)});
        ++kept.count;
        return;
    }
    sqlite3_finalize(m_stmt);
}

int Statement::execute(const QVariantList& params)
{
    if (!m_db.isOpen()) throwJet(3420);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    if (const int rc = bindAll(m_stmt, params); rc != SQLITE_OK) throwSqlite(m_db.handle(), rc, m_subject);
    const int changed = runToEnd(m_db.handle(), m_stmt, m_subject);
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

QString Statement::text(int ordinal) const
{
    if (sqlite3_column_type(m_stmt, ordinal) == SQLITE_NULL)
        return {};
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, ordinal));
    return QString::fromUtf8(utf8, sqlite3_column_bytes(m_stmt, ordinal));
}

sqlite3_stmt* Statement::handle() const { return m_stmt; }

void Statement::check(int rc)
{
    if (rc != SQLITE_OK) throwSqlite(m_db.handle(), rc, m_subject);
}

void Statement::bind(int index, qint64 value) { check(sqlite3_bind_int64(m_stmt, index, value)); }

void Statement::bind(int index, double value) { check(sqlite3_bind_double(m_stmt, index, value)); }

void Statement::bind(int index, QStringView value)
{
    if (index < 1 || size_t(index) >= m_texts.size()) {
        check(SQLITE_RANGE);
        return;
    }
    std::vector<char>& utf8 = m_texts[size_t(index)];
    QStringEncoder encoder(QStringEncoder::Utf8);
    utf8.resize(size_t(encoder.requiredSpace(value.size())) + 1);
    char* end = encoder.appendToBuffer(utf8.data(), value);
    // The buffer stays untouched until the next bind of this placeholder, after the run.
    check(sqlite3_bind_text(m_stmt, index, utf8.data(), int(end - utf8.data()), SQLITE_STATIC));
}

int Statement::run()
{
    if (!m_db.isOpen()) throwJet(3420);
    const int changed = runToEnd(m_db.handle(), m_stmt, m_subject);
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    return changed;
}

} // namespace db
