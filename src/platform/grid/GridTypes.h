#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>
#include <limits>

// What a cell holds and how it is edited. A column has one type; a cell may override it.
struct CellType {
    enum Kind { Text, Integer, Float, CheckBox, ComboBox, Static };

    Kind kind = Text;
    int maxLength = 0;                                   // Text: 0 = no limit
    qint64 minimum = std::numeric_limits<qint32>::min(); // Integer
    qint64 maximum = std::numeric_limits<qint32>::max();
    int decimals = 2;                                    // Float
    QStringList items;                                   // ComboBox
    bool editable = false;                               // ComboBox: any text may be typed

    static CellType text(int maxLength = 0) { CellType t; t.maxLength = maxLength; return t; }
    static CellType integer(qint64 min, qint64 max)
    { CellType t; t.kind = Integer; t.minimum = min; t.maximum = max; return t; }
    static CellType floating(int decimals) { CellType t; t.kind = Float; t.decimals = decimals; return t; }
    static CellType checkBox() { CellType t; t.kind = CheckBox; return t; }
    static CellType comboBox(const QStringList& items, bool editable = false)
    { CellType t; t.kind = ComboBox; t.items = items; t.editable = editable; return t; }
    static CellType staticText() { CellType t; t.kind = Static; return t; }

    bool isNumeric() const { return kind == Integer || kind == Float; }
};

// One key of a row sort: the column compared and its order (1 ascending, 2 descending). Texts
// compare in the program's text order (platform/regional/TextOrder.h); `grouped` marks a key
// whose equal texts also make groups after the sort, so that texts equal but for letter case
// fall in the order of their exact text and each group stays together.
struct SortKey {
    int col = 1;
    int order = 1;
    bool grouped = false;
};

// A grid's layout stated as data: one entry per column, in column order from 1.
struct GridColumn {
    QString header;
    double width = 9;          // in characters of the grid's font; 0 hides the column
    bool hidden = false;
    CellType type;
};

struct GridDesign {
    QVector<GridColumn> columns;
    int maxRows = 0;
};

Q_DECLARE_METATYPE(CellType)
Q_DECLARE_METATYPE(SortKey)
