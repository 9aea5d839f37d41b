#include "platform/db/Recordset.h"

#include "platform/db/Errors.h"
#include "platform/db/Impl.h"
#include "platform/db/JetSql.h"
#include "platform/db/Schema.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace db {
namespace {

bool isBareName(const QString& s)
{
    static const QRegularExpression name(QStringLiteral("^\\s*(\\[[^\\]]+\\]|[\\w$]+)\\s*$"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return name.match(s).hasMatch();
}

QString unbracket(const QString& s)
{
    const QString t = s.trimmed();
    return t.startsWith(u'[') ? t.mid(1, t.size() - 2) : t;
}

QString orderClause(const QStringList& columns)
{
    QStringList keys;
    for (const QString& c : columns) keys << quoteName(c);
    keys << QStringLiteral("rowid");
    return QStringLiteral(" ORDER BY ") + keys.join(QLatin1String(", "));
}

} // namespace

// ---- Impl -----------------------------------------------------------------------------------

void Recordset::Impl::init(Database::Impl* database, const QString& sqlOrTable, const QVariantList& values,
                           RsType rsType)
{
    db = database;
    type = rsType;
    params = values;
    if (isBareName(sqlOrTable)) {
        table = unbracket(sqlOrTable);
        const bool withRowid = type == RsType::Table || type == RsType::Dynaset;
        sql = QStringLiteral("SELECT %1* FROM %2")
                  .arg(withRowid ? QStringLiteral("rowid AS __rowid__, ") : QString(), quoteName(table));
        hasRowid = updatable = withRowid;
        wholeTable = true;
    } else {
        if (type == RsType::Table) throwJet(3251);
        sql = JetSql::rewrite(sqlOrTable);
        static const QRegularExpression select(QStringLiteral("^\\s*select\\s+(?!distinct\\b)"),
                                               QRegularExpression::CaseInsensitiveOption);
        const auto m = select.match(sql);
        if (type == RsType::Dynaset && m.hasMatch()) {
            // Updatable when every column comes from one table: the rowid then names the row.
            const QString withRowid = m.captured(0) + QStringLiteral("_rowid_ AS __rowid__, ") + sql.mid(m.capturedEnd());
            sqlite3_stmt* probe = nullptr;
            const QByteArray utf8 = withRowid.toUtf8();
            if (sqlite3_prepare_v2(db->conn, utf8.constData(), int(utf8.size()), &probe, nullptr) == SQLITE_OK && probe) {
                QString base;
                bool single = sqlite3_column_count(probe) > 1;
                for (int i = 1; single && i < sqlite3_column_count(probe); ++i) {
                    const char* t = sqlite3_column_table_name(probe, i);
                    if (!t || (!base.isEmpty() && base != QString::fromUtf8(t))) single = false;
                    else base = QString::fromUtf8(t);
                }
                if (single) {
                    table = base;
                    sql = withRowid;
                    hasRowid = updatable = true;
                }
            }
            sqlite3_finalize(probe);
        }
    }
    db->recordsets.insert(this);
    if (type != RsType::Table) load();
    else prepareSql(db->conn, sql);   // rows come on first use; a missing table fails now
}

void Recordset::Impl::load()
{
    // A covering index could otherwise hand a whole table back in key order.
    StmtPtr stmt = prepareSql(db->conn, sql + (wholeTable ? orderClause(indexColumns) : QString()));
    if (const int rc = bindAll(stmt.get(), params); rc != SQLITE_OK) throwSqlite(db->conn, rc, sql);
    sqlite3_stmt* s = stmt.get();
    const int first = hasRowid ? 1 : 0;
    const int count = sqlite3_column_count(s);
    forgetStatements();   // they name the columns, which may have changed
    ordinalByName.clear();
    names.clear();
    origins.clear();
    originColumns.clear();
    kinds.clear();
    declaredTypes.clear();
    for (int i = first; i < count; ++i) {
        names << QString::fromUtf8(sqlite3_column_name(s, i));
        const char* t = sqlite3_column_table_name(s, i);
        const char* c = sqlite3_column_origin_name(s, i);
        originColumns << (c ? QString::fromUtf8(c) : QString());
        origins << (t && c ? QString::fromUtf8(t) + u'.' + QString::fromUtf8(c) : QString());
        declaredTypes << QString::fromUtf8(sqlite3_column_decltype(s, i));
        kinds.push_back(columnKind(declaredTypes.last()));
    }
    rows.clear();
    byRowid.clear();
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        Row row;
        if (hasRowid) row.rowid = sqlite3_column_int64(s, 0);
        row.values.reserve(count - first);
        for (int i = first; i < count; ++i) row.values << readColumn(s, i, kinds[size_t(i - first)]);
        if (hasRowid) byRowid.insert(row.rowid, int(rows.size()));
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) throwSqlite(db->conn, rc, sql);
    loaded = true;
    live = int(rows.size());
    pos = 0;
}

void Recordset::Impl::ensureLoaded()
{
    if (!db) throwJet(3420);
    if (!loaded) load();
}

void Recordset::Impl::forgetStatements()
{
    stores.clear();
    refetchStmt.reset();
}

void Recordset::Impl::detach()
{
    seekStmt.reset();
    forgetStatements();
    db = nullptr;
    rows.clear();
    byRowid.clear();
    live = 0;
}

// ---- Recordset ------------------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}

Recordset::~Recordset() { close(); }

void Recordset::close()
{
    if (d->db) d->db->recordsets.remove(d.get());
    d->detach();
}

bool Recordset::isOpen() const { return d->db != nullptr; }
RsType Recordset::type() const { return d->type; }
bool Recordset::updatable() const { return d->updatable && d->db && !d->db->readOnly; }

namespace {

int firstLive(const std::vector<Recordset::Impl::Row>& rows, int from, int step)
{
    while (from >= 0 && from < int(rows.size()) && rows[size_t(from)].deleted) from += step;
    return from;
}

} // namespace

bool Recordset::eof() const
{
    d->ensureLoaded();
    return d->pos >= int(d->rows.size()) || recordCount() == 0;
}

bool Recordset::bof() const
{
    d->ensureLoaded();
    return d->pos < 0 || recordCount() == 0;
}

void Recordset::moveFirst()
{
    d->ensureLoaded();
    d->mode = Impl::Mode::None;
    d->pos = firstLive(d->rows, 0, 1);
}

void Recordset::moveLast()
{
    d->ensureLoaded();
    d->mode = Impl::Mode::None;
    const int last = firstLive(d->rows, int(d->rows.size()) - 1, -1);
    d->pos = last < 0 ? int(d->rows.size()) : last;
}

void Recordset::moveNext()
{
    if (eof()) throwJet(3021);
    d->mode = Impl::Mode::None;
    d->pos = firstLive(d->rows, d->pos + 1, 1);
}

void Recordset::movePrevious()
{
    if (bof()) throwJet(3021);
    d->mode = Impl::Mode::None;
    d->pos = firstLive(d->rows, qMin(d->pos, int(d->rows.size())) - 1, -1);
}

int Recordset::recordCount() const
{
    d->ensureLoaded();
    return d->live;
}

int Recordset::fieldCount() const
{
    d->ensureLoaded();
    return int(d->names.size());
}

QString Recordset::fieldName(int ordinal) const
{
    d->ensureLoaded();
    if (ordinal < 0 || ordinal >= d->names.size()) throwJet(3265);
    return d->names[ordinal];
}

namespace {

int findOrdinal(const Recordset::Impl& d, const QString& field)
{
    for (qsizetype i = 0; i < d.names.size(); ++i)
        if (d.names[i].compare(field, Qt::CaseInsensitive) == 0) return int(i);
    if (field.contains(u'.')) {
        QString f = field;
        f.remove(u'[').remove(u']');
        for (qsizetype i = 0; i < d.origins.size(); ++i)
            if (d.origins[i].compare(f, Qt::CaseInsensitive) == 0) return int(i);
    }
    throwJet(3265);
}

// Callers name the same fields row after row: each spelling is looked up once.
int ordinalOf(Recordset::Impl& d, const QString& field)
{
    if (const auto it = d.ordinalByName.constFind(field); it != d.ordinalByName.cend()) return *it;
    const int ordinal = findOrdinal(d, field);
    d.ordinalByName.insert(field, ordinal);
    return ordinal;
}

// Reads the stored columns of a row that update() stored, so that affinity conversions, defaults
// and autoincrement values show. Done on the row's next read, not for every row a bulk store writes.
// A row that cannot be read keeps the values it had.
void refetch(Recordset::Impl& d, Recordset::Impl::Row& row)
{
    if (!d.refetchStmt) {
        QStringList cols;
        for (const QString& c : d.originColumns) cols << (c.isEmpty() ? QStringLiteral("NULL") : quoteName(c));
        d.refetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(cols.join(QLatin1String(", ")), quoteName(d.table));
        d.refetchStmt = prepareSql(d.db->conn, d.refetchSql);
    }
    sqlite3_stmt* stmt = d.refetchStmt.get();
    sqlite3_bind_int64(stmt, 1, row.rowid);
    row.values.resize(d.names.size());
    if (sqlite3_step(stmt) == SQLITE_ROW)
        for (int i = 0; i < int(d.names.size()); ++i)
            if (!d.originColumns[i].isEmpty()) row.values[i] = readColumn(stmt, i, d.kinds[size_t(i)]);
    sqlite3_reset(stmt);
    row.stale = false;
}

} // namespace

int Recordset::fieldType(const QString& field) const
{
    d->ensureLoaded();
    return jetFieldType(d->declaredTypes.value(ordinalOf(*d, field)));
}

QVariant Recordset::value(const QString& field) const
{
    d->ensureLoaded();
    return value(ordinalOf(*d, field));
}

QVariant Recordset::value(int ordinal) const
{
    d->ensureLoaded();
    if (ordinal < 0 || ordinal >= d->names.size()) throwJet(3265);
    if (d->mode != Impl::Mode::None && size_t(ordinal) < d->pending.size() && d->pending[size_t(ordinal)])
        return *d->pending[size_t(ordinal)];
    if (d->mode == Impl::Mode::Adding) return {};
    if (eof() || bof()) throwJet(3021);
    Impl::Row& row = d->rows[size_t(d->pos)];
    if (row.deleted) throwJet(3167);
    if (row.stale) refetch(*d, row);
    return row.values[ordinal];
}

// ---- editing --------------------------------------------------------------------------------

namespace {

void requireUpdatable(const Recordset& rs)
{
    if (!rs.updatable()) throwJet(3027);
}

} // namespace

void Recordset::addNew()
{
    d->ensureLoaded();
    requireUpdatable(*this);
    d->mode = Impl::Mode::Adding;
    d->pending.assign(size_t(d->names.size()), std::nullopt);
}

void Recordset::edit()
{
    d->ensureLoaded();
    requireUpdatable(*this);
    if (eof() || bof()) throwJet(3021);
    if (d->rows[size_t(d->pos)].deleted) throwJet(3167);
    d->mode = Impl::Mode::Editing;
    d->pending.assign(size_t(d->names.size()), std::nullopt);
}

Recordset::EditMode Recordset::editMode() const
{
    switch (d->mode) {
    case Impl::Mode::Editing: return EditMode::Editing;
    case Impl::Mode::Adding: return EditMode::Adding;
    case Impl::Mode::None: break;
    }
    return EditMode::None;
}

void Recordset::setValue(const QString& field, const QVariant& value)
{
    d->ensureLoaded();
    setValue(ordinalOf(*d, field), value);
}

void Recordset::setValue(int ordinal, const QVariant& value)
{
    d->ensureLoaded();
    if (d->mode == Impl::Mode::None) throwJet(3020);
    if (ordinal < 0 || ordinal >= d->names.size()) throwJet(3265);
    if (d->originColumns[ordinal].isEmpty()) throwJet(3027);   // a computed column
    d->pending.resize(size_t(d->names.size()));
    d->pending[size_t(ordinal)] = value;
}

void Recordset::cancelUpdate()
{
    d->mode = Impl::Mode::None;
    d->pending.clear();
}

Recordset::Impl::Store& Recordset::Impl::store(const std::string& key)
{
    for (Store& s : stores)
        if (s.key == key) return s;
    QStringList cols;
    for (size_t i = 0; i < pending.size(); ++i)
        if (pending[i]) cols << quoteName(originColumns[qsizetype(i)]);
    const QString t = quoteName(table);
    QString sql;
    if (mode == Mode::Adding)
        sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(t)
                             : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(t, cols.join(QLatin1String(", ")),
                                        QStringList(cols.size(), QStringLiteral("?")).join(QLatin1String(", ")));
    else
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?").arg(t, cols.join(QLatin1String(" = ?, ")));
    Store made{key, sql, prepareSql(db->conn, sql)};
    // A few column sets serve nearly every caller; an odd one does not keep the rest out.
    if (stores.size() >= 8) stores.erase(stores.begin());
    stores.push_back(std::move(made));
    return stores.back();
}

void Recordset::update()
{
    d->ensureLoaded();
    if (d->mode == Impl::Mode::None) throwJet(3020);
    const bool adding = d->mode == Impl::Mode::Adding;
    std::string key(1, adding ? '+' : '=');
    bool any = false;
    for (const auto& v : d->pending) {
        key += v ? '1' : '0';
        any = any || v.has_value();
    }
    if (!adding && !any) return cancelUpdate();
    Impl::Store& store = d->store(key);
    sqlite3_stmt* stmt = store.stmt.get();
    int index = 1;
    for (const auto& v : d->pending)
        if (v)
            if (const int rc = bindValue(stmt, index++, *v); rc != SQLITE_OK) throwSqlite(d->db->conn, rc, store.sql);
    if (!adding) sqlite3_bind_int64(stmt, index, d->rows[size_t(d->pos)].rowid);
    runToEnd(d->db->conn, stmt, store.sql);   // on failure the pending values stay for a retry
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);

    if (adding) {
        Impl::Row row;
        row.rowid = sqlite3_last_insert_rowid(d->db->conn);
        row.stale = true;
        d->byRowid.insert(row.rowid, int(d->rows.size()));
        const bool wasEof = d->pos >= int(d->rows.size());
        d->rows.push_back(std::move(row));
        ++d->live;
        if (wasEof) d->pos = int(d->rows.size());
        d->lastModified = d->rows.back().rowid;
    } else {
        Impl::Row& row = d->rows[size_t(d->pos)];
        row.stale = true;
        d->lastModified = row.rowid;
    }
    cancelUpdate();
}

void Recordset::remove()
{
    d->ensureLoaded();
    requireUpdatable(*this);
    if (eof() || bof()) throwJet(3021);
    Impl::Row& row = d->rows[size_t(d->pos)];
    if (row.deleted) throwJet(3167);
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoteName(d->table));
    StmtPtr stmt = prepareSql(d->db->conn, sql);
    sqlite3_bind_int64(stmt.get(), 1, row.rowid);
    runToEnd(d->db->conn, stmt.get(), sql);
    row.deleted = true;
    --d->live;
    d->mode = Impl::Mode::None;
}

qint64 Recordset::lastModifiedRowId() const { return d->lastModified; }

// ---- table type: index and seek -------------------------------------------------------------

void Recordset::setIndex(const QString& jetIndexName)
{
    if (!d->db) throwJet(3420);
    if (d->type != RsType::Table) throwJet(3251);
    // The table's own index names are stored as <Table>__<name>; a plain name is accepted too.
    StmtPtr list = prepareSql(d->db->conn, QStringLiteral("SELECT name FROM pragma_index_list(?)"));
    bindValue(list.get(), 1, d->table);
    QString found;
    const QString prefixed = d->table + QStringLiteral("__") + jetIndexName;
    while (sqlite3_step(list.get()) == SQLITE_ROW) {
        const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list.get(), 0)));
        if (name.compare(prefixed, Qt::CaseInsensitive) == 0) { found = name; break; }
        if (name.compare(jetIndexName, Qt::CaseInsensitive) == 0) found = name;
    }
    if (found.isEmpty()) throwJet(3800, jetIndexName);
    StmtPtr info = prepareSql(d->db->conn, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    bindValue(info.get(), 1, found);
    QStringList columns;
    while (sqlite3_step(info.get()) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0)));
    d->indexColumns = columns;
    d->seekStmt.reset();
    d->loaded = false;
    d->mode = Impl::Mode::None;
}

void Recordset::seek(const QString& op, const QVariantList& keys)
{
    if (!d->db) throwJet(3420);
    if (d->type != RsType::Table) throwJet(3251);
    if (d->indexColumns.isEmpty()) throwJet(3019);
    if (keys.isEmpty() || keys.size() > d->indexColumns.size()) throwJet(3001);
    static const QStringList ops = {"=", ">=", ">", "<=", "<"};
    const QString o = op.trimmed();
    if (!ops.contains(o)) throwJet(3001);
    d->ensureLoaded();
    d->mode = Impl::Mode::None;

    // Seeks come one after another on one index: the statement is made and prepared once for them
    // (setIndex lets it go).
    if (!d->seekStmt || d->seekOp != o || d->seekKeyCount != keys.size()) {
        QStringList keyCols, order;
        const bool backwards = o.startsWith(u'<');
        for (qsizetype i = 0; i < d->indexColumns.size(); ++i) {
            if (i < keys.size()) keyCols << quoteName(d->indexColumns[i]);
            order << quoteName(d->indexColumns[i]) + (backwards ? QStringLiteral(" DESC") : QString());
        }
        order << (backwards ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
        const QString where = o == u"="
            ? keyCols.join(QLatin1String(" = ? AND ")) + QStringLiteral(" = ?")
            : QStringLiteral("(%1) %2 (%3)").arg(keyCols.join(QLatin1String(", ")), o,
                                                 QStringList(keys.size(), QStringLiteral("?")).join(QLatin1String(", ")));
        const QString sql = QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                                .arg(quoteName(d->table), where, order.join(QLatin1String(", ")));
        d->seekStmt.reset();
        d->seekStmt = prepareSql(d->db->conn, sql);
        d->seekSql = sql;
        d->seekOp = o;
        d->seekKeyCount = keys.size();
    }
    const QString& sql = d->seekSql;
    sqlite3_stmt* stmt = d->seekStmt.get();
    sqlite3_clear_bindings(stmt);
    if (const int rc = bindAll(stmt, keys); rc != SQLITE_OK) throwSqlite(d->db->conn, rc, sql);
    const int rc = sqlite3_step(stmt);
    const qint64 rowid = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : 0;
    sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) throwSqlite(d->db->conn, rc, sql);
    d->noMatch = rc != SQLITE_ROW;
    if (d->noMatch) {
        d->pos = int(d->rows.size());
        return;
    }
    if (!d->byRowid.contains(rowid)) d->load();   // written by another connection since loading
    d->pos = d->byRowid.value(rowid, int(d->rows.size()));
    d->noMatch = d->pos >= int(d->rows.size());
}

bool Recordset::noMatch() const { return d->noMatch; }

} // namespace db
