#include "platform/db/PairJournal.h"

#include "platform/db/Errors.h"
#include "platform/db/SqliteValue.h"
#include "platform/error/PlatformError.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace db {
namespace {

constexpr quint32 kMagic = 0x50414952;   // "PAIR"

QString journalPath(const QString& firstPath)
{
    return firstPath + QStringLiteral("-pair");
}

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

void exec(sqlite3* conn, const QString& sql)
{
    if (const int rc = sqlite3_exec(conn, sql.toUtf8().constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throwSqlite(conn, rc, sql);
}

// The value as stored, whatever the column's declared type.
QVariant storedValue(sqlite3_stmt* stmt, int column)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER: return QVariant(qint64(sqlite3_column_int64(stmt, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(stmt, column));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
                                          sqlite3_column_bytes(stmt, column)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                                   sqlite3_column_bytes(stmt, column)));
    default: return {};
    }
}

quint32 userVersion(sqlite3* conn, const QString& path)
{
    StmtPtr stmt = prepareSql(conn, QStringLiteral("PRAGMA main.user_version"));
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW) throwSqlite(conn, rc, path);
    return quint32(sqlite3_column_int64(stmt.get(), 0));
}

// The second file's mark, read on a connection of its own; a second file that is gone carries none.
quint32 markOf(const QString& path)
{
    if (!QFileInfo::exists(path)) return 0;
    sqlite3* conn = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &conn, SQLITE_OPEN_READONLY, nullptr);
    try {
        if (rc != SQLITE_OK) throwSqlite(conn, rc, path);
        sqlite3_busy_timeout(conn, 5000);
        const quint32 mark = userVersion(conn, path);
        sqlite3_close_v2(conn);
        return mark;
    } catch (...) {
        sqlite3_close_v2(conn);
        throw;
    }
}

// A rename or removal in the folder reaches the disk only when the folder itself is flushed.
void syncFolder(const QString& file)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(file);
#endif
}

// Sets the connection's synchronous level and returns the one it had.
int setSynchronous(sqlite3* conn, int level)
{
    int before = level;
    if (sqlite3_stmt* stmt = nullptr; sqlite3_prepare_v2(conn, "PRAGMA synchronous", -1, &stmt, nullptr) == SQLITE_OK) {
        if (sqlite3_step(stmt) == SQLITE_ROW) before = sqlite3_column_int(stmt, 0);
        sqlite3_finalize(stmt);
    }
    sqlite3_exec(conn, QByteArray("PRAGMA synchronous=" + QByteArray::number(level)).constData(), nullptr, nullptr,
                 nullptr);
    return before;
}

constexpr int kFull = 2;

} // namespace

PairJournal::PairJournal(sqlite3* first, const QString& firstPath, const QStringList& tables,
                         const QString& secondPath)
    : m_firstPath(firstPath), m_secondPath(secondPath)
{
    for (const QString& name : tables) {
        Table table{name, {}, {}};
        StmtPtr info = prepareSql(first, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted(name)));
        while (sqlite3_step(info.get()) == SQLITE_ROW)
            table.columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1)));
        if (table.columns.isEmpty()) throwJet(3078, name);
        QStringList list;
        for (const QString& c : std::as_const(table.columns)) list << quoted(c);
        StmtPtr rows = prepareSql(
            first, QStringLiteral("SELECT rowid, %1 FROM main.%2 ORDER BY rowid").arg(list.join(u','), quoted(name)));
        int rc;
        while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
            QVariantList row;
            for (int i = 0; i <= table.columns.size(); ++i) row << storedValue(rows.get(), i);
            table.rows << row;
        }
        if (rc != SQLITE_DONE) throwSqlite(first, rc, name);
        m_tables << table;
    }
}

void PairJournal::markSecond(sqlite3* second)
{
    const quint32 present = userVersion(second, m_secondPath);
    do
        m_mark = QRandomGenerator::system()->bounded(1u, 0x7FFFFFFFu);
    while (m_mark == present);
    exec(second, QStringLiteral("PRAGMA main.user_version = %1").arg(m_mark));
}

void PairJournal::write() const
{
    const QString path = journalPath(m_firstPath);
    QByteArray data;
    {
        QDataStream out(&data, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << kMagic << m_secondPath << m_mark << qint32(m_tables.size());
        for (const Table& t : m_tables) out << t.name << t.columns << t.rows;
    }
    QSaveFile file(path);
    // QSaveFile flushes the file to the disk before it takes the journal's name.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw PlatformError(3026, QStringLiteral("Not enough space on disk. (%1: %2)").arg(path, file.errorString()));
    syncFolder(path);
}

void PairJournal::restore(sqlite3* first) const
{
    // The tables put back reach the disk before the journal goes, also through a power cut.
    const int before = setSynchronous(first, kFull);
    try {
        exec(first, QStringLiteral("BEGIN IMMEDIATE"));
        try {
            for (const Table& t : m_tables) {
                exec(first, QStringLiteral("DELETE FROM main.%1").arg(quoted(t.name)));
                QStringList names{QStringLiteral("rowid")};
                for (const QString& c : t.columns) names << quoted(c);
                StmtPtr insert = prepareSql(first, QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                                       .arg(quoted(t.name), names.join(u','),
                                                            QStringList(names.size(), QStringLiteral("?")).join(u',')));
                for (const QVariantList& row : t.rows) {
                    sqlite3_reset(insert.get());
                    if (const int rc = bindAll(insert.get(), row); rc != SQLITE_OK) throwSqlite(first, rc, t.name);
                    runToEnd(first, insert.get(), t.name);
                }
            }
            exec(first, QStringLiteral("COMMIT"));
        } catch (...) {
            sqlite3_exec(first, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (...) {
        setSynchronous(first, before);
        throw;
    }
    setSynchronous(first, before);
}

bool PairJournal::remove() const
{
    const QString path = journalPath(m_firstPath);
    const bool gone = QFile::remove(path) || !QFile::exists(path);
    syncFolder(path);
    return gone;
}

bool PairJournal::pending(const QString& path)
{
    return QFile::exists(journalPath(path));
}

void PairJournal::settle(sqlite3* conn, const QString& path)
{
    QFile file(journalPath(path));
    if (!file.exists()) return;
    PairJournal journal;
    journal.m_firstPath = path;
    quint32 magic = 0;
    qint32 count = -1;
    if (file.open(QIODevice::ReadOnly)) {
        QDataStream in(&file);
        in.setVersion(QDataStream::Qt_6_0);
        in >> magic >> journal.m_secondPath >> journal.m_mark >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Table t;
            in >> t.name >> t.columns >> t.rows;
            journal.m_tables << t;
        }
        if (in.status() != QDataStream::Ok) magic = 0;
    }
    if (magic != kMagic) throwJet(3343, file.fileName());
    if (markOf(journal.m_secondPath) != journal.m_mark) journal.restore(conn);
    journal.remove();
}

} // namespace db
