#pragma once

#include "platform/db/Schema.h"

#include <QStringList>

namespace db {

class Database;

// The table definitions of one open database.
class TableDefs {
public:
    explicit TableDefs(Database& database);

    bool exists(const QString& table) const;            // exact letter case
    QStringList tableNames() const;                     // user tables, as declared
    // 3265 when the table or the field is missing; the field name is found without regard to case.
    FieldInfo field(const QString& table, const QString& name) const;
    QList<FieldInfo> fields(const QString& table) const;
    // Index names as the table knows them (without the <Table>__ prefix) and their key columns.
    QStringList indexNames(const QString& table) const;
    QStringList indexFields(const QString& table, const QString& index) const;   // 3800 when missing

    // ALTER TABLE ADD COLUMN with the column's rules; 3265 when the table is missing (its name is
    // found without regard to case), 3191 when the column exists. Counters and
    // required columns without a default cannot be added to an existing table (3001).
    void appendField(const QString& table, const FieldSpec& field);
    void createTable(const TableSpec& table);           // 3010 when it exists
    void createIndex(const QString& table, const IndexSpec& index);
    void createRelation(const RelationSpec& relation);

private:
    Database& m_db;
};

} // namespace db
