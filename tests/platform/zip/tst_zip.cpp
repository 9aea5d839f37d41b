#include "platform/error/PlatformError.h"
#include "platform/zip/ZipReader.h"
#include "platform/zip/ZipWriter.h"

#include "support/DoluDisk.h"

#include <QRandomGenerator>
#include <QtTest>

#include <zip.h>

#include <cerrno>

class TstZip : public QObject {
    Q_OBJECT
private slots:
    void init();
    void folderWithSubFoldersRoundTrips();
    void failedWriteKeepsEarlierArchive();
    void unsafeNames_data();
    void unsafeNames();
    void unsafeEntryExtractsNothing();
    void corruptArchiveThrows();
    void partsJoinInOrder();
    void entryLargerThanDeclaredStops();
    void fullDiskIsToldAsFull_data();
    void fullDiskIsToldAsFull();
    void failuresAreToldInTurkish_data();
    void failuresAreToldInTurkish();

private:
    QString write(const QString& rel, const QByteArray& data);
    QByteArray read(const QString& path);
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

QString TstZip::write(const QString& rel, const QByteArray& data)
{
    const QString p = m_root + QLatin1Char('/') + rel;
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("fixture");
    return p;
}

QByteArray TstZip::read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void TstZip::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_root = m_dir->path();
}

void TstZip::folderWithSubFoldersRoundTrips()
{
    write("src/STARTUP.MDB", QByteArray(5000, 'a'));
    write("src/3/SINAV.MDB", QByteArray("exam three"));
    write("src/3/notes.txt", "not packed");
    write("src/12/sinav.mdb", QByteArray("lower case name"));

    const QList<ZipEntry> entries = ZipWriter::folderEntries(m_root + "/src", "*.MDB");
    QStringList names;
    for (const ZipEntry& e : entries)
        names << e.name;
    QCOMPARE(names, (QStringList{"12/sinav.mdb", "3/SINAV.MDB", "STARTUP.MDB"}));

    QList<int> seen;
    const QString archive = m_root + "/out/F1200803.ZIP";
    QDir().mkpath(m_root + "/out");
    ZipWriter::write(archive, entries, 9, [&](int p) { seen << p; });
    QVERIFY(!seen.isEmpty());
    QCOMPARE(seen.last(), 100);
    QVERIFY(std::is_sorted(seen.begin(), seen.end()));
    QVERIFY(QFileInfo(archive).size() < 5000); // compressed
    QCOMPARE(QDir(m_root + "/out").entryList(QDir::Files), QStringList{"F1200803.ZIP"});

    QCOMPARE(ZipReader::entries(archive), names);
    ZipReader::extractAll(archive, m_root + "/back");
    QCOMPARE(read(m_root + "/back/STARTUP.MDB"), QByteArray(5000, 'a'));
    QCOMPARE(read(m_root + "/back/3/SINAV.MDB"), QByteArray("exam three"));
    QCOMPARE(read(m_root + "/back/12/sinav.mdb"), QByteArray("lower case name"));
}

void TstZip::failedWriteKeepsEarlierArchive()
{
    const QString archive = write("A.ZIP", "earlier");
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipWriter::write(archive, {{"x.MDB", m_root + "/missing"}}));
    QCOMPARE(read(archive), QByteArray("earlier"));
    try {
        ZipWriter::write(m_root + "/no/such/folder/A.ZIP", {});
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 76);
    }
}

void TstZip::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "STARTUP.MDB" << true;
    QTest::newRow("sub") << "3/SINAV.MDB" << true;
    QTest::newRow("dots in name") << "a..b/x" << true;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash root") << "\\x" << false;
    QTest::newRow("drive") << "C:/x" << false;
    QTest::newRow("parent") << "../x" << false;
    QTest::newRow("inner parent") << "3/../../x" << false;
    QTest::newRow("backslash parent") << "3\\..\\..\\x" << false;
}

void TstZip::unsafeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(ZipReader::isSafeName(name), safe);
}

void TstZip::unsafeEntryExtractsNothing()
{
    const QString f = write("f", "x");
    const QString archive = m_root + "/bad.zip";
    ZipWriter::write(archive, {{"ok.MDB", f}, {"../escaped.MDB", f}});
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipReader::extractAll(archive, m_root + "/t"));
    QVERIFY(!QFileInfo::exists(m_root + "/t/ok.MDB"));
    QVERIFY(!QFileInfo::exists(m_root + "/escaped.MDB"));
}

void TstZip::corruptArchiveThrows()
{
    const QString archive = write("bad.zip", "PK\3\4 this is not an archive");
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipReader::entries(archive));
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipReader::extractAll(archive, m_root + "/t"));
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipReader::entries(m_root + "/missing.zip"));
}

void TstZip::partsJoinInOrder()
{
    QByteArray big;
    for (int i = 0; i < 3000; ++i)
        big += QByteArray::number(i * 7919 % 1000);
    const QString archive = m_root + "/whole.zip";
    ZipWriter::write(archive, {{"3/SINAV.MDB", write("s", big)}});
    const QByteArray bytes = read(archive);
    const int third = static_cast<int>(bytes.size() / 3);
    const QStringList parts{write("p/X.ZIP.1", bytes.left(third)),
                            write("p/X.ZIP.2", bytes.mid(third, third)),
                            write("p/X.ZIP.3", bytes.mid(2 * third))};
    ZipReader::joinParts(parts, m_root + "/TEMP.ZIP");
    QCOMPARE(read(m_root + "/TEMP.ZIP"), bytes);
    ZipReader::extractAll(m_root + "/TEMP.ZIP", m_root + "/t");
    QCOMPARE(read(m_root + "/t/3/SINAV.MDB"), big);
}

// An entry whose header declares less than it unpacks to (a damaged or forged archive) writes no
// more than it declares: the extraction stops there and leaves no file of it.
void TstZip::entryLargerThanDeclaredStops()
{
    const QString archive = m_root + "/forged.zip";
    ZipWriter::write(archive, {{"3/SINAV.MDB", write("s", QByteArray(4 << 20, '\0'))}});
    QByteArray bytes = read(archive);
    const auto declare = [&bytes](qsizetype at) {
        QCOMPARE(qFromLittleEndian<quint32>(bytes.constData() + at), quint32(4 << 20));
        qToLittleEndian<quint32>(1000, bytes.data() + at);
    };
    declare(22);                                          // the entry's own header
    declare(bytes.indexOf(QByteArray("PK\1\2", 4)) + 24);  // the central directory
    QFile f(archive);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    QCOMPARE(ZipReader::declaredSizes(archive), (QList<QPair<QString, quint64>>{{"3/SINAV.MDB", 1000}}));
    QVERIFY_THROWS_EXCEPTION(PlatformError, ZipReader::extractAll(archive, m_root + "/t"));
    QCOMPARE(QDir(m_root + "/t/3").entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstZip::fullDiskIsToldAsFull_data()
{
    QTest::addColumn<bool>("join");
    QTest::newRow("unpacking an entry") << false;
    QTest::newRow("joining the parts of a set") << true;
}

// 70,000 bytes onto a disk with 65,536 free: the last bytes wait in the write buffer until the
// commit, and the disk takes part of them without a word unless they are sent on their own. The
// full disk is told as such, no file of that name is left, and once there is room the same step
// writes the file whole.
void TstZip::fullDiskIsToldAsFull()
{
    QFETCH(bool, join);
    DoluDisk disk(1 << 20);
    if (!disk.bagli())
        QSKIP("no right to mount a small disk here");
    QByteArray data(70000, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    const QString archive = m_root + "/whole.zip";
    ZipWriter::write(archive, {{"1/SINAV.MDB", write("s", data)}}, 0);
    const QByteArray bytes = read(archive);
    const QStringList parts{write("p/X.ZIP.1", bytes.left(40000)), write("p/X.ZIP.2", bytes.mid(40000))};
    const QString target = join ? disk.yol("TEMP.ZIP") : disk.yol("t/1/SINAV.MDB");
    const auto step = [&] {
        if (join)
            ZipReader::joinParts(parts, target);
        else
            ZipReader::extractAll(archive, disk.yol("t"));
    };
    QVERIFY(QDir().mkpath(disk.yol("t/1")));
    QVERIFY(disk.doldur(65536));
    try {
        step();
        QFAIL("written without an error");
    } catch (const ZipError& e) {
        QCOMPARE(e.kind(), ZipError::Kind::CannotWrite);
        QCOMPARE(e.systemError(), ENOSPC);
        QCOMPARE(e.description(), "'" + QDir::toNativeSeparators(target) + "' yazılamadı: diskte yer kalmadı.");
    }
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^(?!\\.dolgu$)")),
             QStringList());
    QVERIFY(QFile::remove(disk.yol(".dolgu")));
    step();
    QCOMPARE(read(target), join ? bytes : data);
}

void TstZip::failuresAreToldInTurkish_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("told"); // %a the archive
    QTest::newRow("CRC mismatch") << "crc" << "Arşivdeki '1/SINAV.MDB' girdisi açılamadı: bilgisi denetim toplamını (CRC) tutmuyor.";
    QTest::newRow("compressed data damaged")
        << "deflate" << "Arşivdeki '1/SINAV.MDB' girdisi açılamadı: sıkıştırılmış bilgisi bozuk.";
    QTest::newRow("entry with a password")
        << "password" << "Arşivdeki '1/SINAV.MDB' girdisi açılamadı: parolayla şifrelenmiş; parolası verilmeden açılamaz.";
    QTest::newRow("not an archive")
        << "cut" << "'%a' arşivi okunamadı: zip arşivi değil, eksik ya da bozuk (yarıda kesilmiş olabilir).";
    QTest::newRow("unsafe name") << "name" << "Arşivdeki '../x' girdisi açılacağı klasörün dışını gösteren bir ad taşıyor.";
}

void TstZip::failuresAreToldInTurkish()
{
    QFETCH(QString, damage);
    QFETCH(QString, told);
    QByteArray data(5000, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    const QString archive = m_root + "/a.zip";
    const QString source = write("s", damage == "deflate" ? QByteArray(5000, 'a') : data);
    if (damage == "password" || damage == "name") {
        int err = 0;
        zip_t* za = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        QVERIFY(za);
        zip_source_t* src = zip_source_file(za, QFile::encodeName(source).constData(), 0, -1);
        const zip_int64_t i = zip_file_add(za, damage == "name" ? "../x" : "1/SINAV.MDB", src, 0);
        QVERIFY(i >= 0);
        if (damage == "password" && zip_file_set_encryption(za, zip_uint64_t(i), ZIP_EM_AES_256, "parola") != 0)
            QSKIP("this libzip cannot encrypt");
        QCOMPARE(zip_close(za), 0);
    } else {
        ZipWriter::write(archive, {{"1/SINAV.MDB", source}}, damage == "crc" ? 0 : 9);
        QByteArray bytes = read(archive);
        const qsizetype data = bytes.indexOf("1/SINAV.MDB") + 11; // the entry's data follows its name
        if (damage == "cut")
            bytes = bytes.left(bytes.size() / 2);
        else if (damage == "deflate")
            bytes[data] = char(0xFF); // a block of a kind deflate does not have
        else
            bytes[data + 100] = char(bytes[data + 100] ^ 0x55);
        QFile f(archive);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    try {
        ZipReader::extractAll(archive, m_root + "/t");
        QFAIL("extracted without an error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.description(), QString(told).replace("%a", QDir::toNativeSeparators(archive)));
    }
    QVERIFY(!QFileInfo::exists(m_root + "/t/1/SINAV.MDB"));
}

QTEST_GUILESS_MAIN(TstZip)
#include "tst_zip.moc"
