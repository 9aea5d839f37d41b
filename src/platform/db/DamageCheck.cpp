#include "platform/db/DamageCheck.h"

#include "platform/db/Errors.h"
#include "platform/db/Extensions.h"
#include "platform/db/HotJournal.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileTimes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QMutex>
#include <QUrl>
#include <sqlite3.h>

#include <algorithm>
#include <optional>


namespace db {
namespace {

using FileStamp = FileTimes;

FileStamp stampOf(const QString& path) { return FileTimes::of(path); }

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
    bool pages = false;      // every page of it was read, not its structure alone
    // The stamp was left by a write of this process on a file whose every page had passed: the
    // pages stand for the next store, whatever the clock's step. An open still reads the file's
    // structure again until its last change lies a step back, since a write from outside in the
    // same step as ours leaves the same stamp.
    bool written = false;
    // The requirements (what callers and providers said the file must hold) last found held by
    // this schema, as `requirements()` counted them then; 0 for none yet.
    quint64 heldTo = 0;

    bool stillHolds(const Stamp& now, Depth depth) const
    {
        const bool settled = std::max(now.file.changed, now.wal.changed) + clockStepMs < lookedAt;
        return stamp == now && (pages || depth == Depth::Structure)
            && (settled || (written && depth == Depth::Pages));
    }

    // What a new look at the file's structure keeps of this verdict: the pages our own write
    // vouched for, while the file is as that write left it.
    bool pagesStand(const Stamp& now) const { return written && pages && stamp == now; }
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

// What a caller said a file found whole must hold, kept for every later check of it while this
// process holds it open (a store's among them).
QHash<QString, ExpectedSchema>& required()
{
    static QHash<QString, ExpectedSchema> h;
    return h;
}

QList<std::function<ExpectedSchema(const QString&)>>& providers()
{
    static QList<std::function<ExpectedSchema(const QString&)>> l;
    return l;
}

// Counts every change of what callers require and of the providers, so that a verdict that stands
// is held to them again only when they grew.
quint64& requirements()
{
    static quint64 n = 1;
    return n;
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

// A name in lower case as the engine's lower() makes it: the ASCII letters alone.
QString lowerAscii(QString name)
{
    for (QChar& c : name)
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
    return name;
}

// Runs one statement of the look; its rows go to `row`. Nothing when the file could not be read
// for a cause other than damage (the open tells it).
// `prepared`, when given, is told the statement before its first step; without `row` the
// statement is prepared only.
bool run(sqlite3* conn, const char* sql, const QString& path, const std::function<void(sqlite3_stmt*)>& row,
         const std::function<void(sqlite3_stmt*)>& prepared = {})
{
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr);
    if (rc == SQLITE_OK && prepared) prepared(stmt);
    if (rc == SQLITE_OK && row) {
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_OK || rc == SQLITE_DONE) return true;
    if (isDamage(rc) || isDamage(sqlite3_extended_errcode(conn))) damaged(path);
    return false;
}

// The file looked at read-only: its tables and columns and, to the depth asked, every page of it
// or the first page of every table's rows. Nothing when it could not be looked at for a cause
// other than damage.
std::optional<ExpectedSchema> look(const QString& path, Depth depth, CopyCheck check = CopyCheck::Pages,
                                   sqlite3* through = nullptr)
{
    // A file that connections hold with a -wal beside it is read through it, sharing their -shm,
    // as it holds its last committed state. Any other is read as it stands, which takes no lock
    // and makes no -wal or -shm: a journal or a -wal left beside it by a write cut short is not
    // read, the verdict is on the file itself, which the open then settles them into.
    sqlite3* conn = through;
    struct Closer {
        sqlite3* c;
        ~Closer() { sqlite3_close_v2(c); }
    } closer{nullptr};
    if (!conn) {
        const bool wal = QFileInfo::exists(path + QStringLiteral("-wal")) && QFileInfo::exists(path + QStringLiteral("-shm"));
        const QByteArray name = wal ? path.toUtf8() : QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
        const int rc = sqlite3_open_v2(name.constData(), &conn, SQLITE_OPEN_READONLY | (wal ? 0 : SQLITE_OPEN_URI), nullptr);
        closer.c = conn;
        if (rc != SQLITE_OK) {
            if (isDamage(rc)) damaged(path);
            return std::nullopt;
        }
        sqlite3_extended_result_codes(conn, 1);
        sqlite3_busy_timeout(conn, 3000);
        registerExtensions(conn);
    }
    // A connection lent by the open reads on after the look as any other does.
    struct CellCheckOff {
        sqlite3* c;
        ~CellCheckOff()
        {
            if (c) sqlite3_exec(c, "PRAGMA cell_size_check=OFF", nullptr, nullptr, nullptr);
        }
    } cellCheckOff{through};
    if (depth == Depth::Pages) {
        bool whole = true;
        const char* sql = check == CopyCheck::PagesAndIndexes ? "PRAGMA integrity_check" : "PRAGMA quick_check";
        if (!run(conn, sql, path, [&whole](sqlite3_stmt* s) {
                whole = whole && QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) == "ok";
            }))
            return std::nullopt;
        if (!whole) damaged(path);
    } else if (!run(conn, "PRAGMA cell_size_check=ON", path, [](sqlite3_stmt*) {})) {
        return std::nullopt;
    }
    ExpectedSchema schema;
    QStringList tables;
    if (!run(conn, "select name from sqlite_schema where type = 'table' and substr(name, 1, 7) <> 'sqlite_'", path,
             [&tables](sqlite3_stmt* s) {
                 tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
             }))
        return std::nullopt;
    // Every table's columns are those its rows are read by, named as the engine names them; a
    // statement of its own per table, prepared from the schema the connection has read once.
    // The first row of every table read: its first page (and those down to it) is whole, every
    // cell of it inside the page. A page further in is read by what reads it, which tells its
    // damage then, and by the check of every page before anything is written.
    for (const QString& table : std::as_const(tables)) {
        QSet<QString>& columns = schema[lowerAscii(table)];
        // Every column asked, so that the rows' own tree is read, not a smaller index of it.
        const QByteArray sql = "select * from \"" + table.toUtf8().replace('"', "\"\"") + "\" limit 1";
        const auto named = [&columns](sqlite3_stmt* s) {
            for (int i = 0; i < sqlite3_column_count(s); ++i)
                columns.insert(lowerAscii(QString::fromUtf8(sqlite3_column_name(s, i))));
        };
        std::function<void(sqlite3_stmt*)> row;
        if (depth == Depth::Structure) row = [](sqlite3_stmt*) {};
        if (!run(conn, sql.constData(), path, row, named)) return std::nullopt;
    }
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

// The first page's own account of the file's size: its page size, and the number of pages when
// the header vouches for it. A file cut inside a page, or shorter than its pages, is damaged.
bool sizeFits(const QByteArray& firstPage, qint64 size)
{
    const auto number = [&firstPage](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i) v = v << 8 | quint8(firstPage.at(at + i));
        return v;
    };
    const quint32 pageSize = number(16, 2) == 1 ? 65536 : number(16, 2);
    if (pageSize < 512 || size % pageSize != 0) return false;
    const quint32 pages = number(28, 4);
    return pages == 0 || number(92, 4) != number(24, 4) || size >= qint64(pages) * pageSize;
}

// The stamp of a file now, after its first bytes were found to start a database.
// An empty -wal holds no page: the file reads as the database alone does. A connection's first
// read makes one so, which changes nothing a verdict stood on.
FileStamp walStampOf(const QString& abs)
{
    const FileStamp wal = stampOf(abs + QStringLiteral("-wal"));
    return wal.size == 0 ? FileStamp{} : wal;
}

Stamp stampNow(const QString& abs)
{
    Stamp now;
    now.file = FileTimes::withHead(abs, 4096, now.firstPage);
    if (now.file.size < 0) return now;
    now.wal = walStampOf(abs);
    return now;
}

} // namespace

void addExpectedSchema(std::function<ExpectedSchema(const QString& absolutePath)> provider)
{
    QMutexLocker lock(&mutex());
    providers().append(std::move(provider));
    ++requirements();
}

namespace {

void judge(const QString& abs, const ExpectedSchema& expected, Depth depth, sqlite3* through)
{
    const Stamp now = stampNow(abs);
    if (now.file.size < 0) return;   // missing or not readable: the open tells why
    // Every database of the engine starts so; a file cut to nothing or to part of its header, or
    // a file of another kind, does not (the engine would take an empty file for a new database).
    static const QByteArray header("SQLite format 3", 16);
    if (now.firstPage.size() < 100 || !now.firstPage.startsWith(header)) damaged(abs);
    // A -wal beside the file may hold pages past its end.
    if (now.wal.size < 0 && !sizeFits(now.firstPage, now.file.size)) damaged(abs);

    std::optional<ExpectedSchema> schema;
    bool ownWrite = false;
    QList<std::function<ExpectedSchema(const QString&)>> asked;
    ExpectedSchema kept;
    quint64 counted = 0;
    {
        QMutexLocker lock(&mutex());
        const auto it = passed().constFind(abs);
        if (it != passed().cend() && it->stillHolds(now, depth)) {
            // A standing verdict was held to every requirement of its look: the schema it stands
            // on is unchanged, so only requirements added since are asked (a store's check).
            if (it->heldTo == requirements() && expected.isEmpty()) return;
            schema = it->schema;
        } else if (it != passed().cend()) {
            ownWrite = it->pagesStand(now);
        }
        asked = providers();
        kept = required().value(abs);
        counted = requirements();
    }
    for (auto e = expected.cbegin(); e != expected.cend(); ++e) kept[e.key()].unite(e.value());
    if (!schema) {
        const qint64 lookedAt = QDateTime::currentMSecsSinceEpoch();
        schema = look(abs, depth, CopyCheck::Pages, through);
        if (!schema) return;   // not to be read in place: the open tells why
        QMutexLocker lock(&mutex());
        passed().insert(abs, {now, lookedAt, *schema, depth == Depth::Pages || ownWrite, ownWrite});
    }
    holds(abs, *schema, kept);
    for (const auto& provider : asked)
        holds(abs, *schema, provider(abs));
    QMutexLocker lock(&mutex());
    if (!expected.isEmpty() && required().value(abs) != kept) {
        required().insert(abs, kept);
        counted = ++requirements();
    }
    if (const auto it = passed().find(abs); it != passed().end() && it->stamp == now) it->heldTo = counted;
}

} // namespace

void checkDamage(const QString& path, const ExpectedSchema& expected, Depth depth)
{
    checkDamageThrough(path, nullptr, expected, depth);
}

void checkDamageThrough(const QString& path, sqlite3* through, const ExpectedSchema& expected, Depth depth)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    // A file this process holds alone was checked at its open, and nobody else writes it.
    if (Workspace::isOpenExclusively(abs)) return;
    // The journal of a write cut short (a power cut) is played back first, once proven its own, as
    // the engine does at an open that may write: what it leaves is judged, not the half-written
    // file. One that cannot be proven or played now throws its cause: the file is not opened, for
    // the engine would play it unproven.
    // A file found beside a journal that was not played (set aside) may hold a write cut short
    // anywhere in it: it is read to every page.
    const bool journalBeside = QFileInfo::exists(abs + QStringLiteral("-journal"));
    if (journalBeside && !playBackHotJournal(abs) && !QFileInfo::exists(abs + QStringLiteral("-journal")))
        depth = Depth::Pages;
    judge(abs, expected, depth, through);
}

void checkCopyOf(const QString& copy, const QString& original, CopyCheck check)
{
    const QString abs = QFileInfo(original).absoluteFilePath();
    const QString at = QFileInfo(copy).absoluteFilePath();
    const Stamp now = stampNow(at);
    static const QByteArray header("SQLite format 3", 16);
    if (now.firstPage.size() < 100 || !now.firstPage.startsWith(header) || !sizeFits(now.firstPage, now.file.size))
        damaged(abs);
    std::optional<ExpectedSchema> schema;
    try {
        schema = look(at, Depth::Pages, check);
    } catch (const PlatformError&) {
        damaged(abs);
    }
    if (!schema) damaged(abs);
    QList<std::function<ExpectedSchema(const QString&)>> asked;
    ExpectedSchema kept;
    {
        QMutexLocker lock(&mutex());
        asked = providers();
        kept = required().value(abs);
    }
    holds(abs, *schema, kept);
    for (const auto& provider : asked)
        holds(abs, *schema, provider(abs));
}

void forgetExpected(const QString& path)
{
    QMutexLocker lock(&mutex());
    required().remove(QFileInfo(path).absoluteFilePath());
}

bool verdictHolds(const QString& path)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    const Stamp now = stampNow(abs);
    QMutexLocker lock(&mutex());
    const auto it = passed().constFind(abs);
    return it != passed().cend() && it->stillHolds(now, Depth::Pages);
}

void keepVerdict(const QString& path, bool schemaChanged)
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    std::optional<Stamp> kept;
    {
        QMutexLocker lock(&mutex());
        const auto it = passed().constFind(abs);
        if (it == passed().cend() || !it->pages) return;
        kept = it->stamp;
    }
    // A commit into the -wal leaves the database file as it stood: its first page is read again
    // only when its times or size moved (a checkpoint, a change of journal mode).
    Stamp now;
    if (const FileStamp file = stampOf(abs); file.size >= 0 && file == kept->file) {
        now = *kept;
        now.wal = walStampOf(abs);
    } else {
        now = stampNow(abs);
    }
    QMutexLocker lock(&mutex());
    const auto it = passed().find(abs);
    if (it == passed().end() || !it->pages) return;
    // Tables made, dropped or altered by the write are looked at again; its pages are whole.
    if (schemaChanged) {
        passed().erase(it);
        return;
    }
    it->stamp = now;
    it->written = true;
}

} // namespace db
