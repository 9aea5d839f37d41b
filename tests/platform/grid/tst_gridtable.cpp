#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/grid/GridTable.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "support/DoluDisk.h"
#include "support/SaltOkunurKlasor.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <optional>

namespace {

// Column 1 of rows 1..n, joined with "|".
QString column(const GridTable& g, int c)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r)
        out.append(g.cellText(r, c));
    return out.join(QLatin1Char('|'));
}

void fill(GridTable& g, int c, const QString& joined)
{
    const QStringList values = joined.split(QLatin1Char('|'));
    for (int r = 1; r <= values.size(); ++r)
        g.setCellText(r, c, values[r - 1]);
}

QByteArray unzipEntry(const QString& file, const QString& entry)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, entry});
    p.waitForFinished();
    return p.readAllStandardOutput();
}

}

class TstGridTable : public QObject {
    Q_OBJECT
private slots:
    void maxRowsEmptiesAndGrows();
    void rowMinusOneWritesEveryDataRow();
    void typedSetters_data();
    void typedSetters();
    void pointerIsNotTheActiveCell();
    void sort_data();
    void sort();
    void sortMovesRowLookAndKeepsRowsAboveBlock();
    void permuteRowsMovesWholeRows();
    void insertAndDeleteShiftRows();
    void sortOfSomeColumnsMovesOnlyThem();
    void rowsMadeAgainAreEmpty_data();
    void rowsMadeAgainAreEmpty();
    void columnsChangeKeepsCellsOfManyRows();
    void outsideTheTable();
    void redrawOffHoldsUpdates();
    void designSetsColumns();
    void excelExport();
    void excelExportBadSheetKeepsFile();
    void excelExportWithAFullDisk_data();
    void excelExportWithAFullDisk();
    void tabFileRoundTrip();
    void tabFileKeepsTheOldFile_data();
    void tabFileKeepsTheOldFile();
};

void TstGridTable::maxRowsEmptiesAndGrows()
{
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setCellText(1, 1, QStringLiteral("a"));
    g.setCellText(2, 2, QStringLiteral("b"));
    g.setMaxRows(3);
    QCOMPARE(column(g, 1), QStringLiteral("a||"));
    QCOMPARE(g.cellText(2, 2), QStringLiteral("b"));
    g.setMaxRows(0);
    g.setMaxRows(1);
    QCOMPARE(g.maxRows(), 1);
    QCOMPARE(g.cellText(1, 1), QString());
}

void TstGridTable::rowMinusOneWritesEveryDataRow()
{
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setHeaderText(2, QStringLiteral("Ad"));
    g.setCellText(-1, 2, QStringLiteral("x"));
    g.setFloat(-1, 1, 2.5);
    QCOMPARE(column(g, 2), QStringLiteral("x|x|x"));
    QCOMPARE(column(g, 1), QStringLiteral("2,5|2,5|2,5"));
    QCOMPARE(g.cellText(0, 2), QStringLiteral("Ad"));
}

void TstGridTable::typedSetters_data()
{
    QTest::addColumn<CellType>("type");
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QVariant>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    const CellType integer = CellType::integer(-100, 100);
    const CellType float2 = CellType::floating(2);
    QTest::newRow("integer half down to even") << integer << "F" << QVariant(2.5) << "2" << "2";
    QTest::newRow("integer half up to even") << integer << "F" << QVariant(3.5) << "4" << "4";
    QTest::newRow("integer negative half") << integer << "F" << QVariant(-2.5) << "-2" << "-2";
    QTest::newRow("integer from text") << integer << "S" << QVariant("12,7") << "13" << "13";
    QTest::newRow("integer not a number") << integer << "S" << QVariant("abc") << "" << "";
    QTest::newRow("float half to even") << float2 << "F" << QVariant(2.345) << "2,34" << "2.34";
    QTest::newRow("float half up to even") << float2 << "F" << QVariant(2.355) << "2,36" << "2.36";
    QTest::newRow("float three decimals") << CellType::floating(3) << "F" << QVariant(12.5) << "12,500" << "12.5";
    QTest::newRow("float typed with comma") << float2 << "S" << QVariant("12,5") << "12,50" << "12.5";
    QTest::newRow("float from integer setter") << float2 << "I" << QVariant(7) << "7,00" << "7";
    QTest::newRow("text keeps float as shown") << CellType::text() << "F" << QVariant(12.5) << "12,5" << "12,5";
    QTest::newRow("text from integer setter") << CellType::text() << "I" << QVariant(-7) << "-7" << "-7";
    QTest::newRow("text setter unchanged") << CellType::text() << "T" << QVariant(" 1 ") << " 1 " << " 1 ";
    QTest::newRow("as is number into integer") << integer << "A" << QVariant(4.5) << "4" << "4";
    QTest::newRow("check box ticked") << CellType::checkBox() << "S" << QVariant("1") << "1" << "1";
    QTest::newRow("check box other text") << CellType::checkBox() << "S" << QVariant("x") << "0" << "0";
    QTest::newRow("check box empty") << CellType::checkBox() << "S" << QVariant("") << "0" << "0";
    QTest::newRow("check box from number") << CellType::checkBox() << "I" << QVariant(0) << "0" << "0";
}

void TstGridTable::typedSetters()
{
    QFETCH(CellType, type);
    QFETCH(QString, setter);
    QFETCH(QVariant, input);
    GridTable g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.setCellType(-1, 1, type);
    if (setter == QLatin1String("F"))
        g.setFloat(1, 1, input.toDouble());
    else if (setter == QLatin1String("I"))
        g.setInteger(1, 1, input.toInt());
    else if (setter == QLatin1String("T"))
        g.setTextTyped(1, 1, input);
    else if (setter == QLatin1String("A"))
        g.setAsIs(1, 1, input);
    else
        g.setCellText(1, 1, input.toString());
    QTEST(g.cellText(1, 1), "text");
    QTEST(g.cellValue(1, 1), "value");
}

void TstGridTable::pointerIsNotTheActiveCell()
{
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(5);
    QSignalSpy moved(&g, &GridTable::activeCellMoved);
    g.row = 4;
    g.col = 2;
    g.setText(QStringLiteral("p"));
    QCOMPARE(g.cellText(4, 2), QStringLiteral("p"));
    QCOMPARE(g.text(), QStringLiteral("p"));
    QCOMPARE(g.activeRow(), 1);
    QCOMPARE(moved.count(), 0);
    g.action(GridTable::ActivateCell);
    QCOMPARE(g.activeRow(), 4);
    QCOMPARE(g.activeCol(), 2);
    QCOMPARE(moved.count(), 1);
}

void TstGridTable::sort_data()
{
    QTest::addColumn<CellType>("type1");
    QTest::addColumn<QString>("col1");
    QTest::addColumn<QString>("col2");
    QTest::addColumn<QVector<SortKey>>("keys");
    QTest::addColumn<QString>("expected2");

    const CellType text = CellType::text();
    const CellType number = CellType::integer(0, 1000);
    QTest::newRow("text column: 10-A before 9-A")
        << text << "9-A|10-A|8-B" << "a|b|c" << QVector<SortKey>{{1, 1}} << "b|c|a";
    QTest::newRow("numeric column by value")
        << number << "9|10|8" << "a|b|c" << QVector<SortKey>{{1, 1}} << "c|a|b";
    QTest::newRow("float column by value")
        << CellType::floating(2) << "9,5|10|-1" << "a|b|c" << QVector<SortKey>{{1, 2}} << "b|a|c";
    QTest::newRow("numeric descending, empty last")
        << number << "9||10" << "a|b|c" << QVector<SortKey>{{1, 2}} << "c|a|b";
    QTest::newRow("Turkish alphabet, letter case ignored")
        << text << "D|Ç|c|Ş|S" << "1|2|3|4|5" << QVector<SortKey>{{1, 1}} << "3|2|1|5|4";
    QTest::newRow("equal keys keep their order")
        << text << "x|y|x|x" << "1|2|3|4" << QVector<SortKey>{{1, 1}} << "1|3|4|2";
    QTest::newRow("equal keys keep their order descending")
        << text << "x|y|x|x" << "1|2|3|4" << QVector<SortKey>{{1, 2}} << "2|1|3|4";
    QTest::newRow("texts equal but for letter case keep their order")
        << text << "8A|8a|8A|8a" << "1|2|3|4" << QVector<SortKey>{{1, 1}} << "1|2|3|4";
    QTest::newRow("a group key keeps each exact text together")
        << text << "8A|8a|8A|8a|8B" << "1|2|3|4|5" << QVector<SortKey>{{1, 1, true}} << "1|3|2|4|5";
    QTest::newRow("a group key with the Turkish I and i")
        << text << "8ı|8I|8i|8İ|8ı|8İ" << "1|2|3|4|5|6" << QVector<SortKey>{{1, 1, true}} << "2|1|5|3|4|6";
    QTest::newRow("a descending group key, then a second key")
        << text << "8a|8A|8a|8A" << "4|3|2|1" << QVector<SortKey>{{1, 2, true}, {2, 1}} << "2|4|1|3";
    QTest::newRow("second key descending")
        << number << "2|1|2|1" << "a|b|c|d" << QVector<SortKey>{{1, 1}, {2, 2}} << "d|b|c|a";
    QTest::newRow("third key breaks the tie")
        << number << "1|1|1" << "a|a|a" << QVector<SortKey>{{1, 1}, {2, 1}, {3, 2}} << "a|a|a";
}

void TstGridTable::sort()
{
    QFETCH(CellType, type1);
    QFETCH(QString, col1);
    QFETCH(QString, col2);
    QFETCH(QVector<SortKey>, keys);
    QFETCH(QString, expected2);
    GridTable g;
    g.setMaxCols(3);
    const int n = col1.count(QLatin1Char('|')) + 1;
    g.setMaxRows(n);
    g.setCellType(-1, 1, type1);
    fill(g, 1, col1);
    fill(g, 2, col2);
    for (int r = 1; r <= n; ++r)
        g.setInteger(r, 3, r);
    g.row = 1;
    g.col = 1;
    g.row2 = n;
    g.col2 = 3;
    g.sortKeys = keys;
    g.action(GridTable::SortBlock);
    QCOMPARE(column(g, 2), expected2);
    if (QTest::currentDataTag() == QLatin1String("third key breaks the tie"))
        QCOMPARE(column(g, 3), QStringLiteral("3|2|1"));
}

void TstGridTable::sortMovesRowLookAndKeepsRowsAboveBlock()
{
    GridTable g;
    g.setMaxCols(1);
    g.setMaxRows(4);
    g.setCellType(-1, 1, CellType::integer(0, 99));
    fill(g, 1, QStringLiteral("9|3|2|1"));
    g.setRowBold(4, true);
    g.setBackColor(4, 1, GridTable::fromBgr(0xF7D1B9));
    g.sort(2, 4, {{1, 1}});
    QCOMPARE(column(g, 1), QStringLiteral("9|1|2|3"));
    QVERIFY(g.isRowBold(2));
    QVERIFY(!g.isRowBold(4));
    QCOMPARE(g.backColor(2, 1), QColor(0xB9, 0xD1, 0xF7));
}

// Rows move with their cells, colours, types and bold; each row's own header stays with its place.
void TstGridTable::permuteRowsMovesWholeRows()
{
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    fill(g, 1, QStringLiteral("a|b|c"));
    fill(g, 0, QStringLiteral("1.|2.|3."));
    g.setCellType(3, 2, CellType::integer(0, 9));
    g.setCellText(3, 2, QStringLiteral("4"));
    g.setBackColor(3, 1, Qt::red);
    g.setRowBold(1, true);
    QSignalSpy yeniden(&g, &GridTable::reshaped);
    g.permuteRows({2, 0, 1});
    QCOMPARE(column(g, 1), QStringLiteral("c|a|b"));
    QCOMPARE(column(g, 0), QStringLiteral("1.|2.|3."));
    QCOMPARE(g.cellType(1, 2).kind, CellType::Integer);
    QCOMPARE(g.cellText(1, 2), QStringLiteral("4"));
    QCOMPARE(g.backColor(1, 1), QColor(Qt::red));
    QVERIFY(g.isRowBold(2));
    QVERIFY(!g.isRowBold(1));
    QCOMPARE(yeniden.count(), 1);
    for (const QVector<int>& bozuk : {QVector<int>{0, 1}, QVector<int>{0, 0, 1}, QVector<int>{0, 1, 3}}) {
        try {
            g.permuteRows(bozuk);
            QFAIL("a list that is not an order of the rows was taken");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), 381);
        }
    }
    QCOMPARE(column(g, 1), QStringLiteral("c|a|b"));
}

void TstGridTable::insertAndDeleteShiftRows()
{
    GridTable g;
    g.setMaxCols(1);
    g.setMaxRows(3);
    fill(g, 1, QStringLiteral("a|b|c"));
    fill(g, 0, QStringLiteral("1.|2.|3."));
    g.setBackColor(3, 0, Qt::red);
    g.setRowBold(3, true);
    g.deleteRow(2);
    QCOMPARE(g.maxRows(), 2);
    QCOMPARE(column(g, 1), QStringLiteral("a|c"));
    QCOMPARE(column(g, 0), QStringLiteral("1.|3."));
    QCOMPARE(g.backColor(2, 0), QColor(Qt::red));
    QVERIFY(g.isRowBold(2));
    g.insertRow(1);
    QCOMPARE(column(g, 1), QStringLiteral("|a|c"));
    QCOMPARE(column(g, 0), QStringLiteral("|1.|3."));
    QCOMPARE(g.backColor(3, 0), QColor(Qt::red));
    QVERIFY(!g.backColor(1, 0).isValid());
    QVERIFY(g.isRowBold(3));
    g.insertRow(4);
    QCOMPARE(column(g, 1), QStringLiteral("|a|c|"));
}

// A sort of columns 1 and 2 leaves column 3 where it was; the rows' colour and bold go with the
// sorted cells, as the cells' own colours do.
void TstGridTable::sortOfSomeColumnsMovesOnlyThem()
{
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    fill(g, 1, QStringLiteral("c|a|b"));
    fill(g, 2, QStringLiteral("3|1|2"));
    fill(g, 3, QStringLiteral("x|y|z"));
    g.setForeColor(1, 2, Qt::blue);
    g.setBackColor(1, 3, Qt::green);
    g.setBackColor(1, -1, Qt::red);
    g.setRowBold(1, true);
    g.sort(1, 3, {{1, 1}}, 1, 2);
    QCOMPARE(column(g, 1), QStringLiteral("a|b|c"));
    QCOMPARE(column(g, 2), QStringLiteral("1|2|3"));
    QCOMPARE(column(g, 3), QStringLiteral("x|y|z"));
    QCOMPARE(g.foreColor(3, 2), QColor(Qt::blue));
    QCOMPARE(g.backColor(1, 3), QColor(Qt::green));
    QCOMPARE(g.backColor(3, 1), QColor(Qt::red));
    QVERIFY(g.isRowBold(3));
    QVERIFY(!g.isRowBold(1));
}

// Rows given up (by fewer rows, or deleted) and made again carry nothing of what they held, after
// a sort too; the rows kept hold theirs. Enough rows to fill several blocks of storage.
void TstGridTable::rowsMadeAgainAreEmpty_data()
{
    QTest::addColumn<bool>("byDelete");
    QTest::newRow("fewer rows") << false;
    QTest::newRow("deleted rows") << true;
}

void TstGridTable::rowsMadeAgainAreEmpty()
{
    QFETCH(bool, byDelete);
    const int n = 700, kept = 300;
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(n);
    for (int r = 1; r <= n; ++r) {
        g.setInteger(r, 1, r);
        g.setCellText(r, 0, QString::number(r));
        g.setCellType(r, 2, CellType::checkBox());
        g.setLocked(r, 2, true);
        g.setBackColor(r, 2, Qt::red);
        g.setBackColor(r, -1, Qt::blue);
        g.setRowBold(r, true);
    }
    g.setCellType(-1, 1, CellType::integer(0, 10000));
    g.sort(1, n, {{1, 2}});
    if (byDelete) {
        for (int r = n; r > kept; --r)
            g.deleteRow(r);
    } else {
        g.setMaxRows(kept);
    }
    g.setMaxRows(n);
    QCOMPARE(g.cellText(1, 1), QString::number(n));
    QCOMPARE(g.cellText(kept, 1), QString::number(n - kept + 1));
    QCOMPARE(g.cellText(kept, 0), QString::number(kept));
    for (int r = kept + 1; r <= n; ++r) {
        QCOMPARE(g.cellText(r, 1), QString());
        QCOMPARE(g.cellText(r, 0), QString());
        QCOMPARE(g.cellType(r, 2).kind, CellType::Text);
        QVERIFY(!g.isLocked(r, 2));
        QVERIFY(!g.backColor(r, 2).isValid());
        QVERIFY(!g.isRowBold(r));
    }
}

void TstGridTable::columnsChangeKeepsCellsOfManyRows()
{
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(600);
    for (int r = 1; r <= 600; ++r)
        g.setCellText(r, 2, QString::number(r));
    g.setBackColor(599, 2, Qt::red);
    g.setMaxCols(5);
    QCOMPARE(g.cellText(599, 2), QStringLiteral("599"));
    QCOMPARE(g.backColor(599, 2), QColor(Qt::red));
    g.setMaxCols(1);
    g.setMaxCols(2);
    QCOMPARE(g.cellText(599, 2), QString());
    QVERIFY(!g.backColor(599, 2).isValid());
}

void TstGridTable::outsideTheTable()
{
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    QCOMPARE(g.cellText(3, 1), QString());
    QCOMPARE(g.cellText(1, 3), QString());
    const auto fails381 = [](auto&& f) {
        try {
            f();
        } catch (const PlatformError& e) {
            return e.number() == 381;
        }
        return false;
    };
    QVERIFY(fails381([&] { g.setCellText(3, 1, QStringLiteral("x")); }));
    QVERIFY(fails381([&] { g.setInteger(1, 3, 1); }));
    QVERIFY(fails381([&] { g.deleteRow(3); }));
    QVERIFY(fails381([&] { g.insertRow(0); }));
}

void TstGridTable::redrawOffHoldsUpdates()
{
    GridTable g;
    g.setMaxCols(1);
    g.setMaxRows(2);
    QSignalSpy cells(&g, &GridTable::cellsUpdated);
    QSignalSpy shape(&g, &GridTable::reshaped);
    g.setRedraw(false);
    g.setCellText(1, 1, QStringLiteral("x"));
    g.setMaxRows(5);
    QCOMPARE(cells.count() + shape.count(), 0);
    g.setRedraw(true);
    QCOMPARE(shape.count(), 1);
    QCOMPARE(g.cellText(1, 1), QStringLiteral("x"));
}

void TstGridTable::designSetsColumns()
{
    GridTable g;
    GridDesign d;
    d.maxRows = 2;
    d.columns = {{QStringLiteral("No"), 4, false, CellType::integer(1, 99)},
                 {QStringLiteral("Gizli"), 10, true, CellType::text(6)},
                 {QStringLiteral("Sıfır"), 0, false, CellType::text()}};
    g.applyDesign(d);
    QCOMPARE(g.maxCols(), 3);
    QCOMPARE(g.maxRows(), 2);
    QCOMPARE(g.cellText(0, 1), QStringLiteral("No"));
    QCOMPARE(g.cellType(2, 1).kind, CellType::Integer);
    QCOMPARE(g.cellType(1, 2).maxLength, 6);
    QVERIFY(!g.isColHidden(1));
    QVERIFY(g.isColHidden(2));
    QVERIFY(g.isColHidden(3));
}

void TstGridTable::excelExport()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("cevap.xls"));
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setHeaderText(1, QStringLiteral("Öğrenci"));
    g.setCellType(-1, 2, CellType::floating(2));
    g.setCellText(1, 1, QStringLiteral("Şükrü Çağlar"));
    g.setFloat(2, 2, 12.5);
    QVERIFY2(g.exportExcel(file, QStringLiteral("TEOGS Cevap Anahtarı")), qPrintable(g.lastError()));
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists(file + QStringLiteral(".part")));
    QVERIFY(QString::fromUtf8(unzipEntry(file, QStringLiteral("xl/workbook.xml"))).contains(QStringLiteral("name=\"TEOGS Cevap Anahtarı\"")));
    const QString strings = QString::fromUtf8(unzipEntry(file, QStringLiteral("xl/sharedStrings.xml")));
    QVERIFY(strings.contains(QStringLiteral("Öğrenci")));
    QVERIFY(strings.contains(QStringLiteral("Şükrü Çağlar")));
    const QString sheet = QString::fromUtf8(unzipEntry(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"B3\"><v>12.5</v></c>")));
    QVERIFY(sheet.contains(QStringLiteral("<c r=\"A2\" t=\"s\">")));
}

void TstGridTable::excelExportBadSheetKeepsFile()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("eski.xls"));
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    GridTable g;
    QVERIFY(!g.exportExcel(file, QStringLiteral("a[b]")));
    QVERIFY(!g.lastError().isEmpty());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("eski"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("eski.xls")});
}

void TstGridTable::excelExportWithAFullDisk_data()
{
    QTest::addColumn<bool>("hedefDolu");
    QTest::newRow("temporary folder full") << false;
    QTest::newRow("target disk full") << true;
}

// Whichever disk is full, no broken workbook is called written: with the temporary folder full
// the workbook is written whole beside the target; with the target's disk full the export fails
// and the old file stays as it was.
void TstGridTable::excelExportWithAFullDisk()
{
    QFETCH(bool, hedefDolu);
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(300);
    for (int r = 1; r <= 300; ++r)
        for (int c = 1; c <= 3; ++c)
            g.setCellText(r, c, QStringLiteral("Öğrenci %1 / %2").arg(r).arg(c));
    QTemporaryDir dir;
    DoluDisk disk(64 * DoluDisk::Blok);
    if (!disk.bagli())
        QSKIP("no right to mount a small disk here");
    const QString file = hedefDolu ? disk.yol(QStringLiteral("liste.xlsx")) : dir.filePath(QStringLiteral("liste.xlsx"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
    }
    if (hedefDolu) {
        QVERIFY(disk.doldur(0));
        QVERIFY(!g.exportExcel(file, QStringLiteral("Liste")));
        QCOMPARE(g.lastErrorNumber(), 61);
        QCOMPARE(g.lastError(), "'" + QDir::toNativeSeparators(file) + "' yazılamadı (diskte yer kalmadı).");
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("eski"));
        QCOMPARE(disk.dosyalar(), QStringList{QStringLiteral("liste.xlsx")});
        return;
    }
    {
        DoluGeciciKlasor dolu;
        QVERIFY(dolu.hazir());
        QVERIFY2(g.exportExcel(file, QStringLiteral("Liste")), qPrintable(g.lastError()));
    }
    const SpreadsheetReader sheet(file);
    QCOMPARE(sheet.cell(3, 301), QStringLiteral("Öğrenci 300 / 3"));
}

void TstGridTable::tabFileRoundTrip()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("FENUSER.TXT"));
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setCellText(1, 1, QStringLiteral("ış"));
    g.setCellText(1, 3, QStringLiteral("1"));
    g.setCellText(2, 2, QStringLiteral("Ğ"));
    g.setCellText(2, 3, QStringLiteral("a中b"));
    QVERIFY(g.tabFile(file, true));
    QFile raw(file);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QCOMPARE(raw.readAll(), QByteArray("\xFD\xFE\t\t1\r\n\t\xD0\ta?b\r\n"));

    GridTable back;
    QVERIFY(back.tabFile(file, false));
    QCOMPARE(back.maxRows(), 2);
    QCOMPARE(back.maxCols(), 3);
    QCOMPARE(back.cellText(1, 1), QStringLiteral("ış"));
    QCOMPARE(back.cellText(2, 2), QStringLiteral("Ğ"));
    QCOMPARE(back.cellText(1, 3), QStringLiteral("1"));
    QVERIFY(!back.tabFile(dir.filePath(QStringLiteral("yok.txt")), false));
    QCOMPARE(back.maxRows(), 2);
}

void TstGridTable::tabFileKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("engel");
    QTest::addColumn<int>("numara");
    QTest::addColumn<QString>("neden");
    QTest::newRow("full disk") << "dolu" << 61 << "diskte yer kalmadı";
    QTest::newRow("read-only disk") << "salt okunur" << 71 << "disk salt okunur bağlanmış";
    QTest::newRow("folder without the write right") << "izin yok" << 70
                                                     << "değiştirilmesine izin verilmiyor (dosya ya da klasör korumalı)";
}

// A file written over keeps its old bytes when the new one cannot be written whole, the failure
// names the file and its cause, and once the cause is gone the same write lands whole.
void TstGridTable::tabFileKeepsTheOldFile()
{
    QFETCH(QString, engel);
    QFETCH(int, numara);
    QFETCH(QString, neden);
    DoluDisk disk(64 * DoluDisk::Blok);
    if (!disk.bagli())
        QSKIP("no right to mount a small disk here");
    const QString file = disk.yol(QStringLiteral("FENUSER.TXT"));
    const QByteArray eski(3000, 'e');
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(eski), eski.size());
    }
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(500);
    for (int r = 1; r <= 500; ++r)
        g.setCellText(r, 1, QStringLiteral("Öğretmen işlevi %1").arg(r));
    QFile f(file);
    {
        std::optional<SaltOkunurKlasor> saltOkunur;
        // Root writes into any folder: the missing right is the one the system would give.
        const auto serbest = qScopeGuard([] { DiskSteps::setFailure({}); });
        if (engel == "dolu") {
            QVERIFY(disk.doldur(0));
        } else if (engel == "izin yok") {
            DiskSteps::setFailure([&](const QString& islem, const QString& yol) {
                if (islem != u"write" || !yol.startsWith(disk.klasor()))
                    return false;
                errno = EACCES;
                return true;
            });
        } else {
            saltOkunur.emplace(disk.klasor());
            QVERIFY(saltOkunur->hazir());
        }
        QVERIFY(!g.tabFile(file, true));
        QCOMPARE(g.lastErrorNumber(), numara);
        QCOMPARE(g.lastError(), "'" + QDir::toNativeSeparators(file) + "' dosyası yazılamadı (" + neden + ").");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), eski);
        f.close();
        QCOMPARE(disk.dosyalar(), QStringList{QStringLiteral("FENUSER.TXT")});
    }
    (void)QFile::remove(disk.yol(QStringLiteral(".dolgu")));
    QVERIFY2(g.tabFile(file, true), qPrintable(g.lastError()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray yeni = f.readAll();
    QCOMPARE(yeni.count("\r\n"), 500);
    QVERIFY(yeni.startsWith("\xD6\xF0retmen i\xFElevi 1\t\r\n"));
}

QTEST_GUILESS_MAIN(TstGridTable)
#include "tst_gridtable.moc"
