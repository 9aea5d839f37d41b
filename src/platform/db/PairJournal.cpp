#include "platform/db/PairJournal.h"

#include "platform/db/Errors.h"
#include "platform/db/HotJournal.h"
#include "platform/db/SqliteValue.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <sqlite3.h>

namespace db {
namespace {

constexpr quint32 kMagic2 = 0x50414932;  // "PAI2": a check sum follows, the second file is relative
constexpr quint32 kMagic = 0x50414933;   // "PAI3": also the mark the second carried before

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
    m_before = present;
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
        out << kMagic << QFileInfo(m_firstPath).absoluteDir().relativeFilePath(m_secondPath) << m_mark << m_before.value_or(0)
            << qint32(m_tables.size());
        for (const Table& t : m_tables) out << t.name << t.columns << t.rows;
    }
    try {
        Fs::writeChecked(path, data);
    } catch (const PlatformError& e) {
        throw PlatformError(3026, QStringLiteral("Not enough space on disk. (%1)").arg(e.description()),
                            m_firstPath);
    }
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
    if (!Fs::deleteAny(path))
        return false;
    // A removal that a power cut undoes leaves a journal whose second carries its mark, or was
    // changed since: it is settled as complete or set aside, never applied.
    (void)Fs::syncFolderOf(path);
    return true;
}

bool PairJournal::pending(const QString& path)
{
    return QFile::exists(journalPath(path));
}

QString PairJournal::journalPath(const QString& path)
{
    return path + QStringLiteral("-pair");
}

QString PairJournal::damagedName(const QString& path)
{
    const QString base = journalPath(path) + QStringLiteral(".bozuk");
    for (int i = 0;; ++i) {
        const QString name = i == 0 ? base : base + QString::number(i);
        if (!QFileInfo::exists(name) && !QFileInfo(name).isSymLink()) return name;
    }
}

PairJournal::Outcome PairJournal::settle(sqlite3* conn, const QString& path, QString* keptAs)
{
    const QString journalFile = journalPath(path);
    if (!QFileInfo::exists(journalFile)) return Outcome::None;
    PairJournal journal;
    journal.m_firstPath = path;
    const std::optional<QByteArray> data = Fs::readChecked(journalFile);
    bool whole = false;
    if (data) {
        QDataStream in(*data);
        in.setVersion(QDataStream::Qt_6_0);
        quint32 magic = 0;
        qint32 count = -1;
        QString second;
        in >> magic >> second >> journal.m_mark;
        if (magic == kMagic) {
            quint32 before = 0;
            in >> before;
            journal.m_before = before;
        }
        in >> count;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            Table t;
            in >> t.name >> t.columns >> t.rows;
            journal.m_tables << t;
        }
        journal.m_secondPath = QFileInfo(path).absoluteDir().absoluteFilePath(second);
        whole = (magic == kMagic || magic == kMagic2) && count >= 0 && !second.isEmpty() && in.status() == QDataStream::Ok && in.atEnd();
    }
    const auto setAside = [&] {
        const QString kept = damagedName(path);
        if (!Fs::rename(journalFile, kept)) throwJet(3051, journalFile, journalFile);
        if (!Fs::syncFolderOf(journalFile)) throwJet(3051, journalFile, journalFile);
        if (keptAs) *keptAs = kept;
    };
    if (!whole) {
        // Never applied: a changed byte would put wrong rows into the file or undo a whole change.
        setAside();
        return Outcome::Damaged;
    }
    const quint32 mark = markOf(journal.m_secondPath);
    // A second file that carries neither the change's mark nor the one before it was changed
    // since: a journal that outlived its change (it could not be removed) says nothing more.
    if (mark != journal.m_mark && journal.m_before && mark != *journal.m_before) {
        setAside();
        return Outcome::Outdated;
    }
    const bool complete = mark == journal.m_mark;
    if (!complete) journal.restore(conn);
    // A journal left after it was settled would be settled again after later changes.
    if (!journal.remove()) throwJet(3051, journalFile, journalFile);
    return complete ? Outcome::Completed : Outcome::RolledBack;
}

QList<PairJournal::Settled> PairJournal::settleAll(const QString& folder)
{
    QStringList journals;
    QDirIterator it(folder, {QStringLiteral("*-pair")}, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) journals << it.next();
    journals.sort();
    QList<Settled> settled;
    for (const QString& journal : std::as_const(journals)) {
        Settled one{journal.chopped(5)};
        if (!QFileInfo(one.file).isFile()) continue;
        sqlite3* conn = nullptr;
        try {
            // The journal of a write cut short is played first, once proven the file's own: the
            // connection below would play it unproven.
            (void)playBackHotJournal(one.file);
            // A file that cannot be written still lets a complete change's journal go.
            int rc = sqlite3_open_v2(QFile::encodeName(one.file).constData(), &conn, SQLITE_OPEN_READWRITE, nullptr);
            if (rc != SQLITE_OK) {
                sqlite3_close_v2(conn);
                conn = nullptr;
                rc = sqlite3_open_v2(QFile::encodeName(one.file).constData(), &conn, SQLITE_OPEN_READONLY, nullptr);
            }
            if (rc != SQLITE_OK) throwSqlite(conn, rc, one.file);
            sqlite3_busy_timeout(conn, 5000);
            one.outcome = settle(conn, one.file, &one.keptAs);
        } catch (const PlatformError& e) {
            one.error = e.number();
            one.description = e.description();
        }
        sqlite3_close_v2(conn);
        settled << one;
    }
    return settled;
}

} // namespace db
