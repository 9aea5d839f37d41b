#include "platform/db/WriteGuard.h"

#include "platform/db/DamageCheck.h"
#include "platform/db/Database.h"

#include <QHash>
#include <QMutex>
#include <sqlite3.h>

#include <cctype>
#include <utility>

namespace db {
namespace {

struct Watched {
    QString path;
    bool turnToWal = false;       // still in the journal mode the file came with
    // Checked for the transaction under way, or for the one its caller begins next (a check
    // before BEGIN speaks for the statements inside); any statement run outside a transaction
    // drops the latter, so a BEGIN that failed vouches for nothing later.
    bool checkedInTransaction = false;
    bool schemaChanged = false;   // a table made, dropped or altered since the last commit
};

QMutex& mutex()
{
    static QMutex m;
    return m;
}

QHash<sqlite3*, Watched>& watched()
{
    static QHash<sqlite3*, Watched> h;
    return h;
}

int committed(void*, sqlite3* connection, const char* schema, int frames)
{
    // As the engine's own automatic checkpoint, which this hook takes the place of.
    if (frames >= 1000) sqlite3_wal_checkpoint(connection, schema);
    if (qstrcmp(schema, "main") != 0) return SQLITE_OK;
    QString path;
    bool schemaChanged = false;
    {
        QMutexLocker lock(&mutex());
        const auto it = watched().find(connection);
        if (it == watched().end()) return SQLITE_OK;
        path = it->path;
        schemaChanged = std::exchange(it->schemaChanged, false);
    }
    keepVerdict(path, schemaChanged);
    return SQLITE_OK;
}

int transactionEnds(void* connection)
{
    QMutexLocker lock(&mutex());
    const auto it = watched().find(static_cast<sqlite3*>(connection));
    if (it != watched().end()) it->checkedInTransaction = false;
    return 0;
}

void rolledBack(void* connection) { transactionEnds(connection); }

// The statement's first 15 characters with its blanks as one, in upper case: its kind. Read before
// every write, so only those characters are looked at.
QByteArray head(sqlite3_stmt* stmt)
{
    constexpr qsizetype length = 15;
    QByteArray h;
    bool blank = false;
    for (const char* c = sqlite3_sql(stmt); c && *c && h.size() < length; ++c) {
        if (std::isspace(static_cast<unsigned char>(*c))) {
            blank = !h.isEmpty();
            continue;
        }
        if (std::exchange(blank, false)) h += ' ';
        if (h.size() < length) h += char(std::toupper(static_cast<unsigned char>(*c)));
    }
    return h;
}

bool changesSchema(const QByteArray& sql)
{
    return sql.startsWith("CREATE") || sql.startsWith("DROP") || sql.startsWith("ALTER");
}

// A transaction that takes the file's lock for writing at once.
bool beginsWriting(const QByteArray& sql)
{
    return sql.startsWith("BEGIN IMMEDIATE") || sql.startsWith("BEGIN EXCLUSIVE");
}

std::function<void()>& storeGate()
{
    static std::function<void()> gate;
    return gate;
}

// `begins`: the caller begins a transaction for writing right after, which the check covers.
void check(sqlite3* connection, bool schemaChanges, bool begins)
{
    Watched w;
    std::function<void()> gate;
    {
        QMutexLocker lock(&mutex());
        const auto it = watched().find(connection);
        if (it == watched().end()) return;
        it->schemaChanged = it->schemaChanged || schemaChanges;
        // A transaction checked at its start is one store: the gate and the pages were asked then.
        if (it->checkedInTransaction && !sqlite3_get_autocommit(connection)) return;
        w = *it;
        gate = storeGate();
    }
    if (gate) gate();
    checkDamage(w.path, {}, Depth::Pages);
    const bool outside = sqlite3_get_autocommit(connection);
    // The journal mode changes only outside a transaction; a file another connection keeps in
    // its rollback journal stays so and still works.
    if (w.turnToWal && outside) sqlite3_exec(connection, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    QMutexLocker lock(&mutex());
    const auto it = watched().find(connection);
    if (it == watched().end()) return;
    it->turnToWal = it->turnToWal && !outside;
    it->checkedInTransaction = !outside || begins;
}

} // namespace

void watchWrites(sqlite3* connection, const QString& path, bool turnToWal)
{
    {
        QMutexLocker lock(&mutex());
        watched().insert(connection, {path, turnToWal});
    }
    sqlite3_wal_hook(connection, committed, nullptr);
    sqlite3_commit_hook(connection, transactionEnds, connection);
    sqlite3_rollback_hook(connection, rolledBack, connection);
}

void closeWatched(sqlite3* connection)
{
    QString path;
    {
        QMutexLocker lock(&mutex());
        const auto it = watched().find(connection);
        if (it != watched().end()) path = it->path;
        watched().remove(connection);
    }
    const bool keep = !path.isEmpty() && verdictHolds(path);
    sqlite3_close_v2(connection);
    if (keep) keepVerdict(path, false);
}

void setStoreGate(std::function<void()> gate)
{
    QMutexLocker lock(&mutex());
    storeGate() = std::move(gate);
}

void beforeStatement(sqlite3* connection, sqlite3_stmt* stmt)
{
    if (sqlite3_get_autocommit(connection)) {
        QMutexLocker lock(&mutex());
        const auto it = watched().find(connection);
        if (it != watched().end()) it->checkedInTransaction = false;
    }
    if (!sqlite3_stmt_readonly(stmt)) {
        check(connection, changesSchema(head(stmt)), false);
    } else if (sqlite3_get_autocommit(connection) && beginsWriting(head(stmt))) {
        check(connection, false, true);
    }
}

void beforeWriting(Database& database)
{
    check(database.handle(), false, true);
}

} // namespace db
