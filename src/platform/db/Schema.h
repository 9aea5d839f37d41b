#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QList>

namespace db {

// Field type codes of the old engine (DAO).
enum JetType {
    Boolean = 1, Byte = 2, Integer = 3, Long = 4, Currency = 5, Single = 6, Double = 7,
    Date = 8, Text = 10, Memo = 12, BigInt = 16
};

struct FieldSpec {
    QString name;
    int type = Text;              // a JetType code
    int size = 0;                 // Text only; 0 = 255
    bool allowZeroLength = true;  // Text and Memo only
    bool required = false;        // NOT NULL
    bool autoIncrement = false;   // counter: INTEGER PRIMARY KEY AUTOINCREMENT, at table creation only
    QVariant defaultValue;        // invalid = none
};

// What TableDefs::field reports about a column.
struct FieldInfo {
    QString name;                 // as declared
    int type = Text;
    int size = 0;                 // Text: declared size; other types: storage size in bytes
    bool allowZeroLength = true;
    bool required = false;
    bool autoIncrement = false;
    QString declaredType;         // the Jet type kept in the schema: VARCHAR(40), SMALLINT, COUNTER, …
    int ordinalPosition = 0;
};

struct IndexSpec {
    QString name;                 // the table's own name for it; stored as <Table>__<name>
    QStringList fields;
    bool unique = false;
    bool primary = false;         // unique + required
    bool required = false;        // the key columns refuse Null
    QString where;                // a partial index: the condition of the rows it holds (none: every row)
};

struct TableSpec {
    QString name;
    QList<FieldSpec> fields;
    QList<IndexSpec> indexes;
};

// Referential integrity between a primary table and a foreign table; enforced by triggers, so it
// can be added to tables that exist and hold rows. Deleting a parent that has children fails
// unless cascadeDelete; changing its key cascades when cascadeUpdate, fails otherwise.
struct RelationSpec {
    QString name;
    QString table;                // primary (parent) table
    QString foreignTable;         // child table
    QStringList fields;           // key in the parent
    QStringList foreignFields;    // matching columns in the child
    bool cascadeUpdate = false;
    bool cascadeDelete = false;
};

// DDL as the layer writes it, for templates built at build time too. Declared types keep the Jet
// type (VARCHAR(n), LONGTEXT, YESNO, TINYINT, SMALLINT, INTEGER, BIGINT, CURRENCY, REAL, DOUBLE,
// DATETIME); text columns are COLLATE TRNOCASE; the engine's column rules are named CHECK
// constraints (jet_size_X, jet_zl_X, jet_byte_X, jet_int16_X, jet_int32_X, jet_type_X) that
// errors map back to the old numbers.
QString columnDdl(const FieldSpec& field);
// CREATE TABLE only; the key columns of primary and required indexes get NOT NULL. Follow it
// with createIndexDdl for each index.
QString createTableDdl(const TableSpec& table);
QString createIndexDdl(const QString& table, const IndexSpec& index);
QStringList createRelationDdl(const RelationSpec& relation);            // CREATE TRIGGER statements
QString quoteName(const QString& identifier);                           // "name" with "" doubled

// Parses a declared type written by columnDdl back into a JetType code and size.
FieldInfo fieldInfoFromDeclared(const QString& name, const QString& declaredType);

} // namespace db
