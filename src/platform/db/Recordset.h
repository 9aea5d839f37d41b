#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace db {

class Database;

// Snapshot comes first so that openRecordset(sql, {}) means the same under either overload.
enum class RsType { Snapshot, Dynaset, Table, ForwardOnly };

// A cursor over rows, with the old engine's vocabulary. Null is an invalid QVariant. Yes/No
// columns read -1/0; DATETIME columns read as QDateTime. Fields are found by name without
// regard to case (the first match over a join, then "table.column"), or by ordinal from 0.
// A fresh recordset stands on its first row (eof() when empty).
class Recordset {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    RsType type() const;
    bool updatable() const;

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    int recordCount() const;             // rows not deleted through this recordset

    int fieldCount() const;
    QString fieldName(int ordinal) const;
    // The column's declared type as the old engine numbers its field types: 1 Yes/No, 2 Byte,
    // 3 Integer, 4 Long, 5 Currency, 6 Single, 7 Double, 8 Date, 9 Binary, 10 Text,
    // 11 Long Binary, 12 Memo, 15 GUID, 16 BigInt, 19 Numeric, 20 Decimal; 10 for a column
    // without a declared type. 3265 for an unknown name.
    int fieldType(const QString& field) const;
    // 3265 for an unknown name or ordinal; 3021 when there is no current row.
    QVariant value(const QString& field) const;
    QVariant value(int ordinal) const;

    // Editing (Dynaset and Table types; 3027 otherwise). addNew/edit start a pending row,
    // setValue fills it, update() stores it with bound values (INSERT, or UPDATE by rowid).
    // After addNew+update the current row is the one before addNew; the new row is appended.
    void addNew();
    void edit();
    enum class EditMode { None, Editing, Adding };
    EditMode editMode() const;
    void setValue(const QString& field, const QVariant& value);
    void setValue(int ordinal, const QVariant& value);
    void update();
    void cancelUpdate();
    void remove();                       // deletes the current row; moveNext goes on after it
    qint64 lastModifiedRowId() const;    // rowid of the row stored by the last update()

    // Table type only (3251 otherwise). The index is a name of the table's own, found without
    // regard to case (stored as <Table>__<name>); 3800 when the table has no such index.
    void setIndex(const QString& jetIndexName);
    // op "=" (also ">=", ">", "<=", "<"); keys match the index columns from the left.
    void seek(const QString& op, const QVariantList& keys);
    bool noMatch() const;

    void close();
    bool isOpen() const;

    struct Impl;   // opaque

private:
    Recordset();
    std::unique_ptr<Impl> d;
    friend class Database;
};

} // namespace db
