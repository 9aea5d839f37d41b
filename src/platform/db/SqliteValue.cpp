#include "platform/db/SqliteValue.h"

#include <QHash>
#include <QRegularExpression>

#include <QDateTime>
#include <sqlite3.h>

namespace db {

ColumnKind columnKind(const QString& declaredType)
{
    if (declaredType.startsWith(QLatin1String("YESNO"), Qt::CaseInsensitive)) return ColumnKind::YesNo;
    if (declaredType.startsWith(QLatin1String("DATETIME"), Qt::CaseInsensitive)) return ColumnKind::DateTime;
    return ColumnKind::Plain;
}

int jetFieldType(const QString& declaredType)
{
    static const QHash<QString, int> types{
        {QStringLiteral("YESNO"), 1}, {QStringLiteral("BIT"), 1}, {QStringLiteral("BOOLEAN"), 1},
        {QStringLiteral("LOGICAL"), 1}, {QStringLiteral("TINYINT"), 2}, {QStringLiteral("BYTE"), 2},
        {QStringLiteral("SMALLINT"), 3}, {QStringLiteral("SHORT"), 3}, {QStringLiteral("INTEGER2"), 3},
        {QStringLiteral("INTEGER"), 4}, {QStringLiteral("INT"), 4}, {QStringLiteral("LONG"), 4},
        {QStringLiteral("COUNTER"), 4}, {QStringLiteral("AUTOINCREMENT"), 4}, {QStringLiteral("INTEGER4"), 4},
        {QStringLiteral("CURRENCY"), 5}, {QStringLiteral("MONEY"), 5}, {QStringLiteral("REAL"), 6},
        {QStringLiteral("SINGLE"), 6}, {QStringLiteral("FLOAT4"), 6}, {QStringLiteral("DOUBLE"), 7},
        {QStringLiteral("FLOAT"), 7}, {QStringLiteral("FLOAT8"), 7}, {QStringLiteral("NUMBER"), 7},
        {QStringLiteral("DATETIME"), 8}, {QStringLiteral("DATE"), 8}, {QStringLiteral("TIME"), 8},
        {QStringLiteral("BINARY"), 9}, {QStringLiteral("VARBINARY"), 9}, {QStringLiteral("LONGBINARY"), 11},
        {QStringLiteral("OLEOBJECT"), 11}, {QStringLiteral("BLOB"), 11}, {QStringLiteral("LONGTEXT"), 12},
        {QStringLiteral("MEMO"), 12}, {QStringLiteral("NOTE"), 12}, {QStringLiteral("GUID"), 15},
        {QStringLiteral("UNIQUEIDENTIFIER"), 15}, {QStringLiteral("BIGINT"), 16}, {QStringLiteral("NUMERIC"), 19},
        {QStringLiteral("DECIMAL"), 20}, {QStringLiteral("DEC"), 20},
    };
    QString name = declaredType.trimmed().toUpper();
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
    if (end >= 0) name.truncate(end);
    return types.value(name, 10);
}

namespace {

int bindText(sqlite3_stmt* stmt, int index, const QString& s)
{
    const QByteArray u = s.toUtf8();
    return sqlite3_bind_text(stmt, index, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

QVariant parseDateTime(const QString& text)
{
    QString iso = text;
    if (iso.size() > 10 && iso[10] == u' ') iso[10] = u'T';
    QDateTime dt = QDateTime::fromString(iso, Qt::ISODate);
    if (!dt.isValid() && iso.size() == 10) dt = QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0));
    return dt.isValid() ? QVariant(dt) : QVariant(text);
}

} // namespace

int bindValue(sqlite3_stmt* stmt, int index, const QVariant& v)
{
    if (!v.isValid() || v.typeId() == QMetaType::Nullptr) return sqlite3_bind_null(stmt, index);
    switch (v.typeId()) {
    case QMetaType::Bool:
        return sqlite3_bind_int(stmt, index, v.toBool() ? -1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QDateTime:
        return bindText(stmt, index, v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    case QMetaType::QDate:
        return bindText(stmt, index, v.toDate().toString(QStringLiteral("yyyy-MM-dd")));
    case QMetaType::QTime:
        return bindText(stmt, index, v.toTime().toString(QStringLiteral("HH:mm:ss")));
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    default:
        return bindText(stmt, index, v.toString());
    }
}

int bindAll(sqlite3_stmt* stmt, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        if (const int rc = bindValue(stmt, i + 1, values[i]); rc != SQLITE_OK) return rc;
    return SQLITE_OK;
}

QVariant readColumn(sqlite3_stmt* stmt, int column, ColumnKind kind)
{
    switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        const sqlite3_int64 n = sqlite3_column_int64(stmt, column);
        if (kind == ColumnKind::YesNo) return n != 0 ? -1 : 0;
        if (n >= INT_MIN && n <= INT_MAX) return int(n);
        return qlonglong(n);
    }
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt, column);
    case SQLITE_BLOB:
        return QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt, column)),
                          sqlite3_column_bytes(stmt, column));
    default: {
        const QString text = QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, column)),
            sqlite3_column_bytes(stmt, column));
        return kind == ColumnKind::DateTime ? parseDateTime(text) : QVariant(text);
    }
    }
}

} // namespace db

#include "platform/db/Errors.h"
#include "platform/db/WriteGuard.h"

namespace db {

void StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

StmtPtr prepareSql(sqlite3* connection, const char* utf8Sql, int bytes, const QString& subject, const char** tail)
{
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(connection, utf8Sql, bytes, &stmt, tail);
    if (rc != SQLITE_OK) throwSqlite(connection, rc, subject);
    return StmtPtr(stmt);
}

StmtPtr prepareSql(sqlite3* connection, const QString& sql)
{
    const QByteArray utf8 = sql.toUtf8();
    return prepareSql(connection, utf8.constData(), int(utf8.size()), sql);
}

int runToEnd(sqlite3* connection, sqlite3_stmt* stmt, const QString& subject)
{
    beforeStatement(connection, stmt);
    const sqlite3_int64 before = sqlite3_total_changes64(connection);
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE) {
        sqlite3_reset(stmt);
        throwSqlite(connection, rc, subject);
    }
    // sqlite3_changes keeps the count of the last DML statement; only a statement that changed
    // something reports it.
    return sqlite3_total_changes64(connection) != before ? sqlite3_changes(connection) : 0;
}

} // namespace db
