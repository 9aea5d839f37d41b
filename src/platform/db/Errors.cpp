#include "platform/db/Errors.h"

#include "platform/db/DamageCheck.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"

#include <QRegularExpression>

#include <cerrno>
#include <sqlite3.h>

namespace db {
namespace {

QString jetText(int number)
{
    switch (number) {
    case 5: return QStringLiteral("Invalid procedure call or argument");
    case 70: return QStringLiteral("Permission denied");
    case 71: return QStringLiteral("Disk write-protected (mounted read-only).");
    case 75: return QStringLiteral("Path/File access error");
    case 93: return QStringLiteral("Invalid pattern string");
    case 3001: return QStringLiteral("Invalid argument.");
    case 3010: return QStringLiteral("Table '%1' already exists.");
    case 3019: return QStringLiteral("Operation invalid without a current index.");
    case 3020: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case 3021: return QStringLiteral("No current record.");
    case 3022: return QStringLiteral(
        "The changes you requested to the table were not successful because they would create "
        "duplicate values in the index, primary key, or relationship.");
    case 3024: return QStringLiteral("Could not find file '%1'.");
    case 3026: return QStringLiteral("Not enough space on disk.");
    case 3027: return QStringLiteral("Cannot update. Database or object is read-only.");
    case 3043: return QStringLiteral("Disk or network error.");
    case 3045: return QStringLiteral("Could not use '%1'; file already in use.");
    case 3049: return QStringLiteral("Cannot open database '%1'. It may not be a database that your application "
                                     "recognizes, or the file may be corrupt.");
    case 3051: return QStringLiteral(
        "The database engine cannot open the file '%1'. It is already opened exclusively by "
        "another user, or you need permission to view its data.");
    case 3061: return QStringLiteral("Too few parameters. Expected 1.");
    case 3075: return QStringLiteral("Syntax error in query expression '%1'.");
    case 3078: return QStringLiteral(
        "The database engine cannot find the input table or query '%1'. Make sure it exists "
        "and that its name is spelled correctly.");
    case 3079: return QStringLiteral(
        "The specified field '%1' could refer to more than one table listed in the FROM clause.");
    case 3085: return QStringLiteral("Undefined function '%1' in expression.");
    case 3167: return QStringLiteral("Record is deleted.");
    case 3163: return QStringLiteral(
        "The field is too small to accept the amount of data you attempted to add.");
    case 3191: return QStringLiteral("Cannot define field '%1' more than once.");
    case 3200: return QStringLiteral(
        "The record cannot be deleted or changed because table '%1' includes related records.");
    case 3201: return QStringLiteral(
        "You cannot add or change a record because a related record is required in table '%1'.");
    case 3204: return QStringLiteral("Database '%1' already exists.");
    case 3251: return QStringLiteral("Operation is not supported for this type of object.");
    case 3260: return QStringLiteral("Could not update; currently locked.");
    case 3265: return QStringLiteral("Item not found in this collection.");
    case 3314: return QStringLiteral(
        "The field '%1' cannot contain a Null value because the Required property for this "
        "field is set to True.");
    case 3315: return QStringLiteral("Field '%1' cannot be a zero-length string.");
    case 3317: return QStringLiteral("One or more values are prohibited by a validation rule.");
    case 3343: return QStringLiteral("Unrecognized database format '%1'.");
    case 3349: return QStringLiteral("Numeric field overflow.");
    case 3375: return QStringLiteral("An index named '%1' already exists.");
    case 3420: return QStringLiteral("Object invalid or no longer set.");
    case 3464: return QStringLiteral("Data type mismatch in criteria expression.");
    case 3800: return QStringLiteral("'%1' is not an index in this table.");
    }
    return QStringLiteral("Database error.");
}

QString fill(int number, const QString& argument)
{
    QString t = jetText(number);
    return t.contains(QLatin1String("%1")) ? t.arg(argument) : t;
}

struct Mapped {
    int number;
    QString argument;
};

// Constraint and trigger names the layer writes, with the numbers they stand for.
Mapped fromRuleName(const QString& msg, const QString& subject)
{
    static const QRegularExpression rule(QStringLiteral("(jet_[a-z0-9]+)(?:_|: )(.*)$"));
    const auto m = rule.match(msg);
    if (!m.hasMatch()) return {3000, subject};
    const QString kind = m.captured(1);
    const QString arg = m.captured(2).trimmed();
    if (kind == u"jet_size") return {3163, arg};
    if (kind == u"jet_type") return {3464, arg};
    if (kind == u"jet_int16" || kind == u"jet_int32" || kind == u"jet_byte") return {3349, arg};
    if (kind == u"jet_zl") return {3315, arg};
    if (kind == u"jet_required") return {3314, arg};
    if (kind == u"jet_relchild") return {3201, arg};
    if (kind == u"jet_relparent") return {3200, arg};
    if (kind == u"jet_pattern") return {93, arg};
    if (kind == u"jet_args") return {5, arg};
    return {3000, subject};
}

QString after(const QString& msg, const QString& prefix)
{
    return msg.mid(msg.indexOf(prefix) + prefix.size()).trimmed();
}

Mapped mapError(int ext, const QString& msg, const QString& subject)
{
    const int primary = ext & 0xFF;
    if (msg.contains(QLatin1String("jet_"))) {
        const Mapped m = fromRuleName(msg, subject);
        if (m.number != 3000) return m;
    }
    switch (ext) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return {3022, subject};
    case SQLITE_CONSTRAINT_NOTNULL: {
        const QString col = after(msg, QStringLiteral("failed:"));
        return {3314, col.mid(col.lastIndexOf(u'.') + 1)};
    }
    case SQLITE_CONSTRAINT_FOREIGNKEY: return {3201, subject};
    case SQLITE_CONSTRAINT_DATATYPE: return {3464, subject};
    }
    switch (primary) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return {3260, subject};
    case SQLITE_READONLY: return {3027, subject};
    case SQLITE_FULL: return {3026, subject};
    case SQLITE_IOERR: return {3043, subject};
    case SQLITE_CANTOPEN: return {3051, subject};
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return {3343, subject};
    case SQLITE_MISMATCH: return {3464, subject};
    case SQLITE_RANGE: return {3001, subject};   // more values than placeholders
    case SQLITE_CONSTRAINT: return {3317, subject};   // a rule the layer did not write
    }
    if (msg.startsWith(QLatin1String("no such table:"))) return {3078, after(msg, QStringLiteral(":"))};
    if (msg.startsWith(QLatin1String("no such column:"))) return {3061, subject};
    if (msg.startsWith(QLatin1String("ambiguous column name:"))) return {3079, after(msg, QStringLiteral(":"))};
    if (msg.startsWith(QLatin1String("no such function:"))) return {3085, after(msg, QStringLiteral(":"))};
    if (msg.startsWith(QLatin1String("wrong number of arguments to function")))
        return {3085, after(msg, QStringLiteral("function"))};
    if (msg.startsWith(QLatin1String("duplicate column name:"))) return {3191, after(msg, QStringLiteral(":"))};
    if (msg.startsWith(QLatin1String("table ")) && msg.endsWith(QLatin1String("already exists")))
        return {3010, msg.mid(6, msg.size() - 6 - 15)};
    if (msg.startsWith(QLatin1String("index ")) && msg.endsWith(QLatin1String("already exists")))
        return {3375, msg.mid(6, msg.size() - 6 - 15)};
    if (msg.contains(QLatin1String("syntax error")) || msg.startsWith(QLatin1String("incomplete input"))
        || msg.startsWith(QLatin1String("unrecognized token")))
        return {3075, subject};
    return {3000, subject};
}

// A failed file call of the engine (open, read, write, its log or shared memory): the failures
// whose system error the engine keeps, so that it tells the cause.
bool fileCall(int extendedCode)
{
    return (extendedCode & 0xFF) == SQLITE_IOERR || (extendedCode & 0xFF) == SQLITE_CANTOPEN;
}

} // namespace

const QList<EngineCause>& engineCauses()
{
    static const QList<EngineCause> tablo{
        {0, ENOSPC, 3026},
        {0, EDQUOT, 3026},
        {0, EROFS, 71},
        {0, EACCES, 70},
        {0, EPERM, 70},
        {SQLITE_FULL, 0, 3026},
        // The shared memory beside a database in WAL mode is grown by writing into it: a full disk.
        {SQLITE_IOERR_SHMSIZE, 0, 3026},
        {SQLITE_READONLY, 0, 3027},
        {SQLITE_PERM, 0, 70},
        {SQLITE_CORRUPT, 0, 3343},
        {SQLITE_NOTADB, 0, 3343},
    };
    return tablo;
}

int storageFailureNumber(int extendedCode, int systemError)
{
    for (const EngineCause& c : engineCauses()) {
        const bool kodUyar = c.code == 0 ? fileCall(extendedCode)
                                         : c.code == extendedCode || (c.code <= 0xFF && c.code == (extendedCode & 0xFF));
        if (kodUyar && (c.systemError == 0 || c.systemError == systemError))
            return c.number;
    }
    return 0;
}

void throwSqlite(int extendedCode, const QString& message, const QString& subject, const QString& file)
{
    const Mapped m = mapError(extendedCode, message, subject);
    throw PlatformError(m.number, fill(m.number, m.argument) + QStringLiteral(" (SQLite: ") + message + u')', file);
}

void throwSqlite(sqlite3* connection, int rc, const QString& subject)
{
    const int ext = connection ? sqlite3_extended_errcode(connection) : rc;
    QString msg = connection ? QString::fromUtf8(sqlite3_errmsg(connection))
                             : QString::fromUtf8(sqlite3_errstr(rc));
    const int code = (ext & 0xFF) == (rc & 0xFF) ? ext : rc;
    const char* name = connection ? sqlite3_db_filename(connection, "main") : nullptr;
    const QString file = name ? QString::fromUtf8(name) : QString();
    if (!file.isEmpty()) {
        // A table or column missing may be one the file must hold, lost since it was opened.
        if (msg.startsWith(QLatin1String("no such table:")) || msg.startsWith(QLatin1String("no such column:"))
            || msg.contains(QLatin1String("has no column named")))
            checkDamage(file);
    }
    const int cause = storageFailureNumber(code, connection ? sqlite3_system_errno(connection) : 0);
    Mapped m = cause != 0 ? Mapped{cause, subject} : mapError(code, msg, subject);
    // The engine opens a file on a write-protected disk for reading and says only that it is
    // read-only: no right on the file would let it be written.
    if (m.number == 3027 && !file.isEmpty() && Fs::onWriteProtectedDisk(file))
        m.number = 71;
    // A failure of the file, its disk or the right to write it is told to the user by the
    // database it is, which the engine's own text does not name.
    if (!file.isEmpty() && storageCondition(m.number))
        msg += QStringLiteral("; file '%1'").arg(file);
    throw PlatformError(m.number, fill(m.number, m.argument) + QStringLiteral(" (SQLite: ") + msg + u')', file);
}

void throwJet(int number, const QString& argument, const QString& file)
{
    throw PlatformError(number, fill(number, argument), file);
}

} // namespace db
