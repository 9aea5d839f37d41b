#include "core/GridHelpers.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

namespace {

// A grid with one column of the given texts, rows from 1.
void fillColumn(GridTable& g, int c, const QStringList& texts)
{
    if (g.maxRows() < texts.size())
        g.setMaxRows(texts.size());
    for (int r = 1; r <= texts.size(); ++r)
        g.setCellText(r, c, texts[r - 1]);
}

QString column(const GridTable& g, int c)
{
    QStringList out;
    for (int r = 1; r <= g.maxRows(); ++r)
        out.append(g.cellText(r, c));
    return out.join(QLatin1Char('|'));
}

}

class TstGridHelpers : public QObject {
    Q_OBJECT
private slots:
    void getSprText_data();
    void getSprText();
    void setSprText_data();
    void setSprText();
    void setSprTextIntegerOfWordFails();
    void tickedRows_data();
    void tickedRows();
    void finders_data();
    void finders();
    void fillStartsAtColumnOneForZero();
    void goToCellKeepsPointer();
    void quickSearch_data();
    void quickSearch();
    void sorts_data();
    void sorts();
};

void TstGridHelpers::getSprText_data()
{
    QTest::addColumn<CellType>("type");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("valueForm");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << CellType::text() << "" << false << false << false << "";
    QTest::newRow("empty value form") << CellType::text() << "" << false << false << true << "0";
    QTest::newRow("blanks kept") << CellType::text() << " 12 " << false << false << false << " 12 ";
    QTest::newRow("trim") << CellType::text() << " 12 " << true << false << false << "12";
    QTest::newRow("trim removes blanks only") << CellType::text() << "\t12 " << true << false << false << "\t12";
    QTest::newRow("comma") << CellType::text() << "12,5" << false << true << false << "12.5";
    QTest::newRow("float text") << CellType::floating(2) << "12,5" << false << false << false << "12,50";
    QTest::newRow("float value") << CellType::floating(2) << "12,5" << false << false << true << "12.5";
    QTest::newRow("float text with comma flag") << CellType::floating(3) << "1,25" << true << true << false << "1.250";
}

void TstGridHelpers::getSprText()
{
    QFETCH(CellType, type);
    QFETCH(QString, cell);
    QFETCH(bool, trim);
    QFETCH(bool, comma);
    QFETCH(bool, valueForm);
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    g.setCellType(-1, 2, type);
    g.setCellText(2, 2, cell);
    g.row = 3;
    g.col = 1;
    QTEST(GetSprText(g, 2, 2, trim, comma, valueForm), "expected");
    QCOMPARE(g.row, 3);
    QCOMPARE(g.col, 1);
}

void TstGridHelpers::setSprText_data()
{
    QTest::addColumn<CellType>("type");
    QTest::addColumn<QVariant>("row");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expected");   // column 2, rows 1..3

    const CellType text = CellType::text();
    QTest::newRow("untyped Null") << text << QVariant(2) << QVariant() << false << "F" << "||";
    QTest::newRow("untyped number as shown") << text << QVariant(2) << QVariant(12.5) << false << "F" << "|12,5|";
    QTest::newRow("untyped row -1") << text << QVariant(-1) << QVariant("x") << false << "F" << "x|x|x";
    QTest::newRow("row as text") << text << QVariant("3") << QVariant("x") << false << "F" << "||x";
    QTest::newRow("typed Null is 0") << text << QVariant(2) << QVariant() << true << "F" << "|0|";
    QTest::newRow("typed word is 0") << text << QVariant(2) << QVariant("abc") << true << "F" << "|0|";
    QTest::newRow("typed empty letter is F") << text << QVariant(2) << QVariant("abc") << true << "" << "|0|";
    QTest::newRow("typed regional number") << CellType::floating(2) << QVariant(2) << QVariant(" 12,5 ") << true << "F"
                                           << "|12,50|";
    // A lone dot is the decimal point, as everywhere a number is read.
    QTest::newRow("typed lone dot") << text << QVariant(2) << QVariant("1.234") << true << "F" << "|1,234|";
    QTest::newRow("integer half down to even") << text << QVariant(2) << QVariant(2.5) << true << "I" << "|2|";
    QTest::newRow("integer half up to even") << text << QVariant(2) << QVariant(3.5) << true << "I" << "|4|";
    QTest::newRow("integer from regional text") << text << QVariant(2) << QVariant("12,5") << true << "I" << "|12|";
    QTest::newRow("text setter keeps blanks") << text << QVariant(2) << QVariant(" a ") << true << "T" << "| a |";
    QTest::newRow("typed row -1") << text << QVariant(-1) << QVariant(7) << true << "I" << "7|7|7";
}

void TstGridHelpers::setSprText()
{
    QFETCH(CellType, type);
    QFETCH(QVariant, row);
    QFETCH(QVariant, value);
    QFETCH(bool, typed);
    QFETCH(QString, letter);
    GridTable g;
    g.setMaxCols(2);
    g.setMaxRows(3);
    g.setCellType(-1, 2, type);
    g.row = 1;
    g.col = 1;
    SetSprText(g, row, 2, value, typed, letter);
    QTEST(column(g, 2), "expected");
    QCOMPARE(g.row, 1);
    QCOMPARE(g.col, 1);
}

void TstGridHelpers::setSprTextIntegerOfWordFails()
{
    GridTable g;
    g.setMaxCols(1);
    g.setMaxRows(1);
    g.row = 1;
    g.col = 1;
    try {
        SetSprText(g, 1, 1, QStringLiteral("abc"), true, QStringLiteral("I"));
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 13);
    }
    QCOMPARE(g.row, 1);
    QCOMPARE(g.col, 1);
    QCOMPARE(g.cellText(1, 1), QString());
}

void TstGridHelpers::tickedRows_data()
{
    QTest::addColumn<CellType>("type");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<int>("expected");

    QTest::newRow("no rows") << CellType::text() << QStringList{} << 0;
    QTest::newRow("1 with a blank is not ticked") << CellType::text() << QStringList{"1", "1 ", " 1", "0", "1"} << 2;
    QTest::newRow("check box column") << CellType::checkBox() << QStringList{"1", "0", "", "1"} << 2;
}

void TstGridHelpers::tickedRows()
{
    QFETCH(CellType, type);
    QFETCH(QStringList, cells);
    GridTable g;
    g.setMaxCols(2);
    g.setCellType(-1, 2, type);
    fillColumn(g, 2, cells);
    QTEST(GetSprSeciliRows(g, 2), "expected");
    QTEST(GetSprSelectRows(g, 2), "expected");
    if (!cells.isEmpty())
        QCOMPARE(g.row, cells.size());
}

void TstGridHelpers::finders_data()
{
    QTest::addColumn<QString>("finder");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("skipRow");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("expected");

    const QStringList cities{"İzmir", "Isparta", " ıslak", "Ankara", "0012", "Iğdır"};
    QTest::newRow("value: equal numbers") << "Deger" << cities << "12" << 0 << 1 << 5;
    QTest::newRow("value: leading number") << "Deger" << cities << " 12,0 kg" << 0 << 1 << 5;
    QTest::newRow("value: text without blanks") << "Deger" << cities << "ıslak " << 0 << 1 << 3;
    QTest::newRow("value: letter case counts") << "Deger" << cities << "ankara" << 0 << 1 << 0;
    QTest::newRow("value: a word does not match other words") << "Deger" << cities << "Bursa" << 0 << 1 << 0;
    QTest::newRow("value: passed-over row") << "Deger" << QStringList{"7", "7"} << "7" << 1 << 1 << 2;
    QTest::newRow("begins: dotless finds I") << "Baslayan" << cities << "ı" << 0 << 1 << 2;
    QTest::newRow("begins: dotted finds İ") << "Baslayan" << cities << "i" << 0 << 1 << 1;
    QTest::newRow("begins: dotted misses I") << "Baslayan" << cities << "iğ" << 0 << 1 << 0;
    QTest::newRow("begins: trimmed cell and text") << "Baslayan" << cities << " ısl " << 0 << 1 << 3;
    QTest::newRow("begins: from a row") << "Baslayan" << cities << "I" << 2 << 2 << 3;
    QTest::newRow("contains: empty text") << "Iceren" << cities << "" << 1 << 1 << 2;
    QTest::newRow("contains: Turkish case") << "Iceren" << cities << "KAR" << 0 << 1 << 4;
    QTest::newRow("contains: from a row") << "Iceren" << cities << "r" << 0 << 2 << 2;
    QTest::newRow("contains: none") << "Iceren" << cities << "xyz" << 0 << 1 << 0;
}

void TstGridHelpers::finders()
{
    QFETCH(QString, finder);
    QFETCH(QStringList, cells);
    QFETCH(QString, search);
    QFETCH(int, skipRow);
    QFETCH(int, firstRow);
    GridTable g;
    g.setMaxCols(2);
    fillColumn(g, 2, cells);
    QString text = search;
    int found = -1;
    if (finder == QLatin1String("Deger"))
        found = SprDegerBul(g, search, 2, skipRow);
    else if (finder == QLatin1String("Baslayan"))
        found = SprBaslayanBul(g, text, 2, skipRow, firstRow);
    else
        found = SprIcerenBul(g, text, 2, skipRow, firstRow);
    QTEST(found, "expected");
    if (finder != QLatin1String("Deger"))
        QCOMPARE(text, search.trimmed());
}

void TstGridHelpers::fillStartsAtColumnOneForZero()
{
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(3);
    SprAlanDoldur(g, 2, 2, 0, QStringLiteral("0"));
    QCOMPARE(column(g, 1), QStringLiteral("0|0|"));
    QCOMPARE(column(g, 2), QStringLiteral("0|0|"));
    QCOMPARE(column(g, 3), QStringLiteral("||"));
    SprAlanDoldur(g, 3, 3, 3, QStringLiteral("x"), 3);
    QCOMPARE(column(g, 3), QStringLiteral("||x"));
}

void TstGridHelpers::goToCellKeepsPointer()
{
    GridTable g;
    g.setMaxCols(3);
    g.setMaxRows(4);
    g.row = 1;
    g.col = 3;
    g.setOperationMode(2);
    SprHucreyeGit(g, 4, 2);
    QCOMPARE(g.activeRow(), 4);
    QCOMPARE(g.activeCol(), 2);
    QCOMPARE(g.row, 1);
    QCOMPARE(g.col, 3);
    QCOMPARE(g.operationMode(), 2);
    QVERIFY(!g.editMode());
    SprHucreyeGit(g, 3, 1, true, false);
    QVERIFY(g.editMode());
    QCOMPARE(g.operationMode(), 0);
    SprHucreyeGit(g, 3, 1, false, true);
    QVERIFY(!g.editMode());
    QCOMPARE(g.operationMode(), 2);
    QCOMPARE(g.row, 1);
}

void TstGridHelpers::quickSearch_data()
{
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<int>("activeRow");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("activeAfter");

    // Rows: Ali, Ayşe, Bora, Ahmet, Çiğdem
    QTest::newRow("letter below the active row") << QVariant(int('a')) << 2 << 4 << 4;
    QTest::newRow("letter wraps to the top") << QVariant(int('a')) << 4 << 1 << 1;
    QTest::newRow("only match above wraps") << QVariant(QStringLiteral("b")) << 4 << 3 << 3;
    QTest::newRow("Turkish letter code") << QVariant(int(u'ç')) << 1 << 5 << 5;
    QTest::newRow("text contained") << QVariant(QStringLiteral("YŞ")) << 1 << 2 << 2;
    QTest::newRow("hyphen not searched") << QVariant(QStringLiteral("a-")) << 1 << 0 << 1;
    QTest::newRow("underscore not searched") << QVariant(QStringLiteral("_")) << 1 << 0 << 1;
    QTest::newRow("no match") << QVariant(QStringLiteral("zz")) << 3 << 0 << 3;
    QTest::newRow("Home goes to the first row") << QVariant(36) << 3 << 0 << 1;
    QTest::newRow("other key kind") << QVariant(1.5) << 3 << 0 << 3;
}

void TstGridHelpers::quickSearch()
{
    QFETCH(QVariant, key);
    QFETCH(int, activeRow);
    GridTable g;
    g.setMaxCols(2);
    fillColumn(g, 2, {"Ali", "Ayşe", "Bora", "Ahmet", "Çiğdem"});
    g.setActiveCell(activeRow, 2);
    QTEST(SprHizliAra(g, key, 2), "expected");
    QTEST(g.activeRow(), "activeAfter");
}

void TstGridHelpers::sorts_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("expected");   // column 3 (row ids) after the sort

    // Rows (col 1 number, col 2 text, col 3 id): 2 b 1 / 1 a 2 / 2 a 3 / 10 c 4 / 1 b 5
    QTest::newRow("Sirala numeric asc") << "Sirala1" << "2|5|1|3|4";
    QTest::newRow("Sirala descending") << "Sirala2" << "4|1|3|2|5";
    QTest::newRow("Satirdan from row 3") << "Satirdan" << "1|2|5|3|4";
    QTest::newRow("IkiAnahtar") << "Iki" << "2|5|3|1|4";
    QTest::newRow("IkiAnahtarYonlu") << "IkiYonlu" << "4|1|3|5|2";
    QTest::newRow("UcAnahtar") << "Uc" << "4|5|1|2|3";
}

void TstGridHelpers::sorts()
{
    QFETCH(QString, member);
    GridTable g;
    g.setMaxCols(3);
    g.setCellType(-1, 1, CellType::integer(0, 100));
    fillColumn(g, 1, {"2", "1", "2", "10", "1"});
    fillColumn(g, 2, {"b", "a", "a", "c", "b"});
    fillColumn(g, 3, {"1", "2", "3", "4", "5"});
    if (member == QLatin1String("Sirala1"))
        SprSirala(g, 1, 1);
    else if (member == QLatin1String("Sirala2"))
        SprSirala(g, 1, 2);
    else if (member == QLatin1String("Satirdan"))
        SprSatirdanSirala(g, 1, 3);
    else if (member == QLatin1String("Iki"))
        SprIkiAnahtarSirala(g, 1, 2, 1);
    else if (member == QLatin1String("IkiYonlu"))
        SprIkiAnahtarYonluSirala(g, 1, 2, 1, 2, 2);
    else
        SprUcAnahtarSirala(g, 2, 1, 3, 1, 2, 1, 1);
    QTEST(column(g, 3), "expected");
    QCOMPARE(g.row2, 5);
    QCOMPARE(g.col2, 3);
}

QTEST_GUILESS_MAIN(TstGridHelpers)
#include "tst_gridhelpers.moc"
