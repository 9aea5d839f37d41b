#include "platform/db/Compact.h"
#include "platform/db/DamageCheck.h"
#include "platform/db/Database.h"
#include "platform/db/Snapshot.h"
#include "platform/db/Statement.h"
#include "platform/db/Workspace.h"
#include "platform/error/PlatformError.h"
#include "support/BozukVeritabani.h"
#include "support/SicakGunluk.h"
#include "platform/db/WriteGuard.h"

#include <QtTest>
#include <sqlite3.h>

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

// The damage of the file told: 3049 naming its whole path.
#define QVERIFY_DAMAGE_TOLD(expr, path)                                                  \
    do {                                                                                 \
        try {                                                                            \
            expr;                                                                        \
            QFAIL("a damaged file was used: " #expr);                                    \
        } catch (const PlatformError& e) {                                               \
            QCOMPARE(e.number(), 3049);                                                  \
            QCOMPARE(e.file(), QFileInfo(path).absoluteFilePath());                      \
        }                                                                                \
    } while (false)

// Opening, creating, the workspace, prepared statements and compaction, on files.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void openFailures();
    void openModes();
    void connectionSettings();
    void otherProgramsFilesStayAsTheyAre_data();
    void otherProgramsFilesStayAsTheyAre();
    void damagedFileIsNeverOpened_data();
    void damagedFileIsNeverOpened();
    void damagedAfterItsCheck();
    void storeOnAHeldConnection_data();
    void storeOnAHeldConnection();
    void fullChecksOfAStore();
    void whatIsRequiredLaterIsHeldAtTheNextStore();
    void journalBeside_data();
    void journalBeside();
    void workspaceCloseAll();
    void preparedStatement();
    void typedBinds();
    void statementsOfOneSqlInTurn();
    void compactionKeepsOneBackup();
    void compactionNeverDeletesTheOnlyGoodCopy_data();
    void compactionNeverDeletesTheOnlyGoodCopy();
    void compactionRefusesOpenOrBrokenFile();

private:
    QString makeDb(const QString& name, int rows);
    QString makeChecked();
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // The damage tests' file must hold its table and both columns.
    static const bool provided = [] {
        addExpectedSchema([](const QString& path) {
            return QFileInfo(path).fileName() == QLatin1String("denetlenen.mdb")
                ? ExpectedSchema{{QStringLiteral("t"), {QStringLiteral("ad"), QStringLiteral("soyad")}}}
                : ExpectedSchema();
        });
        return true;
    }();
    Q_UNUSED(provided);
}

void TestDatabase::cleanup()
{
    Workspace::closeAll();
    m_dir.reset();
}

QString TestDatabase::makeDb(const QString& name, int rows)
{
    const QString path = m_dir->filePath(name);
    auto db = Database::create(path);
    db->execute("create table t (ad varchar(20) collate TRNOCASE)");
    db->execute("create index t__ad on t (ad)");
    for (int i = 0; i < rows; ++i) db->execute("insert into t values (?)", {QString("satır %1").arg(i)});
    return path;
}

void TestDatabase::openFailures()
{
    const QString missing = m_dir->filePath("yok.mdb");
    try {
        Database::open(missing);
        QFAIL("opened a missing file");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 3024);
        QCOMPARE(e.description(), QString("Could not find file '%1'.").arg(missing));
    }
    QVERIFY(!QFile::exists(missing));

    const QString broken = m_dir->filePath("bozuk.mdb");
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    QVERIFY_JET_ERROR(Database::open(broken), 3049);
    QCOMPARE(QFileInfo(broken).size(), 8192);
    QCOMPARE(Workspace::openCount(), 0);

    QVERIFY_JET_ERROR(Database::create(broken), 3204);
}

void TestDatabase::openModes()
{
    const QString path = makeDb("m.mdb", 1);
    auto readOnly = Database::open(path, {false, true, ";PWD=gizli"});
    QVERIFY_JET_ERROR(readOnly->execute("delete * from t"), 3027);
    QCOMPARE(readOnly->openRecordset("t", RsType::Snapshot)->recordCount(), 1);

    // Exclusive while another handle has it, and shared while one holds it exclusively.
    QVERIFY_JET_ERROR(Database::open(path, {true}), 3045);
    readOnly->close();
    auto exclusive = Database::open(path, {true});
    QVERIFY_JET_ERROR(Database::open(path), 3045);
    exclusive->close();
    auto shared1 = Database::open(path);
    auto shared2 = Database::open(path);
    shared1->execute("insert into t values ('iki')");
    QCOMPARE(shared2->openRecordset("select count(*) from t", {})->value(0).toInt(), 2);
}

void TestDatabase::connectionSettings()
{
    auto db = Database::open(makeDb("p.mdb", 0));
    auto pragma = [&](const QString& name) { return db->openRecordset("pragma " + name, {})->value(0); };
    QCOMPARE(pragma("foreign_keys").toInt(), 1);
    QCOMPARE(pragma("journal_mode").toString(), QString("wal"));
    QCOMPARE(pragma("synchronous").toInt(), 1);   // NORMAL
    QVERIFY(pragma("busy_timeout").toInt() > 0);
}

// Another program's file, in the journal mode that program keeps (here a rollback journal, as
// a file written without WAL has: header bytes 18-19 are 1,1), is read without a byte of it
// changing; a zero-byte file stays empty.
// The file the damage tests hold to its table: 300 rows, in a rollback journal as another
// program keeps it.
QString TestDatabase::makeChecked()
{
    const QString path = m_dir->filePath("denetlenen.mdb");
    auto db = Database::create(path);
    db->execute("create table t (ad varchar(20), soyad varchar(20))");
    db->execute("begin");
    for (int i = 0; i < 300; ++i) db->execute("insert into t values (?, ?)", {QString("ad %1").arg(i), QString(50, 'x')});
    db->execute("commit");
    db->execute("PRAGMA journal_mode=DELETE");
    return path;
}

void TestDatabase::otherProgramsFilesStayAsTheyAre_data()
{
    QTest::addColumn<bool>("foreign");
    QTest::addColumn<bool>("empty");
    QTest::newRow("read-only") << false << false;
    QTest::newRow("foreign") << true << false;
    QTest::newRow("read-only, zero bytes") << false << true;
    QTest::newRow("foreign, zero bytes") << true << true;
}

void TestDatabase::otherProgramsFilesStayAsTheyAre()
{
    QFETCH(bool, foreign);
    QFETCH(bool, empty);
    const QString path = m_dir->filePath("OGRENCI.MDB");
    if (empty) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        sqlite3* c = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &c), SQLITE_OK);
        QCOMPARE(sqlite3_exec(c, "create table t (ad text); insert into t values ('Ayşe');", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(c);
    }
    const auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("unreadable");
    };
    const QByteArray before = bytes();
    if (!empty)
        QCOMPARE(before.mid(18, 2), QByteArray("\x01\x01"));
    OpenOptions o;
    o.readOnly = !foreign;
    o.foreign = foreign;
    if (empty) {
        // An empty file is no database: it is refused, and not made one.
        QVERIFY_JET_ERROR(Database::open(path, o), 3049);
        QCOMPARE(bytes(), before);
        return;
    }
    {
        auto db = Database::open(path, o);
        if (!empty) {
            auto rs = db->openRecordset("select * from t", RsType::Dynaset);
            QCOMPARE(rs->value(0).toString(), QString("Ayşe"));
            if (foreign) {
                // The edit buffer works in memory; nothing reaches the file.
                rs->edit();
                rs->setValue("ad", "Fatma");
                QCOMPARE(rs->value(0).toString(), QString("Fatma"));
                QVERIFY_JET_ERROR(rs->update(), 3027);
                rs->cancelUpdate();
            }
        }
        QVERIFY_JET_ERROR(db->execute("create table u (x)"), 3027);
        if (!empty)
            QVERIFY_JET_ERROR(db->execute("delete from t"), 3027);
    }
    Workspace::closeAll();
    QCOMPARE(bytes(), before);
}

// Every shape of damage, whatever the open is for: refused by the check the open runs first
// (3049 naming the whole path), the file keeps every byte and nothing is made beside it. A table
// or a column is missing only against what a provider says the file must hold.
void TestDatabase::damagedFileIsNeverOpened_data()
{
    QTest::addColumn<int>("shape");
    // Opened for writing, read-only, immutable or foreign; compacted in place or into a copy;
    // copied as a backup copies it. A page in the middle of a table's rows is seen by the steps
    // that read every page; an open reads the file's structure.
    QTest::addColumn<int>("mode");
    static const std::array modes{"for writing", "read-only", "immutable", "foreign", "compacted", "compacted into a copy",
                                  "copied"};
    for (int b = 0; b <= bozukluklar().size(); ++b)
        for (int m = b < bozukluklar().size() ? 0 : 4; m < int(modes.size()); ++m)
            QTest::addRow("%s, %s", b < bozukluklar().size() ? bozukluklar().at(b).ad : "a page in the middle damaged",
                          modes[m])
                << b << m;
}

void TestDatabase::damagedFileIsNeverOpened()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    const QString path = m_dir->filePath("denetlenen.mdb");
    {
        auto db = Database::create(path);
        db->execute("create table t (ad varchar(20), soyad varchar(20))");
        for (int i = 0; i < 300; ++i) db->execute("insert into t values (?, ?)", {QString("ad %1").arg(i), QString(50, 'x')});
    }
    Database::open(path)->close();   // healthy, and checked
    if (shape < bozukluklar().size())
        bozulmusYap(path, shape, {QStringLiteral("t"), QStringLiteral("soyad")});
    else
        ortaSayfayiBoz(path, QStringLiteral("t"));
    const QByteArray before = dosyaBaytlari(path);
    OpenOptions o;
    o.readOnly = mode == 1;
    o.immutable = mode == 2;
    o.foreign = mode == 3;
    const QString copy = m_dir->filePath("kopya.mdb");
    if (mode == 4)
        QVERIFY_DAMAGE_TOLD((void)compactWithBackup(path), path);
    else if (mode == 5)
        QVERIFY_DAMAGE_TOLD(compact(path, copy), path);
    else if (mode == 6 && !isSqliteFile(path))
        QVERIFY_JET_ERROR(snapshot(path, copy), 3343);
    else if (mode == 6)
        QVERIFY_DAMAGE_TOLD(snapshot(path, copy), path);
    else
        QVERIFY_DAMAGE_TOLD(Database::open(path, o), path);
    QCOMPARE(dosyaBaytlari(path), before);
    for (const char* ext : {"-wal", "-shm", "-journal", "x", ".sikistiriliyor"}) QVERIFY(!QFile::exists(path + ext));
    QVERIFY(!QFile::exists(copy));
    QCOMPARE(Workspace::openCount(), 0);
}

// A file checked and found whole, then damaged by another program while no connection here holds
// it, or by another connection while one here does: the next open, and the check a store runs on
// a connection opened earlier, see the damage. The damage keeps the file's size and first page,
// and its time of writing is the one it had (a write in the same step of the disk's clock).
void TestDatabase::damagedAfterItsCheck()
{
    const QString path = makeDb("sonradan.mdb", 400);
    Database::open(path)->close();
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime written = f.fileTime(QFileDevice::FileModificationTime);
        QVERIFY(f.seek(4096 + 8));
        f.write(QByteArray(64, '\xFF'));
        f.flush();
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
    }
    QVERIFY_JET_ERROR(Database::open(path), 3049);

    const QString other = makeDb("acikken.mdb", 10);
    auto held = Database::open(other);
    checkDamage(other, {{QStringLiteral("t"), {QStringLiteral("ad")}}});
    Database::open(other)->execute("drop table t");
    QVERIFY_JET_ERROR(checkDamage(other, {{QStringLiteral("t"), {QStringLiteral("ad")}}}), 3049);
}

// Every way a store reaches the file, on a connection opened and read before the file was damaged
// in each shape while it stayed open: the store throws 3049 naming the whole path before it
// writes, the file keeps every byte and stays in its journal mode, and the connection still works
// on a sound file afterwards. A store of the same kind on a sound file is written.
void TestDatabase::storeOnAHeldConnection_data()
{
    QTest::addColumn<int>("store");
    QTest::addColumn<int>("shape");   // -1: sound
    static const std::array stores{"a statement", "a prepared statement", "a recordset's new row",
                                   "a recordset's edit", "a recordset's delete", "a transaction for writing",
                                   "a second store after a first"};
    for (int k = 0; k < int(stores.size()); ++k)
        for (int b = -1; b < bozukluklar().size(); ++b)
            QTest::addRow("%s, %s", stores[k], b < 0 ? "sound" : bozukluklar().at(b).ad) << k << b;
}

void TestDatabase::storeOnAHeldConnection()
{
    QFETCH(int, store);
    QFETCH(int, shape);
    const QString path = makeChecked();
    auto held = Database::open(path);
    QCOMPARE(held->openRecordset("select count(*) from t", RsType::Snapshot)->value(0).toInt(), 300);
    // What a window holds from its loading: the rows it shows, the statement it stores with.
    std::unique_ptr<Recordset> rows;
    std::unique_ptr<Statement> prepared;
    const auto load = [&] {
        rows = held->openRecordset("select * from t", RsType::Dynaset);
        QCOMPARE(rows->value("ad").toString(), QString("ad 0"));
        prepared = std::make_unique<Statement>(*held, "insert into t values (?, ?)");
    };
    const auto write = [&](Database& db) {
        switch (store) {
        case 0:
        case 6:
            db.execute("insert into t values ('yeni', 'satır')");
            break;
        case 1:
            prepared->bind(1, QStringView(u"yeni"));
            prepared->bind(2, QStringView(u"satır"));
            (void)prepared->run();
            break;
        case 2:
            rows->addNew();
            rows->setValue("ad", "yeni");
            rows->update();
            break;
        case 3:
            rows->edit();
            rows->setValue("ad", "yeni");
            rows->update();
            break;
        case 4:
            rows->remove();
            break;
        case 5:
            beforeWriting(db);
            db.execute("begin immediate");
            db.execute("insert into t values ('yeni', 'satır')");
            db.execute("commit");
            break;
        }
    };
    load();
    if (store == 6) {
        write(*held);   // written, and the file checked and turned to WAL
        rows.reset();
        prepared.reset();
        held->close();
        held = Database::open(path);
        QCOMPARE(held->openRecordset("select count(*) from t", RsType::Snapshot)->value(0).toInt(), 301);
        held->execute("PRAGMA journal_mode=DELETE");
        load();
    }
    if (shape < 0) {
        write(*held);
        // Turned to WAL at its first write (the second store's file was set back before it).
        QCOMPARE(dosyaBaytlari(path).mid(18, 2), store == 6 ? QByteArray("\x01\x01") : QByteArray("\x02\x02"));
        return;
    }
    bozulmusYap(path, shape, {QStringLiteral("t"), QStringLiteral("soyad")});
    const QByteArray before = dosyaBaytlari(path);
    QVERIFY_DAMAGE_TOLD(write(*held), path);
    QCOMPARE(dosyaBaytlari(path), before);
    rows.reset();
    prepared.reset();
    held->close();
    QCOMPARE(dosyaBaytlari(path), before);
    for (const char* ext : {"-wal", "-shm", "-journal"}) QVERIFY(!QFile::exists(path + ext));
}

namespace {
// Every full page check this process runs, on whichever connection: counted as each connection
// made from now on runs its statements.
int& fullChecks()
{
    static int n = 0;
    return n;
}

void countFullChecks()
{
    static const bool installed = [] {
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(+[](sqlite3* c, const char**, const sqlite3_api_routines*) {
            sqlite3_trace_v2(c, SQLITE_TRACE_STMT, [](unsigned, void*, void* stmt, void*) {
                if (QByteArray(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))).contains("quick_check")) ++fullChecks();
                return 0;
            }, nullptr);
            return SQLITE_OK;
        }));
        return true;
    }();
    Q_UNUSED(installed);
}
} // namespace

// A store as a window makes it: the database opened, checked before the transaction for writing
// begins (which the statements inside it rely on), one row written, the database closed. The
// first store reads every page once; a store after this process's own write reads none, on the
// same connection or a new one; a write from outside has the next store read every page again.
void TestDatabase::fullChecksOfAStore()
{
    countFullChecks();
    const QString path = makeChecked();
    // The full checks the store ran; -1 when it was not written. Each store writes texts of its
    // own (a row stored as it was leaves the file as it was).
    int stores = 0;
    const auto store = [&path, &stores](Database* held) {
        ++stores;
        std::unique_ptr<Database> own;
        Database& db = held ? *held : *(own = Database::open(path));
        if (db.openRecordset("select count(*) from t", RsType::Snapshot)->value(0).toInt() != 300) return -1;
        const int before = fullChecks();
        beforeWriting(db);
        if (sqlite3_exec(db.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return -1;
        db.execute("update t set soyad = ? where ad = 'ad 7'", {QString("y %1").arg(stores)});
        db.execute("update t set soyad = ? where ad = 'ad 8'", {QString("z %1").arg(stores)});
        if (sqlite3_exec(db.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return -1;
        return fullChecks() - before;
    };
    QCOMPARE(store(nullptr), 1);
    QCOMPARE(store(nullptr), 0);
    QCOMPARE(store(nullptr), 0);
    {
        auto held = Database::open(path);
        QCOMPARE(store(held.get()), 0);
        QCOMPARE(store(held.get()), 0);
    }
    sqlite3* outside = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &outside, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    QCOMPARE(sqlite3_exec(outside, "update t set soyad = 'd' where ad = 'ad 9'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(outside);
    QCOMPARE(store(nullptr), 1);
    QCOMPARE(store(nullptr), 0);
}

// A store whose file stands as this process's last write left it is not held again to what it
// was held to then; a requirement that comes later (a provider of another part of the program)
// is held at the next store, which refuses a file that lacks it and writes nothing.
void TestDatabase::whatIsRequiredLaterIsHeldAtTheNextStore()
{
    const QString path = m_dir->filePath("sonradan.mdb");
    {
        auto made = Database::create(path);
        made->execute("create table t (ad varchar(20), soyad varchar(20))");
        made->execute("insert into t values ('ad', 'soyad')");
    }
    auto held = Database::open(path);
    const auto store = [&held] {
        beforeWriting(*held);
        held->execute("begin immediate");
        held->execute("insert into t values ('yeni', 'satır')");
        held->execute("commit");
    };
    const auto rows = [&held] { return held->openRecordset("select count(*) from t", RsType::Snapshot)->value(0).toInt(); };
    store();
    store();
    QCOMPARE(rows(), 3);
    addExpectedSchema([](const QString& file) {
        return QFileInfo(file).fileName() == QLatin1String("sonradan.mdb")
            ? ExpectedSchema{{QStringLiteral("t"), {QStringLiteral("ad"), QStringLiteral("yok")}}}
            : ExpectedSchema();
    });
    QVERIFY_DAMAGE_TOLD(store(), path);
    QCOMPARE(rows(), 3);
}

// A journal beside a file, of a write cut short or left by another program: a sound file is
// opened for reading and for writing, the journal played back and gone, and read as it was, a
// file written over half-way by a write cut short included; a damaged one is refused whatever lies
// beside it, and so is one whose journal is not whole: each keeps every byte. A journal that is
// not whole, or that leaves the file damaged when played into a trial copy, is never played: it
// is kept beside the file, every byte of it, under a name the engine never plays.
void TestDatabase::journalBeside_data()
{
    QTest::addColumn<int>("shape");   // -1: sound
    // Opened for writing, read-only, or read as it stands (immutable: its look taken through the
    // connection that then reads it).
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("beside");
    static const std::array besides{"a hot journal", "a journal left over", "a -wal left over", "a write cut short",
                                    "its journal written over"};
    static const std::array modes{"for writing", "read-only", "immutable"};
    for (int b = -1; b < bozukluklar().size(); ++b)
        for (int m = 0; m < int(modes.size()); ++m)
            for (int y = 0; y < int(besides.size()); ++y)
                QTest::addRow("%s, %s, %s", b < 0 ? "sound" : bozukluklar().at(b).ad, modes[m], besides[y]) << b << m << y;
}

void TestDatabase::journalBeside()
{
    QFETCH(int, shape);
    QFETCH(int, mode);
    QFETCH(int, beside);
    const bool readOnly = mode > 0;
    const QString path = makeChecked();
    // A -wal of a connection gone without putting it away, holding one row more: made on a copy
    // and laid beside the file, with no -shm.
    QByteArray wal;
    if (beside == 2) {
        const QString copy = m_dir->filePath("kopya.mdb");
        QVERIFY(QFile::copy(path, copy));
        sqlite3* c = nullptr;
        QCOMPARE(sqlite3_open(copy.toUtf8().constData(), &c), SQLITE_OK);
        QCOMPARE(sqlite3_exec(c, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; insert into t values ('son', 'satır');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        wal = dosyaBaytlari(copy + "-wal");
        const QByteArray file = dosyaBaytlari(copy);
        sqlite3_close(c);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
    }
    if (shape >= 0) bozulmusYap(path, shape, {QStringLiteral("t"), QStringLiteral("soyad")});
    // A write cut short by a power cut: the journal holds the pages as they were, the file is
    // written over from its middle on. Its journal written over fails a record's checksum.
    QByteArray journal = dosyaBaytlari(path).size() >= 4096 && beside != 1 && beside != 2 ? sicakGunluk(path)
                                                                                        : QByteArray(512, '\0');
    if (beside >= 3) {
        if (beside == 4) journal[journal.size() - 1] = char(journal.at(journal.size() - 1) ^ 0x01);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const qint64 size = f.size();
        QVERIFY(f.seek(size / 2));
        QCOMPARE(f.write(QByteArray(int(size - size / 2), '\0')), size - size / 2);
    }
    const QByteArray before = dosyaBaytlari(path);
    const QString left = path + (beside == 2 ? "-wal" : "-journal");
    {
        QFile f(left);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A journal whose header was zeroed is no write cut short: the engine passes it by.
        f.write(beside == 2 ? wal : journal);
    }
    OpenOptions o;
    o.readOnly = readOnly;
    o.immutable = mode == 2;
    if (shape < 0 && beside != 4) {
        {
            auto db = Database::open(path, o);
            QCOMPARE(db->openRecordset("select count(*) from t", RsType::Snapshot)->value(0).toInt(), beside == 2 ? 301 : 300);
            if (!readOnly) db->execute("insert into t values ('yeni', 'satır')");
        }
        if (beside != 1) QVERIFY(!QFile::exists(left));
        QVERIFY(!QFile::exists(path + "-shm"));
        return;
    }
    const QByteArray leftBefore = dosyaBaytlari(left);
    QVERIFY_DAMAGE_TOLD(Database::open(path, o), path);
    QCOMPARE(dosyaBaytlari(path), before);
    const QStringList setAside = QDir(m_dir->path()).entryList({QFileInfo(path).fileName() + "-journal-ayrilan-*"});
    if (beside == 2 || journal.at(0) == '\0') {
        QCOMPARE(dosyaBaytlari(left), leftBefore);
        QCOMPARE(setAside, QStringList());
    } else {
        QCOMPARE(setAside.size(), 1);
        QCOMPARE(dosyaBaytlari(m_dir->filePath(setAside.first())), leftBefore);
    }
    for (const char* ext : {"-wal", "-shm", "-journal"})
        if (path + ext != left) QVERIFY(!QFile::exists(path + ext));
}

void TestDatabase::workspaceCloseAll()
{
    const QString path = makeDb("w.mdb", 0);
    auto a = Database::open(path);
    auto b = Database::open(makeDb("w2.mdb", 0));
    auto rs = a->openRecordset("t", RsType::Dynaset);
    QCOMPARE(Workspace::openCount(), 2);
    QVERIFY(Workspace::isOpen(m_dir->filePath("./w.mdb")));
    Workspace::closeAll();
    QVERIFY(!a->isOpen());
    QVERIFY(!b->isOpen());
    QVERIFY(!rs->isOpen());
    QVERIFY(!Workspace::isOpen(path));
    QVERIFY_JET_ERROR(a->execute("delete from t"), 3420);
}

void TestDatabase::preparedStatement()
{
    auto db = Database::open(makeDb("s.mdb", 0));
    Statement insert(*db, "insert into t (ad) values (?)");
    for (int i = 0; i < 50; ++i) QCOMPARE(insert.execute({QString("ad %1").arg(i)}), 1);
    Statement rename(*db, "update t set ad = ? & '!' where ad like ?");
    QCOMPARE(rename.execute({"x", "AD 1*"}), 11);   // ad 1, ad 10 … ad 19
    QVERIFY_JET_ERROR(rename.execute({"y", "[ad"}), 93);
    QCOMPARE(rename.execute({"z", "ad 2"}), 1);   // usable again after a failure
    // Row by row, and again from the start with other values.
    Statement read(*db, "select ad, null from t where ad like ? order by ad");
    for (const auto& [like, first, count] : {std::tuple("ad 3", "ad 3", 1), std::tuple("*!", "x!", 12)}) {
        read.query({like});
        QStringList rows;
        while (read.next()) {
            rows << read.value(0).toString();
            QVERIFY(read.value(1).isNull());
        }
        QCOMPARE(rows.size(), count);
        QCOMPARE(rows.first(), QString(first));
    }
}

// Values bound one by one keep their types; an empty or null text is an empty text, as a list binds
// it; a place the statement does not have is refused.
void TestDatabase::typedBinds()
{
    auto db = Database::open(makeDb("b.mdb", 0));
    db->execute("create table v (n integer, x double, s varchar(20))");
    Statement insert(*db, "insert into v (n, x, s) values (?, ?, ?)");
    const QString uzun = QStringLiteral("Öğrenci İşçi");
    for (const QString& metin : {uzun, QString(), QStringLiteral("")}) {
        insert.bind(1, qint64(7));
        insert.bind(2, 2.5);
        insert.bind(3, QStringView(uzun).left(metin.isNull() ? 0 : metin.size()));
        QCOMPARE(insert.run(), 1);
    }
    QVERIFY_THROWS_EXCEPTION(PlatformError, insert.bind(4, 1));
    QVERIFY_THROWS_EXCEPTION(PlatformError, insert.bind(0, QStringLiteral("x")));
    auto rs = db->openRecordset("select typeof(n), typeof(x), typeof(s), s from v order by rowid", RsType::Snapshot);
    QStringList satirlar;
    for (; !rs->eof(); rs->moveNext())
        satirlar << QStringLiteral("%1 %2 %3 [%4]").arg(rs->value(0).toString(), rs->value(1).toString(),
                                                       rs->value(2).toString(), rs->value(3).toString());
    QCOMPARE(satirlar, (QStringList{"integer real text [Öğrenci İşçi]", "integer real text []", "integer real text []"}));
}

// Statements of one SQL made one after the other (a store repeated a sheet at a time) each start
// afresh: a value bound and left unrun reaches no later one. One that outlives its connection, or
// its Database object, goes without harm.
void TestDatabase::statementsOfOneSqlInTurn()
{
    const QString path = makeDb("k.mdb", 0);
    auto db = Database::open(path);
    db->execute("create table v (n integer, s varchar(20))");
    const QString ekle = QStringLiteral("insert into v (n, s) values (?, ?)");
    {
        Statement yarim(*db, ekle);
        yarim.bind(1, qint64(1));
        yarim.bind(2, QStringLiteral("bağlanıp kalan"));
    }
    {
        Statement st(*db, ekle);
        st.bind(1, qint64(2));
        QCOMPARE(st.run(), 1);
    }
    auto rs = db->openRecordset("select n, typeof(s) from v", RsType::Snapshot);
    QCOMPARE(QStringLiteral("%1 %2").arg(rs->value(0).toString(), rs->value(1).toString()), QStringLiteral("2 null"));
    rs.reset();

    auto kalan = std::make_unique<Statement>(*db, ekle);
    db->close();
    kalan.reset();
    db = Database::open(path);
    kalan = std::make_unique<Statement>(*db, ekle);
    db.reset();
    kalan.reset();
}

void TestDatabase::compactionKeepsOneBackup()
{
    const QString folder = m_dir->filePath("Data/2012/5");
    QDir().mkpath(folder);
    const QString path = folder + "/sinav.mdb";
    {
        auto db = Database::create(path);
        db->execute("create table t (ad varchar(20) collate TRNOCASE)");
        for (int i = 0; i < 200; ++i) db->execute("insert into t values (?)", {QString(20, 'a')});
        db->execute("delete from t where rowid > 10");
    }
    const qint64 before = QFileInfo(path).size();
    QVERIFY(compactWithBackup(path));
    QCOMPARE(QFileInfo(path + "x").size(), before);

    {
        auto db = Database::open(path);
        QCOMPARE(db->openRecordset("select count(*) from t", {})->value(0).toInt(), 10);
        db->execute("insert into t values ('yeni')");
    }
    QVERIFY(compactWithBackup(path));
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"sinav.mdb", "sinav.mdbx"}));
    // The backup holds the state before the second compaction.
    auto backup = Database::open(path + "x", {false, true});
    QCOMPARE(backup->openRecordset("select count(*) from t", {})->value(0).toInt(), 11);
    backup->close();
    QCOMPARE(Database::open(path)->openRecordset("select count(*) from t", {})->value(0).toInt(), 11);

    QVERIFY(!compactWithBackup(m_dir->filePath("Data/2012/6/sinav.mdb")));   // no database: nothing to do
}

void TestDatabase::compactionNeverDeletesTheOnlyGoodCopy_data()
{
    QTest::addColumn<QString>("database");   // what lies at the database's own place
    QTest::newRow("missing") << "";
    QTest::newRow("a file without tables") << "empty";
    QTest::newRow("an empty file") << "zero";
}

// What an earlier compaction cut short left: the data only in the backup. The next compaction
// (and the settling at start) puts the backup back first instead of deleting it.
void TestDatabase::compactionNeverDeletesTheOnlyGoodCopy()
{
    QFETCH(QString, database);
    const QString folder = m_dir->filePath("Data/2012/7");
    QDir().mkpath(folder);
    const QString path = folder + "/SINAV.MDB";
    {
        auto db = Database::create(path + "x");
        db->execute("create table t (ad varchar(20))");
        db->execute("insert into t values ('veri')");
    }
    if (database == "empty")
        Database::create(path)->close();
    else if (database == "zero")
        QFile(path).open(QIODevice::WriteOnly);
    QVERIFY(compactWithBackup(path));
    QCOMPARE(Database::open(path)->openRecordset("select ad from t", {})->value(0).toString(), QString("veri"));
    QCOMPARE(Database::open(path + "x", {false, true})->openRecordset("select ad from t", {})->value(0).toString(),
             QString("veri"));
}

void TestDatabase::compactionRefusesOpenOrBrokenFile()
{
    const QString path = makeDb("sinav.mdb", 3);
    {
        auto open = Database::open(path);
        QVERIFY_JET_ERROR(compactWithBackup(path), 75);
        QVERIFY_JET_ERROR(compact(path, m_dir->filePath("kopya.mdb")), 75);
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + "x"));

    // A connection from outside this program's workspace (another process) holds it too.
    sqlite3* outside = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &outside), SQLITE_OK);
    QCOMPARE(sqlite3_exec(outside, "select * from t", nullptr, nullptr, nullptr), SQLITE_OK);
    QVERIFY_JET_ERROR(compactWithBackup(path), 75);
    sqlite3_close(outside);
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + "x"));

    const QString broken = m_dir->filePath("bozuk.mdb");
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    QVERIFY_JET_ERROR(compactWithBackup(broken), 3049);
    QCOMPARE(QFileInfo(broken).size(), 8192);
    QVERIFY(!QFile::exists(broken + "x"));

    compact(path, m_dir->filePath("kopya.mdb"));
    QVERIFY_JET_ERROR(compact(path, m_dir->filePath("kopya.mdb")), 3204);
    QCOMPARE(Database::open(m_dir->filePath("kopya.mdb"))->openRecordset("t", RsType::Snapshot)->recordCount(), 3);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
