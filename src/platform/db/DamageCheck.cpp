#include "platform/db/DamageCheck.h"

#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QUrl>
#include <sqlite3.h>

#include <algorithm>
#include <optional>

namespace db {
namespace {

// What a file's bytes were when it was looked at: its size, its time of writing and of its last
// change of any kind (which no program can set back, as a restore does the time of writing).
struct FileStamp {
    qint64 size = -1;
    qint64 written = 0;
    qint64 changed = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile()) return {};
    return {info.size(), info.lastModified().toMSecsSinceEpoch(), info.metadataChangeTime().toMSecsSinceEpoch()};
}

// The database's stamp, its first page (its header and schema root) and the stamp of its -wal,
// which holds what a connection wrote since.
struct Stamp {
    FileStamp file;
    QByteArray firstPage;
    FileStamp wal;
    bool operator==(const Stamp&) const = default;
};

// A file's times are kept to a step of the file system's clock (a millisecond here, some
// milliseconds on many disks, two seconds on FAT): a write in the same step as the look leaves
// the same stamp. A look is trusted again only for a file whose last change lay well before it.
constexpr qint64 clockStepMs = 2000;

struct Looked {
    Stamp stamp;
    qint64 lookedAt = 0;
    ExpectedSchema schema;   // what the file holds

    bool stillHolds(const Stamp& now) const
    {
        return stamp == now && std::max(now.file.changed, now.wal.changed) + clockStepMs < lookedAt;
    }
};

QMutex& mutex()
{
    static QMutex m;
    return m;
}

QHash<QString, Looked>& passed()
{
    static QHash<QString, Looked> h;
    return h;
}

QList<std::function<ExpectedSchema(const QString&)>>& providers()
{
    static QList<std::function<ExpectedSchema(const QString&)>> l;
    return l;
}

[[noreturn]] void damaged(const QString& path)
{
    throwJet(3049, path, path);
}

bool isDamage(int rc)
{
    const int primary = rc & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs one statement of the look; its rows go to `row`. Nothing when the file could not be read
// for a cause other than damage (the open tells it).
bool run(sqlite3* conn, const char* sql, const QString& path, const std::function<void(sqlite3_stmt*)>& row)
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK || rc == SQLITE_DONE) return true;
    if (isDamage(rc) || isDamage(sqlite3_extended_errcode(conn))) damaged(path);
    return false;
}

// The file looked at read-only: every page of it and its tables and columns. Nothing when it could
// not be looked at for a cause other than damage.
std::optional<ExpectedSchema> look(const QString& path)
{
    // A file with a -wal or a journal beside it is read through them, as they hold its last state;
    // one without is read as it stands, which takes no lock and makes no -wal or -shm.
    const bool companions = QFileInfo::exists(path + QStringLiteral("-wal")) || QFileInfo::exists(path + QStringLiteral("-journal"));
    const QByteArray name = companions ? path.toUtf8() : QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    sqlite3* conn = nullptr;
    const int rc = sqlite3_open_v2(name.constData(), &conn, SQLITE_OPEN_READONLY | (companions ? 0 : SQLITE_OPEN_URI), nullptr);
    struct Closer {
        sqlite3* c;
        ~Closer() { sqlite3_close_v2(c); }
    } closer{conn};
    if (rc != SQLITE_OK) {
        if (isDamage(rc)) damaged(path);
        return std::nullopt;
    }
    sqlite3_extended_result_codes(conn, 1);
    sqlite3_busy_timeout(conn, 3000);
    registerExtensions(conn);
    bool whole = true;
    if (!run(conn, "PRAGMA quick_check", path, [&whole](sqlite3_stmt* s) {
            whole = whole && QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
        }))
        return std::nullopt;
    if (!whole) damaged(path);
    ExpectedSchema schema;
    if (!run(conn,
             "select lower(m.name), lower(c.name) from sqlite_schema m join pragma_table_info(m.name) c "
             "where m.type = 'table' and substr(m.name, 1, 7) <> 'sqlite_'",
             path, [&schema](sqlite3_stmt* s) {
                 schema[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))].insert(
                     QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 1))));
             }))
        return std::nullopt;
    return schema;
}

void holds(const QString& path, const ExpectedSchema& schema, const ExpectedSchema& expected)
{
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const auto table = schema.constFind(it.key());
        if (table == schema.cend()) damaged(path);
        for (const QString& column : it.value())
            if (!table->contains(column)) damaged(path);
    }
}

} // namespace

void addExpectedSchema(std::function<ExpectedSchema(const QString& absolutePath)> provider)
{
    QMutexLocker lock(&mutex());
    providers().append(std::move(provider));
}

void checkDamage(const QString& path, const ExpectedSchema& expected)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    // A file this process holds alone was checked at its open, and nobody else writes it.
    if (Workspace::isOpenExclusively(abs)) return;
    Stamp now;
    {
        QFile f(abs);
        if (!QFileInfo(abs).isFile() || !f.open(QIODevice::ReadOnly)) return;
        now.firstPage = f.read(4096);
    }
    // Every database of the engine starts so; a file cut to nothing or to part of its header, or
    // a file of another kind, does not (the engine would take an empty file for a new database).
    static const QByteArray header("SQLite format 3", 16);
    if (now.firstPage.size() < 100 || !now.firstPage.startsWith(header)) damaged(abs);
    now.file = stampOf(abs);
    now.wal = stampOf(abs + QStringLiteral("-wal"));

    std::optional<ExpectedSchema> schema;
    QList<std::function<ExpectedSchema(const QString&)>> asked;
    {
        QMutexLocker lock(&mutex());
        const auto it = passed().constFind(abs);
        if (it != passed().cend() && it->stillHolds(now)) schema = it->schema;
        asked = providers();
    }
    if (!schema) {
        const qint64 lookedAt = QDateTime::currentMSecsSinceEpoch();
        schema = look(abs);
        if (!schema) return;   // not to be read in place: the open tells why
        QMutexLocker lock(&mutex());
        passed().insert(abs, {now, lookedAt, *schema});
    }
    holds(abs, *schema, expected);
    for (const auto& provider : asked)
        holds(abs, *schema, provider(abs));
}

} // namespace db
