#include "platform/db/Schema.h"

#include <QRegularExpression>

namespace db {
namespace {

QString literal(const QString& s)
{
    QString e = s;
    e.replace(u'\'', QLatin1String("''"));
    return u'\'' + e + u'\'';
}

QString sqlLiteral(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("-1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return v.toString();
    default:
        return literal(v.toString());
    }
}

QString rule(const QString& kind, const QString& column, const QString& check)
{
    return QStringLiteral(" CONSTRAINT %1 CHECK(%2)").arg(quoteName(kind + u'_' + column), check);
}

QString integerRules(const QString& name, const QString& q, const char* kind, const char* range)
{
    return rule(QStringLiteral("jet_type"), name, q + QStringLiteral(" IS NULL OR typeof(%1)='integer'").arg(q))
         + (kind ? rule(QString::fromLatin1(kind), name,
                        QStringLiteral("typeof(%1)<>'integer' OR %1 ").arg(q) + QLatin1String(range))
                 : QString());
}

QString numberRule(const QString& name, const QString& q)
{
    return rule(QStringLiteral("jet_type"), name,
                q + QStringLiteral(" IS NULL OR typeof(%1) IN ('integer','real')").arg(q));
}

QString keyList(const QStringList& names, const QString& prefix = {})
{
    QStringList out;
    for (const QString& n : names) out << prefix + quoteName(n);
    return out.join(QLatin1String(", "));
}

// "a.x = b.y AND …" over two name lists.
QString keyMatch(const QString& left, const QStringList& l, const QString& right, const QStringList& r)
{
    QStringList parts;
    for (qsizetype i = 0; i < l.size() && i < r.size(); ++i)
        parts << left + quoteName(l[i]) + QStringLiteral(" = ") + right + quoteName(r[i]);
    return parts.join(QLatin1String(" AND "));
}

QString allNotNull(const QString& prefix, const QStringList& names)
{
    QStringList parts;
    for (const QString& n : names) parts << prefix + quoteName(n) + QStringLiteral(" IS NOT NULL");
    return parts.join(QLatin1String(" AND "));
}

QString anyChanged(const QStringList& names)
{
    QStringList parts;
    for (const QString& n : names)
        parts << QStringLiteral("OLD.%1 IS NOT NEW.%1 COLLATE BINARY").arg(quoteName(n));
    return u'(' + parts.join(QLatin1String(" OR ")) + u')';
}

QString raise(const QString& message)
{
    return QStringLiteral("SELECT RAISE(ABORT, %1);").arg(literal(message));
}

} // namespace

QString quoteName(const QString& identifier)
{
    QString e = identifier;
    e.replace(u'"', QLatin1String("\"\""));
    return u'"' + e + u'"';
}

QString columnDdl(const FieldSpec& f)
{
    const QString q = quoteName(f.name);
    QString ddl = q + u' ';
    switch (f.type) {
    case Boolean:
        // A Yes/No field is never Null in the old engine: a new row reads No unless told.
        ddl += QStringLiteral("YESNO DEFAULT ")
             + (f.defaultValue.isValid() && f.defaultValue.toBool() ? QStringLiteral("-1") : QStringLiteral("0"))
             + integerRules(f.name, q, nullptr, nullptr);
        break;
    case Byte:
        ddl += QStringLiteral("TINYINT") + integerRules(f.name, q, "jet_byte", "BETWEEN 0 AND 255");
        break;
    case Integer:
        ddl += QStringLiteral("SMALLINT") + integerRules(f.name, q, "jet_int16", "BETWEEN -32768 AND 32767");
        break;
    case Long:
        if (f.autoIncrement) return ddl + QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
        ddl += QStringLiteral("INTEGER")
             + integerRules(f.name, q, "jet_int32", "BETWEEN -2147483648 AND 2147483647");
        break;
    case BigInt:
        ddl += QStringLiteral("BIGINT") + integerRules(f.name, q, nullptr, nullptr);
        break;
    case Currency:
        ddl += QStringLiteral("CURRENCY") + numberRule(f.name, q);
        break;
    case Single:
        ddl += QStringLiteral("REAL") + numberRule(f.name, q);
        break;
    case Double:
        ddl += QStringLiteral("DOUBLE") + numberRule(f.name, q);
        break;
    case Date:
        ddl += QStringLiteral("DATETIME")
             + rule(QStringLiteral("jet_type"), f.name, q + QStringLiteral(" IS NULL OR julianday(%1) IS NOT NULL").arg(q));
        break;
    case Memo:
        ddl += QStringLiteral("LONGTEXT COLLATE TRNOCASE");
        break;
    default: {   // Text
        const int size = f.size > 0 ? f.size : 255;
        ddl += QStringLiteral("VARCHAR(%1) COLLATE TRNOCASE").arg(size)
             + rule(QStringLiteral("jet_size"), f.name, QStringLiteral("length(%1)<=%2").arg(q).arg(size));
        break;
    }
    }
    if ((f.type == Text || f.type == Memo) && !f.allowZeroLength)
        ddl += rule(QStringLiteral("jet_zl"), f.name, QStringLiteral("length(%1)>0").arg(q));
    if (f.required) ddl += QStringLiteral(" NOT NULL");
    if (f.defaultValue.isValid() && f.type != Boolean) ddl += QStringLiteral(" DEFAULT ") + sqlLiteral(f.defaultValue);
    return ddl;
}

QString createTableDdl(const TableSpec& table)
{
    QStringList required;
    for (const IndexSpec& ix : table.indexes)
        if (ix.primary || ix.required) required << ix.fields;
    QStringList columns;
    for (FieldSpec f : table.fields) {
        if (required.contains(f.name, Qt::CaseInsensitive)) f.required = true;
        columns << columnDdl(f);
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoteName(table.name), columns.join(QLatin1String(", ")));
}

QString createIndexDdl(const QString& table, const IndexSpec& index)
{
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)%5")
        .arg(index.unique || index.primary ? QStringLiteral("UNIQUE ") : QString(),
             quoteName(table + QStringLiteral("__") + index.name), quoteName(table), keyList(index.fields),
             index.where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + index.where);
}

QStringList createRelationDdl(const RelationSpec& r)
{
    const QString parent = quoteName(r.table);
    const QString child = quoteName(r.foreignTable);
    auto name = [&](const char* suffix) { return quoteName(QStringLiteral("jetrel_") + r.name + u'_' + QLatin1String(suffix)); };
    const QString parentMissing = QStringLiteral("NOT EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                      .arg(parent, keyMatch(QString(), r.fields, QStringLiteral("NEW."), r.foreignFields));
    const QString hasChildren = QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE %2)")
                                    .arg(child, keyMatch(QString(), r.foreignFields, QStringLiteral("OLD."), r.fields));
    const QString childCheck = allNotNull(QStringLiteral("NEW."), r.foreignFields) + QStringLiteral(" AND ") + parentMissing;
    const QString refuseChild = raise(QStringLiteral("jet_relchild: ") + r.table);
    const QString refuseParent = raise(QStringLiteral("jet_relparent: ") + r.foreignTable);

    QStringList ddl;
    ddl << QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 WHEN %3 BEGIN %4 END")
               .arg(name("ins"), child, childCheck, refuseChild);
    ddl << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN %4 BEGIN %5 END")
               .arg(name("upd"), keyList(r.foreignFields), child, childCheck, refuseChild);
    if (r.cascadeUpdate) {
        QStringList sets;
        for (qsizetype i = 0; i < r.fields.size() && i < r.foreignFields.size(); ++i)
            sets << quoteName(r.foreignFields[i]) + QStringLiteral(" = NEW.") + quoteName(r.fields[i]);
        ddl << QStringLiteral("CREATE TRIGGER %1 AFTER UPDATE OF %2 ON %3 WHEN %4 BEGIN UPDATE %5 SET %6 WHERE %7; END")
                   .arg(name("cascade_upd"), keyList(r.fields), parent, anyChanged(r.fields), child,
                        sets.join(QLatin1String(", ")),
                        keyMatch(QString(), r.foreignFields, QStringLiteral("OLD."), r.fields));
    } else {
        ddl << QStringLiteral("CREATE TRIGGER %1 BEFORE UPDATE OF %2 ON %3 WHEN %4 AND %5 BEGIN %6 END")
                   .arg(name("keep_upd"), keyList(r.fields), parent, anyChanged(r.fields), hasChildren, refuseParent);
    }
    if (r.cascadeDelete) {
        ddl << QStringLiteral("CREATE TRIGGER %1 AFTER DELETE ON %2 BEGIN DELETE FROM %3 WHERE %4; END")
                   .arg(name("cascade_del"), parent, child,
                        keyMatch(QString(), r.foreignFields, QStringLiteral("OLD."), r.fields));
    } else {
        ddl << QStringLiteral("CREATE TRIGGER %1 BEFORE DELETE ON %2 WHEN %3 BEGIN %4 END")
                   .arg(name("keep_del"), parent, hasChildren, refuseParent);
    }
    return ddl;
}

FieldInfo fieldInfoFromDeclared(const QString& name, const QString& declaredType)
{
    FieldInfo fi;
    fi.name = name;
    fi.declaredType = declaredType;
    const QString t = declaredType.trimmed().toUpper();
    static const QRegularExpression sized(QStringLiteral("^(?:VARCHAR|CHAR|TEXT|NVARCHAR)\\s*\\(\\s*(\\d+)\\s*\\)"));
    if (const auto m = sized.match(t); m.hasMatch()) {
        fi.type = Text;
        fi.size = m.captured(1).toInt();
        return fi;
    }
    struct Known { const char* decl; int type; int size; };
    static const Known known[] = {
        {"YESNO", Boolean, 1}, {"TINYINT", Byte, 1}, {"SMALLINT", Integer, 2}, {"INTEGER", Long, 4},
        {"COUNTER", Long, 4}, {"BIGINT", BigInt, 8}, {"CURRENCY", Currency, 8}, {"REAL", Single, 4},
        {"DOUBLE", Double, 8}, {"DATETIME", Date, 8}, {"LONGTEXT", Memo, 0}, {"TEXT", Text, 255},
    };
    for (const Known& k : known) {
        if (t == QLatin1String(k.decl)) {
            fi.type = k.type;
            fi.size = k.size;
            return fi;
        }
    }
    fi.type = Text;
    fi.size = 255;
    return fi;
}

} // namespace db
