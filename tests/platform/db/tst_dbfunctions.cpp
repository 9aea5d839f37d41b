#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

// The functions, the LIKE matcher and the collation that every connection gets.
class TestDbFunctions : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void functions_data();
    void functions();
    void badPatternIsAnError_data();
    void badPatternIsAnError();
    void turkishCompareAndOrder();
    void trimBlanksTakesWhatTrimmedTakes_data();
    void trimBlanksTakesWhatTrimmedTakes();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<db::Database> m_db;
};

void TestDbFunctions::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = db::Database::create(m_dir->filePath("f.mdb"));
}

void TestDbFunctions::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

void TestDbFunctions::functions_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("mid with length") << "mid('Merhaba', 2, 3)" << QVariant("erh");
    QTest::newRow("mid to the end") << "mid('Merhaba', 5)" << QVariant("aba");
    QTest::newRow("mid past the end") << "mid('abc', 10, 2)" << QVariant("");
    QTest::newRow("mid counts letters, not bytes") << "mid('ğüşiöç', 2, 2)" << QVariant("üş");
    QTest::newRow("mid of Null") << "mid(Null, 1, 1)" << QVariant();
    QTest::newRow("instr ignores case") << "instr(1, 'Ankara', 'KA')" << QVariant(3);
    QTest::newRow("instr from start") << "instr(4, 'abcabc', 'b')" << QVariant(5);
    QTest::newRow("instr dotless I") << "instr(1, 'IŞIK', 'ışı')" << QVariant(1);
    QTest::newRow("instr dotted i") << "instr(1, 'izmir', 'İZ')" << QVariant(1);
    QTest::newRow("instr i is not I") << "instr(1, 'IRMAK', 'i')" << QVariant(0);
    QTest::newRow("instr start past end") << "instr(7, 'abc', 'a')" << QVariant(0);
    QTest::newRow("instr with 2 arguments stays") << "instr('abcb', 'b')" << QVariant(2);
    QTest::newRow("instr of class list")
        << "instr(1, '{8A},{8B},', '{' & '8b' & '},')" << QVariant(6);
    QTest::newRow("ucase Turkish") << "ucase('ıişçğöü abc')" << QVariant("IİŞÇĞÖÜ ABC");
    QTest::newRow("lcase Turkish") << "lcase('IİŞ')" << QVariant("ıiş");
    QTest::newRow("ucase compared with literal") << "ucase('matematik') = 'Matematik'" << QVariant(1);
    QTest::newRow("amp treats Null as empty") << "'{' & Null & '}'" << QVariant("{}");
    QTest::newRow("trim compares without case") << "trim('  8a ') = '8A'" << QVariant(1);
    QTest::newRow("like star") << "'Türkçe' like 't*'" << QVariant(1);
    QTest::newRow("like star both sides") << "'TÜRKÇE' like '*kç*'" << QVariant(1);
    QTest::newRow("like no match") << "'Türkçe' like 'x*'" << QVariant(0);
    QTest::newRow("like question") << "'abc' like 'a?c'" << QVariant(1);
    QTest::newRow("like digit") << "'a1' like 'a#'" << QVariant(1);
    QTest::newRow("like digit refuses letter") << "'ab' like 'a#'" << QVariant(0);
    QTest::newRow("like range") << "'B' like '[a-c]'" << QVariant(1);
    QTest::newRow("like negated range") << "'d' like '[!a-c]'" << QVariant(1);
    QTest::newRow("like range in Turkish order") << "'ç' like '[c-d]'" << QVariant(1);
    QTest::newRow("like bracketed wildcard is literal") << "'a?' like 'a[?]'" << QVariant(1);
    QTest::newRow("like bracketed wildcard refuses") << "'ab' like 'a[?]'" << QVariant(0);
    QTest::newRow("like percent is literal") << "'ax' like 'a%'" << QVariant(0);
    QTest::newRow("like dotless i") << "'I' like 'ı'" << QVariant(1);
    QTest::newRow("like i is not I") << "'i' like 'I'" << QVariant(0);
    QTest::newRow("like backtracking") << "'aXbXc' like '*X*c'" << QVariant(1);
    QTest::newRow("like empty value") << "'' like '*'" << QVariant(1);
    QTest::newRow("like Null") << "Null like 'a'" << QVariant();
}

void TestDbFunctions::functions()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);
    auto rs = m_db->openRecordset("select " + expression + " as v", db::RsType::Snapshot);
    const QVariant v = rs->value("v");
    QCOMPARE(v.isValid(), expected.isValid());
    if (expected.isValid()) QCOMPARE(v.toString(), expected.toString());
}

void TestDbFunctions::badPatternIsAnError_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("number");
    QTest::newRow("unclosed bracket") << "[abc" << 93;
    QTest::newRow("reversed range") << "[z-a]*" << 93;
}

void TestDbFunctions::badPatternIsAnError()
{
    QFETCH(QString, pattern);
    QFETCH(int, number);
    m_db->execute("create table k (konuad varchar(20))");
    m_db->execute("insert into k values ('tarih')");
    try {
        m_db->openRecordset("select * from k where konuad like ?", {pattern});
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), number);
    }
    // The connection goes on working.
    QCOMPARE(m_db->openRecordset("select * from k where konuad like ?", {"T*"})->recordCount(), 1);
}

void TestDbFunctions::turkishCompareAndOrder()
{
    m_db->execute("create table o (ad varchar(20) collate TRNOCASE)");
    const QStringList shuffled = {"Zeynep", "ömer", "İlker", "Umut", "çiğdem", "ağaç", "10A", "Irmak",
                                  "şule", "Ceren", "ümit", "Selin", "ılgaz", "9A", "Oya", "Ahmet"};
    for (const QString& s : shuffled) m_db->execute("insert into o (ad) values (?)", {s});

    auto rs = m_db->openRecordset("select ad from o order by ad", db::RsType::Snapshot);
    QStringList ordered;
    for (; !rs->eof(); rs->moveNext()) ordered << rs->value(0).toString();
    QCOMPARE(ordered, (QStringList{"10A", "9A", "ağaç", "Ahmet", "Ceren", "çiğdem", "ılgaz", "Irmak",
                                   "İlker", "Oya", "ömer", "Selin", "şule", "Umut", "ümit", "Zeynep"}));

    auto count = [&](const QString& sql, const QVariantList& p) {
        return m_db->openRecordset(sql, p)->value(0).toInt();
    };
    QCOMPARE(count("select count(*) from o where ad = ?", {"ILGAZ"}), 1);
    QCOMPARE(count("select count(*) from o where ad = ?", {"İLKER"}), 1);
    QCOMPARE(count("select count(*) from o where ad = ?", {"ILKER"}), 0);     // I is not İ
    QCOMPARE(count("select count(*) from o where ad = ?", {"CIĞDEM"}), 0);    // C is not Ç
    QCOMPARE(count("select count(*) from o where ad in ('ZEYNEP', 'şULE')", {}), 2);
    QCOMPARE(count("select count(*) from o where trim(ad) = ?", {"ÇİĞDEM"}), 1);
    QCOMPARE(count("select count(*) from o where ucase(ad) = ?", {"ılgaz"}), 1);
    m_db->execute("insert into o (ad) values ('ZEYNEP')");
    QCOMPARE(count("select count(*) from (select distinct ad from o)", {}), 16);
}

// trimblanks takes from either end every character Qt counts as a blank (one row per blank Qt
// knows) and nothing else: not a letter whose last byte is that of a blank's, nor a blank inside.
void TestDbFunctions::trimBlanksTakesWhatTrimmedTakes_data()
{
    QTest::addColumn<QVariant>("deger");
    QTest::addColumn<QVariant>("beklenen");
    for (char32_t c = 0; c <= 0xFFFF; ++c)
        if (QChar::isSpace(c)) {
            const QString b = QString(QChar(c));
            QTest::newRow(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))))
                << QVariant(b + b + QStringLiteral("8 A") + b) << QVariant(QStringLiteral("8 A"));
        }
    // Letters ending in the bytes that end U+0085, U+00A0 and U+3000.
    for (const char16_t c : {u'Å', u'Ġ', u'\u3080'})
        QTest::newRow(qPrintable(QStringLiteral("letter U+%1").arg(uint(c), 4, 16, QLatin1Char('0'))))
            << QVariant(QChar(c) + QStringLiteral(" 8A ") + QChar(c)) << QVariant(QChar(c) + QStringLiteral(" 8A ") + QChar(c));
    QTest::newRow("only blanks") << QVariant(QStringLiteral(" \u00A0\t")) << QVariant(QString(""));
    QTest::newRow("Null") << QVariant() << QVariant(QString(""));
    QTest::newRow("whole number") << QVariant(8) << QVariant(QStringLiteral("8"));
}

void TestDbFunctions::trimBlanksTakesWhatTrimmedTakes()
{
    QFETCH(QVariant, deger);
    QFETCH(QVariant, beklenen);
    const QVariant v = m_db->openRecordset("select trimblanks(?) as v", {deger}, db::RsType::Snapshot)->value("v");
    QCOMPARE(v.typeId(), QMetaType::QString);
    QCOMPARE(v.toString(), beklenen.toString());
}

QTEST_GUILESS_MAIN(TestDbFunctions)
#include "tst_dbfunctions.moc"
