#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

using namespace db;

#define QVERIFY_JET_ERROR(expr, num)                                                     \
    do {                                                                                 \
        try {                                                                            \
            expr;                                                                        \
            QFAIL("no error from " #expr);                                               \
        } catch (const PlatformError& e) {                                               \
            QCOMPARE(e.number(), (num));                                                 \
        }                                                                                \
    } while (false)

// Snapshot, dynaset and table-type recordsets over a real file.
class TestRecordset : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void seek_data();
    void seek();
    void tableTypeWalksInIndexOrder();
    void seekThenEditOrAdd();
    void indexErrors();
    void snapshotStableWhileRowsAreDeleted();
    void wholeTableInOrderWritten();
    void dynasetAddEditDelete();
    void failedUpdateStoresNothing();
    void rowsInTurnStoreOnlyTheirOwnFields();
    void readOnlyKinds();
    void fieldsByNameAndOrdinal();
    void emptyAndClosed();
    void declaredTypesAsOldEngineNumbers();
    void editModeFollowsEditAndMoves();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
};

void TestRecordset::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_db = Database::create(m_dir->filePath("r.mdb"));
    m_db->tableDefs().createTable(
        {"Kitap",
         {{"k_derskodu", Text, 10}, {"k_kitapsira", Integer}, {"k_orjsoruno", Integer}, {"k_cevap", Text, 1},
          {"k_tarih", Date}, {"k_sinir", Boolean}},
         {{"indexim", {"k_derskodu", "k_kitapsira", "k_orjsoruno"}, true},
          {"Ders", {"k_derskodu"}},
          {"DersSira", {"k_derskodu", "k_kitapsira"}}}});
    // Written out of key order on purpose.
    const QList<QVariantList> rows = {{"TUR", 2, 1, "A"}, {"MAT", 2, 1, "B"}, {"MAT", 1, 3, "C"},
                                      {"TUR", 1, 1, "D"}, {"MAT", 1, 1, "E"}, {"ÇEV", 1, 1, "F"}};
    for (const QVariantList& r : rows)
        m_db->execute("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap) values (?, ?, ?, ?)", r);
}

void TestRecordset::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

void TestRecordset::seek_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QVariantList>("keys");
    QTest::addColumn<QString>("found");   // k_cevap of the row found; empty: NoMatch

    QTest::newRow("1 column, first in index order") << "Ders" << "=" << QVariantList{"MAT"} << "B";
    QTest::newRow("1 column, other letter case") << "ders" << "=" << QVariantList{"mat"} << "B";
    QTest::newRow("1 column, Turkish letter") << "Ders" << "=" << QVariantList{"çev"} << "F";
    QTest::newRow("1 column, missing") << "Ders" << "=" << QVariantList{"FEN"} << "";
    QTest::newRow("2 columns") << "DersSira" << "=" << QVariantList{"TUR", 2} << "A";
    QTest::newRow("2 columns, missing") << "DERSSIRA" << "=" << QVariantList{"TUR", 9} << "";
    QTest::newRow("3 columns") << "INDEXIM" << "=" << QVariantList{"MAT", 1, 3} << "C";
    QTest::newRow("3 columns, keys as text") << "indexim" << "=" << QVariantList{"MAT", "1", "3"} << "C";
    QTest::newRow("3 columns, missing") << "indexim" << "=" << QVariantList{"MAT", 1, 2} << "";
    QTest::newRow("3 columns, prefix of the key") << "indexim" << "=" << QVariantList{"MAT", 1} << "E";
    QTest::newRow("3 columns, next at or after") << "indexim" << ">=" << QVariantList{"MAT", 1, 4} << "B";
    QTest::newRow("3 columns, last before") << "indexim" << "<" << QVariantList{"MAT", 1, 3} << "E";
}

void TestRecordset::seek()
{
    QFETCH(QString, index);
    QFETCH(QString, op);
    QFETCH(QVariantList, keys);
    QFETCH(QString, found);
    auto rs = m_db->openRecordset("Kitap", RsType::Table);
    rs->setIndex(index);
    rs->seek(op, keys);
    QCOMPARE(rs->noMatch(), found.isEmpty());
    if (!found.isEmpty()) QCOMPARE(rs->value("k_cevap").toString(), found);
}

void TestRecordset::tableTypeWalksInIndexOrder()
{
    auto rs = m_db->openRecordset("Kitap", RsType::Table);
    rs->setIndex("indexim");
    QString order;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) order += rs->value("k_cevap").toString();
    QCOMPARE(order, QString("FECBDA"));   // Ç after C, before M; then by number columns

    rs->seek("=", {"MAT", 1, 3});
    rs->moveNext();
    QCOMPARE(rs->value("k_cevap").toString(), QString("B"));
}

void TestRecordset::seekThenEditOrAdd()
{
    auto rs = m_db->openRecordset("Kitap", RsType::Table);
    rs->setIndex("indexim");
    // The usual store: seek the key, edit the row when found, add it otherwise.
    const QList<QVariantList> writes = {{"MAT", 1, 3, "X"}, {"FEN", 1, 1, "Y"}};
    for (const QVariantList& w : writes) {
        rs->seek("=", w.mid(0, 3));
        if (rs->noMatch()) {
            rs->addNew();
            rs->setValue("k_derskodu", w[0]);
            rs->setValue("k_kitapsira", w[1]);
            rs->setValue("k_orjsoruno", w[2]);
        } else {
            rs->edit();
        }
        rs->setValue("k_cevap", w[3]);
        rs->update();
    }
    auto check = m_db->openRecordset("select k_cevap from Kitap where k_derskodu = ? order by k_cevap", {"MAT"});
    QCOMPARE(check->recordCount(), 3);
    QCOMPARE(m_db->openRecordset("select count(*) from Kitap", {})->value(0).toInt(), 7);
    rs->seek("=", {"fen", 1, 1});
    QVERIFY(!rs->noMatch());
    QCOMPARE(rs->value("k_cevap").toString(), QString("Y"));

    // A row another connection wrote after this recordset was read is found too.
    auto other = Database::open(m_db->path());
    other->execute("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_cevap) values ('BIY', 1, 1, 'Z')");
    rs->seek("=", {"BIY", 1, 1});
    QVERIFY(!rs->noMatch());
    QCOMPARE(rs->value("k_cevap").toString(), QString("Z"));
}

void TestRecordset::indexErrors()
{
    auto table = m_db->openRecordset("Kitap", RsType::Table);
    QVERIFY_JET_ERROR(table->seek("=", {"MAT"}), 3019);
    QVERIFY_JET_ERROR(table->setIndex("yok"), 3800);
    auto dynaset = m_db->openRecordset("Kitap", RsType::Dynaset);
    QVERIFY_JET_ERROR(dynaset->setIndex("indexim"), 3251);
}

void TestRecordset::snapshotStableWhileRowsAreDeleted()
{
    auto rs = m_db->openRecordset("select * from Kitap where k_derskodu = 'MAT' order by k_cevap", RsType::Snapshot);
    QCOMPARE(rs->recordCount(), 3);
    QString seen;
    for (; !rs->eof(); rs->moveNext()) {
        seen += rs->value("k_cevap").toString();
        m_db->execute("delete * from Kitap where k_cevap = ?", {rs->value("k_cevap")});
    }
    QCOMPARE(seen, QString("BCE"));
    QCOMPARE(rs->recordCount(), 3);
    QCOMPARE(m_db->openRecordset("select count(*) from Kitap where k_derskodu = 'MAT'", {})->value(0).toInt(), 0);
}

void TestRecordset::wholeTableInOrderWritten()
{
    // An index that covers every column must not reorder a table read by name.
    m_db->execute("create table programlar (secim varchar(1))");
    m_db->execute("create index programlar__ix on programlar (secim)");
    for (const char* s : {"c", "a", "b"}) m_db->execute("insert into programlar values (?)", {s});
    for (const RsType type : {RsType::Snapshot, RsType::Dynaset, RsType::Table, RsType::ForwardOnly}) {
        auto rs = m_db->openRecordset("programlar", type);
        QString order;
        for (; !rs->eof(); rs->moveNext()) order += rs->value(0).toString();
        QCOMPARE(order, QString("cab"));
    }
}

void TestRecordset::dynasetAddEditDelete()
{
    auto rs = m_db->openRecordset("select * from Kitap where k_derskodu = 'TUR' order by k_kitapsira", RsType::Dynaset);
    QVERIFY(rs->updatable());
    QCOMPARE(rs->value("k_cevap").toString(), QString("D"));

    const QDateTime when(QDate(2024, 5, 6), QTime(7, 8, 9));
    rs->addNew();
    rs->setValue("k_derskodu", "TUR");
    rs->setValue("k_kitapsira", "3");       // text into a 16-bit column converts
    rs->setValue("K_ORJSORUNO", 1);
    rs->setValue("k_tarih", when);
    rs->setValue("k_sinir", true);
    rs->update();
    QCOMPARE(rs->value("k_cevap").toString(), QString("D"));   // still on the row before addNew
    QCOMPARE(rs->recordCount(), 3);

    rs->moveLast();
    QCOMPARE(rs->value("k_kitapsira"), QVariant(3));
    QCOMPARE(rs->value("k_tarih").toDateTime(), when);
    QCOMPARE(rs->value("k_sinir"), QVariant(-1));
    QVERIFY(!rs->value("k_cevap").isValid());

    rs->moveFirst();
    rs->edit();
    rs->setValue("k_cevap", "Q");
    rs->update();
    QCOMPARE(rs->value("k_cevap").toString(), QString("Q"));

    rs->remove();
    QVERIFY_JET_ERROR(rs->value("k_cevap"), 3167);
    rs->moveNext();
    QCOMPARE(rs->value("k_cevap").toString(), QString("A"));
    QCOMPARE(rs->recordCount(), 2);

    auto check = m_db->openRecordset("select k_cevap, k_sinir from Kitap where k_derskodu = 'TUR' order by k_kitapsira", {});
    QCOMPARE(check->value(0).toString(), QString("A"));
    check->moveNext();
    QVERIFY(!check->value(0).isValid());
    QCOMPARE(check->value(1), QVariant(-1));
    QCOMPARE(check->recordCount(), 2);
}

void TestRecordset::failedUpdateStoresNothing()
{
    auto rs = m_db->openRecordset("Kitap", RsType::Dynaset);
    rs->addNew();
    rs->setValue("k_derskodu", "MAT");
    rs->setValue("k_kitapsira", 1);
    rs->setValue("k_orjsoruno", 1);   // the unique key of an existing row
    QVERIFY_JET_ERROR(rs->update(), 3022);
    rs->setValue("k_orjsoruno", 7);
    rs->setValue("k_cevap", "toolong");
    QVERIFY_JET_ERROR(rs->update(), 3163);
    rs->cancelUpdate();
    QCOMPARE(rs->recordCount(), 6);
    QCOMPARE(m_db->openRecordset("select count(*) from Kitap", {})->value(0).toInt(), 6);
    QVERIFY_JET_ERROR(rs->update(), 3020);
}

// A recordset keeps its stores prepared from row to row: a row that names fewer fields than the
// one before it must not take the earlier row's values for the rest.
void TestRecordset::rowsInTurnStoreOnlyTheirOwnFields()
{
    auto rs = m_db->openRecordset("Kitap", RsType::Table);
    rs->setIndex("indexim");
    const auto add = [&](const QVariantList& key, const QVariant& cevap) {
        rs->addNew();
        rs->setValue("k_derskodu", key[0]);
        rs->setValue("k_kitapsira", key[1]);
        rs->setValue("k_orjsoruno", key[2]);
        if (cevap.isValid()) rs->setValue("k_cevap", cevap);
        rs->update();
    };
    add({"FEN", 1, 1}, "X");
    add({"FEN", 1, 2}, {});
    add({"FEN", 1, 3}, "Y");
    rs->seek("=", {"TUR", 2, 1});
    rs->edit();
    rs->setValue("k_cevap", "Z");
    rs->update();
    rs->seek("=", {"MAT", 1, 3});
    rs->edit();
    rs->setValue("k_tarih", QDateTime(QDate(2024, 1, 2), QTime(0, 0)));
    rs->update();

    auto check = m_db->openRecordset("select k_derskodu || k_kitapsira || k_orjsoruno, k_cevap, k_tarih from Kitap", {});
    QStringList stored;
    for (; !check->eof(); check->moveNext())
        stored << check->value(0).toString() + ':' + check->value(1).toString() + ':'
                      + check->value(2).toDate().toString(Qt::ISODate);
    stored.sort();
    QCOMPARE(stored, QStringList({"FEN11:X:", "FEN12::", "FEN13:Y:", "MAT11:E:", "MAT13:C:2024-01-02", "MAT21:B:",
                                  "TUR11:D:", "TUR21:Z:", "ÇEV11:F:"}));
    // The recordset reads its own rows as stored.
    rs->seek("=", {"FEN", 1, 2});
    QVERIFY(!rs->value("k_cevap").isValid());
    rs->seek("=", {"TUR", 2, 1});
    QCOMPARE(rs->value("k_cevap").toString(), QString("Z"));
}

void TestRecordset::readOnlyKinds()
{
    auto snapshot = m_db->openRecordset("Kitap", RsType::Snapshot);
    QVERIFY_JET_ERROR(snapshot->addNew(), 3027);
    auto join = m_db->openRecordset("select a.k_cevap, b.k_cevap from Kitap a inner join Kitap b on a.k_derskodu = b.k_derskodu",
                                    RsType::Dynaset);
    QVERIFY(!join->updatable());
    QVERIFY_JET_ERROR(join->edit(), 3027);
    auto grouped = m_db->openRecordset("select distinct k_derskodu from Kitap", RsType::Dynaset);
    QVERIFY(!grouped->updatable());
}

void TestRecordset::fieldsByNameAndOrdinal()
{
    m_db->execute("create table Ders (k_derskodu varchar(10), Adi varchar(20))");
    m_db->execute("insert into Ders values ('MAT', 'Matematik')");
    auto rs = m_db->openRecordset(
        "select * from Kitap, Ders where Kitap.k_derskodu = Ders.k_derskodu and k_cevap = 'E'", {});
    QCOMPARE(rs->fieldCount(), 8);
    QCOMPARE(rs->fieldName(0), QString("k_derskodu"));
    QCOMPARE(rs->value("K_CEVAP").toString(), QString("E"));
    QCOMPARE(rs->value("k_derskodu").toString(), QString("MAT"));   // the first of the two
    QCOMPARE(rs->value("ders.adi").toString(), QString("Matematik"));
    QCOMPARE(rs->value("[Ders].[k_derskodu]").toString(), QString("MAT"));
    QCOMPARE(rs->value(7).toString(), QString("Matematik"));
    QVERIFY_JET_ERROR(rs->value("yok"), 3265);
    QVERIFY_JET_ERROR(rs->value(8), 3265);
}

void TestRecordset::emptyAndClosed()
{
    auto rs = m_db->openRecordset("select * from Kitap where k_derskodu = ?", {"YOK"});
    QVERIFY(rs->eof());
    QVERIFY(rs->bof());
    QCOMPARE(rs->recordCount(), 0);
    QVERIFY_JET_ERROR(rs->moveNext(), 3021);
    QVERIFY_JET_ERROR(rs->value("k_cevap"), 3021);

    for (const RsType type : {RsType::Snapshot, RsType::Dynaset, RsType::Table})
        QVERIFY_JET_ERROR(m_db->openRecordset("Yok", type), 3078);

    auto open = m_db->openRecordset("Kitap", RsType::Dynaset);
    m_db->close();
    QVERIFY(!open->isOpen());
    QVERIFY_JET_ERROR(open->value(0), 3420);
}

void TestRecordset::declaredTypesAsOldEngineNumbers()
{
    m_db->execute("CREATE TABLE Turler (a TINYINT, b SMALLINT, c INTEGER, d CURRENCY, e REAL, f DOUBLE, "
                  "g DATETIME, h VARCHAR(20), i LONGTEXT, j BIGINT, k NUMERIC(10,2), l DECIMAL, m YESNO)");
    auto rs = m_db->openRecordset("SELECT *, 1 + 1 AS hesap FROM Turler", {}, RsType::Snapshot);
    const QList<int> beklenen{2, 3, 4, 5, 6, 7, 8, 10, 12, 16, 19, 20, 1, 10};
    for (int i = 0; i < beklenen.size(); ++i)
        QCOMPARE(rs->fieldType(rs->fieldName(i)), beklenen[i]);
}

void TestRecordset::editModeFollowsEditAndMoves()
{
    auto rs = m_db->openRecordset("SELECT * FROM Kitap", {}, RsType::Dynaset);
    QCOMPARE(rs->editMode(), Recordset::EditMode::None);
    rs->edit();
    QCOMPARE(rs->editMode(), Recordset::EditMode::Editing);
    rs->moveNext();
    QCOMPARE(rs->editMode(), Recordset::EditMode::None);
    rs->addNew();
    QCOMPARE(rs->editMode(), Recordset::EditMode::Adding);
}

QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
