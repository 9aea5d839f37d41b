#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QtTest>
#include <sqlite3.h>

using namespace db;

// Table definitions, the column rules they carry and the old engine's error numbers.
class TestDbSchema : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void errorNumbers_data();
    void errorNumbers();
    void smsTablesAndRelation();
    void appendField();
    void addColumnWhileAnotherConnectionWorks();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
};

#define QVERIFY_JET_ERROR(expr, num)                                                     \
    do {                                                                                 \
        try {                                                                            \
            expr;                                                                        \
            QFAIL("no error from " #expr);                                               \
        } catch (const PlatformError& e) {                                               \
            if (e.number() != (num)) qWarning() << e.description();                      \
            QCOMPARE(e.number(), (num));                                                 \
        }                                                                                \
    } while (false)

void TestDbSchema::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = Database::create(m_dir->filePath("s.mdb"), ";LANGID=0x041F;CP=1254;COUNTRY=0");
    TableSpec t{"MyTablo",
                {{"Ad", Text, 5, false}, {"Aciklama", Text, 10}, {"Kisa", Integer}, {"Bayt", Byte},
                 {"Uzun", Long}, {"Tarih", Date}, {"Kod", Text, 10}, {"Evet", Boolean}},
                {{"Indexim", {"Kod"}, true, true, true}}};
    m_db->tableDefs().createTable(t);
    m_db->execute("insert into MyTablo (Ad, Kod) values ('ali', 'K1')");
}

void TestDbSchema::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

void TestDbSchema::errorNumbers_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariantList>("params");
    QTest::addColumn<int>("number");   // 0: the statement works

    const QString ins = "insert into MyTablo (Kod, %1) values ('K2', ?)";
    QTest::newRow("text fits") << ins.arg("Ad") << QVariantList{"abcde"} << 0;
    QTest::newRow("text too long") << ins.arg("Ad") << QVariantList{"abcdef"} << 3163;
    QTest::newRow("zero length refused") << ins.arg("Ad") << QVariantList{""} << 3315;
    QTest::newRow("zero length allowed") << ins.arg("Aciklama") << QVariantList{""} << 0;
    QTest::newRow("integer from text") << ins.arg("Kisa") << QVariantList{"123"} << 0;
    QTest::newRow("integer not a number") << ins.arg("Kisa") << QVariantList{"abc"} << 3464;
    QTest::newRow("integer fraction") << ins.arg("Kisa") << QVariantList{1.5} << 3464;
    QTest::newRow("integer overflow") << ins.arg("Kisa") << QVariantList{40000} << 3349;
    QTest::newRow("byte overflow") << ins.arg("Bayt") << QVariantList{256} << 3349;
    QTest::newRow("byte negative") << ins.arg("Bayt") << QVariantList{-1} << 3349;
    QTest::newRow("long overflow") << ins.arg("Uzun") << QVariantList{3000000000LL} << 3349;
    QTest::newRow("date not a date") << ins.arg("Tarih") << QVariantList{"xyz"} << 3464;
    QTest::newRow("date") << ins.arg("Tarih") << QVariantList{QDateTime(QDate(2024, 2, 29), QTime(8, 30))} << 0;
    QTest::newRow("required key Null") << "insert into MyTablo (Kod) values (?)" << QVariantList{QVariant()} << 3314;
    QTest::newRow("unique key in other case") << "insert into MyTablo (Kod) values (?)" << QVariantList{"k1"} << 3022;
    QTest::newRow("update to duplicate key") << "update MyTablo set Kod = 'K1' where Kod = 'K9'" << QVariantList{} << 0;
    QTest::newRow("missing table") << "delete * from Yok" << QVariantList{} << 3078;
    QTest::newRow("unknown column") << "select Yokalan from MyTablo" << QVariantList{} << 3061;
    QTest::newRow("syntax") << "selec * from MyTablo" << QVariantList{} << 3075;
    QTest::newRow("table exists") << "create table mytablo (x int)" << QVariantList{} << 3010;
}

void TestDbSchema::errorNumbers()
{
    QFETCH(QString, sql);
    QFETCH(QVariantList, params);
    QFETCH(int, number);
    if (number == 0) {
        m_db->execute(sql, params);
        return;
    }
    try {
        m_db->execute(sql, params);
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), number);
        QVERIFY2(e.description().contains("SQLite:"), qPrintable(e.description()));
    }
    // Nothing of a failed statement is stored.
    QCOMPARE(m_db->openRecordset("select count(*) from MyTablo", {})->value(0).toInt(), 1);
}

void TestDbSchema::smsTablesAndRelation()
{
    TableDefs& defs = m_db->tableDefs();
    defs.createTable({"SMSLog",
                      {{"KayitID", Text, 40, false}, {"SessionID", Text, 20}, {"MesajTuru", Text, 5},
                       {"MesajMethod", Byte}, {"Tarih", Date}, {"MesajSayisi", Integer}, {"Sonuc", Text, 1}},
                      {{"Index", {"SessionID"}, true}}});
    FieldSpec counter{"KayitID", Long};
    counter.autoIncrement = true;
    defs.createTable({"SMSDetay", {counter, {"SessionID", Text, 20}, {"Mesaj", Text, 250}}, {}});
    defs.createRelation({"SMSSession", "SMSLog", "SMSDetay", {"SessionID"}, {"SessionID"}, true, false});

    QVERIFY(defs.exists("SMSLog"));
    QVERIFY(!defs.exists("smslog"));
    const FieldInfo kayit = defs.field("SMSLog", "kayitid");
    QCOMPARE(kayit.name, QString("KayitID"));
    QCOMPARE(kayit.type, int(Text));
    QCOMPARE(kayit.size, 40);
    QCOMPARE(kayit.declaredType, QString("VARCHAR(40)"));
    QVERIFY(!kayit.allowZeroLength);
    QVERIFY(defs.field("SMSLog", "SessionID").allowZeroLength);
    QCOMPARE(defs.field("SMSLog", "MesajSayisi").declaredType, QString("SMALLINT"));
    QCOMPARE(defs.field("SMSLog", "MesajMethod").type, int(Byte));
    QVERIFY(defs.field("SMSDetay", "KayitID").autoIncrement);
    QCOMPARE(defs.field("SMSDetay", "KayitID").declaredType, QString("COUNTER"));
    QVERIFY_JET_ERROR(defs.field("SMSLog", "Yok"), 3265);
    QVERIFY_JET_ERROR(defs.field("Yok", "KayitID"), 3265);
    QCOMPARE(defs.indexNames("SMSLog"), QStringList{"Index"});

    const QDateTime now(QDate(2025, 3, 1), QTime(14, 5, 9));
    m_db->execute("insert into SMSLog (KayitID, SessionID, MesajMethod, Tarih) values ('k', 'S1', 3, ?)", {now});
    QVERIFY_JET_ERROR(m_db->execute("insert into SMSLog (KayitID, SessionID) values ('k', 's1')"), 3022);
    QVERIFY_JET_ERROR(m_db->execute("insert into SMSDetay (SessionID) values ('S9')"), 3201);
    m_db->execute("insert into SMSDetay (SessionID, Mesaj) values ('S1', 'a'), ('S1', 'b')");
    QVERIFY_JET_ERROR(m_db->execute("insert into SMSDetay (SessionID, Mesaj) values ('S1', ?)",
                                    {QString(251, 'x')}), 3163);
    m_db->execute("insert into SMSDetay (SessionID) values (Null)");   // no key, no check

    // Cascade update of the key; the count is the parent's own row.
    QCOMPARE(m_db->execute("update SMSLog set SessionID = 'S2' where SessionID = 'S1'"), 1);
    auto rs = m_db->openRecordset("select KayitID, SessionID from SMSDetay order by KayitID", {});
    QCOMPARE(rs->value("KayitID").toInt(), 1);
    QCOMPARE(rs->value("SessionID").toString(), QString("S2"));
    rs->moveNext();
    QCOMPARE(rs->value("KayitID").toInt(), 2);
    QCOMPARE(rs->value("SessionID").toString(), QString("S2"));

    // No cascade delete: a parent with children stays.
    QVERIFY_JET_ERROR(m_db->execute("delete * from SMSLog where SessionID = 'S2'"), 3200);
    auto log = m_db->openRecordset("SMSLog", RsType::Snapshot);
    QCOMPARE(log->recordCount(), 1);
    QCOMPARE(log->value("Tarih").toDateTime(), now);
    QCOMPARE(m_db->execute("delete from SMSDetay where SessionID = 'S2'"), 2);
    QCOMPARE(m_db->execute("delete from SMSLog where SessionID = 'S2'"), 1);
}

void TestDbSchema::appendField()
{
    TableDefs& defs = m_db->tableDefs();
    FieldSpec yeni{"YeniAlan", Text, 12, false};
    defs.appendField("mytablo", yeni);   // the table is found without regard to case
    QCOMPARE(defs.field("MyTablo", "yenialan").size, 12);
    QVERIFY(!defs.field("MyTablo", "YeniAlan").allowZeroLength);
    QVERIFY_JET_ERROR(m_db->execute("update MyTablo set YeniAlan = ?", {QString(13, 'x')}), 3163);
    QVERIFY_JET_ERROR(m_db->execute("update MyTablo set YeniAlan = ''"), 3315);
    QCOMPARE(m_db->execute("update MyTablo set YeniAlan = 'x'"), 1);

    QVERIFY_JET_ERROR(defs.appendField("MyTablo", yeni), 3191);
    QVERIFY_JET_ERROR(defs.appendField("Yok", yeni), 3265);
    FieldSpec counter{"Sayac", Long};
    counter.autoIncrement = true;
    QVERIFY_JET_ERROR(defs.appendField("MyTablo", counter), 3001);

    FieldSpec flag{"EskiKonulariCagar", Boolean};
    defs.appendField("MyTablo", flag);
    m_db->execute("update MyTablo set EskiKonulariCagar = ?", {true});
    QCOMPARE(m_db->openRecordset("MyTablo", RsType::Snapshot)->value("eskikonularicagar"), QVariant(-1));
}

void TestDbSchema::addColumnWhileAnotherConnectionWorks()
{
    OpenOptions quick;
    quick.busyTimeoutMs = 0;
    auto other = Database::open(m_db->path(), quick);

    // A connection in the middle of a write holds the file: the upgrade fails at once with an
    // error, and the column is added on a later run.
    QCOMPARE(sqlite3_exec(m_db->handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY_JET_ERROR(other->tableDefs().appendField("MyTablo", {"Sonra", Integer}), 3260);
    QCOMPARE(sqlite3_exec(m_db->handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    other->tableDefs().appendField("MyTablo", {"Sonra", Integer});
    QCOMPARE(m_db->tableDefs().field("MyTablo", "Sonra").type, int(Integer));

    // A reader in the middle of a statement does not stop it, and goes on reading.
    sqlite3_stmt* reading = nullptr;
    QCOMPARE(sqlite3_prepare_v2(m_db->handle(), "select Kod from MyTablo", -1, &reading, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
    other->tableDefs().appendField("MyTablo", {"Daha", Integer});
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(reading, 0))), QByteArray("K1"));
    sqlite3_finalize(reading);
    QVERIFY(m_db->tableDefs().fields("MyTablo").size() == 10);
}

QTEST_GUILESS_MAIN(TestDbSchema)
#include "tst_dbschema.moc"
