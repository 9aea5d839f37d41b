#include "core/FileHelpers.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/shell/ProcessExit.h"

#include <QtTest>

namespace {

void write(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
}

} // namespace

class TestFileHelpers : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;

    QString at(const QString& relative) const { return m_root.path() + '/' + relative; }

private slots:
    // A box or dialog that no test expected fails the test even where it does not verify.
    void init() { QTest::failOnWarning(QRegularExpression("^scripted ")); }

    void initTestCase()
    {
        qputenv("SINAV_VERI_YOLU", m_root.path().toUtf8());
        write(at("Data/2024/SINAV.MDB"));
        write(at("Data/2024/ReadOnly.ini"));
        makeReadOnly(at("Data/2024/ReadOnly.ini"));
        write(at("Data/.gizli"));
        QDir().mkpath(at("Data/Bos"));
    }

    void dosyaVarMi_data()
    {
        QTest::addColumn<QString>("path"); // under the root
        QTest::addColumn<bool>("file");    // without the folder argument
        QTest::addColumn<bool>("any");     // with it

        QTest::newRow("file") << "Data/2024/SINAV.MDB" << true << true;
        QTest::newRow("other case, backslashes") << "data\\2024\\sinav.mdb" << true << true;
        QTest::newRow("read-only file") << "Data/2024/ReadOnly.ini" << true << true;
        QTest::newRow("folder") << "Data/Bos" << false << true;
        QTest::newRow("folder, trailing backslash") << "DATA\\BOS\\" << false << true;
        QTest::newRow("missing") << "Data/2024/yok.mdb" << false << false;
        QTest::newRow("under missing folder") << "Yok/2024/SINAV.MDB" << false << false;
        QTest::newRow("wildcard matching a file") << "Data/2024/*.MDB" << false << true;
        QTest::newRow("wildcard matching a folder") << "Data/B?s" << false << true;
        QTest::newRow("wildcard matching nothing") << "Data/2024/*.xls" << false << false;
        QTest::newRow("hidden file") << "Data/.gizli" << false << false;
        QTest::newRow("hidden file by wildcard") << "Data/.giz*" << false << false;
    }

    void dosyaVarMi()
    {
        QFETCH(QString, path);
        QTEST(DosyaVarMi(at(path)), "file");
        QTEST(DosyaVarMi(at(path), true), "any");
        QTEST(DosyaVarMi(at(path), false), "any"); // the argument's value does not count
    }

    void dosyaVarMiOfEmptyPath()
    {
        QVERIFY(!DosyaVarMi(""));
        QVERIFY(!DosyaVarMi("  ", true));
    }

    void dosyaSil_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("spelling"); // how the caller names "Sil/Dosya.TXT"
        QTest::newRow("plain") << false << "Sil/Dosya.TXT";
        QTest::newRow("read-only") << true << "Sil/Dosya.TXT";
        QTest::newRow("other case, backslash") << false << "SIL\\dosya.txt";
    }

    void dosyaSil()
    {
        QFETCH(bool, readOnly);
        QFETCH(QString, spelling);
        write(at("Sil/Dosya.TXT"));
        if (readOnly)
            makeReadOnly(at("Sil/Dosya.TXT"));
        QVERIFY(DosyaSil(at(spelling)));
        QVERIFY(!QFile::exists(at("Sil/Dosya.TXT")));
        QVERIFY(DosyaSil(at(spelling))); // already gone: nothing happens
    }

    void kisaYolAdiAl()
    {
        QCOMPARE(KisaYolAdiAl(at("DATA\\2024\\sinav.mdb")), at("Data/2024/SINAV.MDB"));
        QCOMPARE(KisaYolAdiAl(at("Data/yok.mdb")), QString());
    }

    void klasorOlustur()
    {
        const QString before = QDir::currentPath();
        QVERIFY(KlasorOlustur(at("data\\Yeni\\Iki\\Uc")));
        QVERIFY(QFileInfo(at("Data/Yeni/Iki/Uc")).isDir());
        QVERIFY(!QFileInfo::exists(at("data"))); // the existing folder was used, not a twin
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(!KlasorOlustur(at("Data/2024/SINAV.MDB/alt"))); // cannot be made: said so
        QVERIFY(!QFileInfo::exists(at("Data/2024/SINAV.MDB/alt")));
    }

    void klasorIcerikSil()
    {
        write(at("Bosalt/a.txt"));
        write(at("Bosalt/Alt/b.txt"));
        write(at("Bosalt/Alt/Derin/.c"));
        makeReadOnly(at("Bosalt/a.txt"));
        makeReadOnly(at("Bosalt/Alt/b.txt"));
        write(at("Disarida/korunan.txt"));
        QVERIFY(QFile::link(at("Disarida"), at("Bosalt/baglanti")));

        QVERIFY(KlasorIcerikSil(at("BOSALT")));
        QVERIFY(QFileInfo(at("Bosalt")).isDir());
        QCOMPARE(QDir(at("Bosalt")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(QFile::exists(at("Disarida/korunan.txt"))); // a link's target is left alone

        QVERIFY(KlasorIcerikSil(at("Yok"))); // a missing folder: nothing happens
        QVERIFY(!QFileInfo::exists(at("Yok")));
    }

    void copySubDirectory()
    {
        ScriptedMessageBoxService noBoxes;
        TestProcessExit exit;
        write(at("Kaynak/a.mdb"), "yeni");
        write(at("Kaynak/Alt/b.mdb"), "b");
        write(at("Hedef2/a.mdb"), "eski");
        makeReadOnly(at("Hedef2/a.mdb"));
        write(at("Hedef2/c.mdb"), "c");

        CopySubDirectory(at("Kaynak"), at("Hedef1/Derin")); // a target that does not exist
        QCOMPARE(read(at("Hedef1/Derin/a.mdb")), QByteArray("yeni"));
        QCOMPARE(read(at("Hedef1/Derin/Alt/b.mdb")), QByteArray("b"));

        CopySubDirectory(at("kaynak"), at("HEDEF2")); // replaces, keeps the others
        QCOMPARE(read(at("Hedef2/a.mdb")), QByteArray("yeni"));
        QCOMPARE(read(at("Hedef2/Alt/b.mdb")), QByteArray("b"));
        QCOMPARE(read(at("Hedef2/c.mdb")), QByteArray("c"));

        CopySubDirectory(at("Kaynak"), at("Kaynak/Alt/Kopya")); // a target inside the source
        QCOMPARE(read(at("Kaynak/Alt/Kopya/a.mdb")), QByteArray("yeni"));
        QVERIFY(!QFileInfo::exists(at("Kaynak/Alt/Kopya/Alt/Kopya")));

        CopySubDirectory(at("Yok"), at("Hedef3")); // a missing source: nothing happens
        QVERIFY(!QFileInfo::exists(at("Hedef3")));
    }

    // A copy that cannot be written is told in words, naming the file; the copy of the program's
    // files has no way on without it, so the program then ends.
    void copySubDirectoryFailureEndsProgram()
    {
        write(at("Kaynak4/a.mdb"));
        QDir().mkpath(at("Hedef4/a.mdb")); // a folder where the file must go
        ScriptedMessageBoxService boxes;
        TestProcessExit exit;
        boxes.expect({.textContains = "\"a.mdb\" veritabanı okunamadı ya da yazılamadı", .title = "Dikkat"});
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, CopySubDirectory(at("Kaynak4"), at("Hedef4")));
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }

    void vIniKontrol()
    {
        QCOMPARE(VIniKontrol("&H0000FF", "&HFF0000"), QStringLiteral("&H0000FF"));
        write(at("V.INI"), ""); // empty, and spelt in capitals
        QCOMPARE(VIniKontrol("&H0000FF", "&HFF0000"), QStringLiteral("&HFF0000"));
        QFile::remove(at("V.INI"));
    }
};

QTEST_MAIN(TestFileHelpers)
#include "tst_FileHelpers.moc"
