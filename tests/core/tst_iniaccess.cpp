#include "core/IniAccess.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/ini/IniFile.h"
#include "platform/shell/ProcessExit.h"

#include <QtTest>

namespace {

const QByteArray kFixture = "[Kurum]\r\nAKTIF=2024:3\r\nBos=\r\nF1=Failed\r\nF2=Failed here\r\nF3=failed\r\n"
                            "Uzun=" + QByteArray(300, 'u') + "\r\n";

} // namespace

class TstIniAccess : public QObject {
    Q_OBJECT
private slots:
    void iniOkuYaz_data();
    void iniOkuYaz();
    void valueWithoutTextEndsProgram();
    void aRefusedFileIsToldWhenReadAndNamedWhenWritten_data();
    void aRefusedFileIsToldWhenReadAndNamedWhenWritten();
};

void TstIniAccess::iniOkuYaz_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QVariant>("stored"); // what the key holds afterwards; invalid: file untouched

    const QVariant untouched;
    QTest::newRow("get") << "GET" << "kurum.ini" << "kurum" << "aktif" << QVariant() << "2024:3" << untouched;
    QTest::newRow("get small letters") << "get" << "KURUM.INI" << "Kurum" << "AKTIF" << QVariant() << "2024:3" << untouched;
    QTest::newRow("missing key") << "GET" << "kurum.ini" << "Kurum" << "Yok" << QVariant() << "" << untouched;
    QTest::newRow("missing file") << "GET" << "none.ini" << "Kurum" << "AKTIF" << QVariant() << "" << untouched;
    QTest::newRow("empty value") << "GET" << "kurum.ini" << "Kurum" << "Bos" << QVariant() << "" << untouched;
    QTest::newRow("value Failed") << "GET" << "kurum.ini" << "Kurum" << "F1" << QVariant() << "" << untouched;
    QTest::newRow("value beginning Failed") << "GET" << "kurum.ini" << "Kurum" << "F2" << QVariant() << "" << untouched;
    QTest::newRow("value failed") << "GET" << "kurum.ini" << "Kurum" << "F3" << QVariant() << "failed" << untouched;
    QTest::newRow("300 characters") << "GET" << "kurum.ini" << "Kurum" << "Uzun" << QVariant() << QString(254, 'u') << untouched;
    QTest::newRow("empty mode") << "" << "kurum.ini" << "" << "" << QVariant(1) << "Mode Hatası" << untouched;
    QTest::newRow("empty section first") << "WRITE" << "kurum.ini" << "" << "" << QVariant() << "Secname Hatası" << untouched;
    QTest::newRow("empty key") << "GET" << "kurum.ini" << "Kurum" << "" << QVariant() << "Keyname Hatası" << untouched;
    QTest::newRow("other mode") << "PUT" << "kurum.ini" << "Kurum" << "AKTIF" << QVariant(5) << "" << untouched;
    QTest::newRow("write empty") << "WRITE" << "kurum.ini" << "Kurum" << "AKTIF" << QVariant(QString()) << "ERROR KeyValue" << untouched;
    QTest::newRow("write Null") << "write" << "kurum.ini" << "Kurum" << "AKTIF" << QVariant() << "ERROR KeyValue" << untouched;
    QTest::newRow("write zero") << "WRITE" << "kurum.ini" << "Kurum" << "AKTIF" << QVariant(0) << "" << QVariant("0");
    QTest::newRow("write decimal comma") << "Write" << "KURUM.ini" << "yeni" << "oran" << QVariant(12.5) << "" << QVariant("12,5");
    QTest::newRow("write turkish") << "WRITE" << "kurum.ini" << "Kurum" << "Ad" << QVariant(QString::fromUtf8("Şükrü Çağ"))
                                   << "" << QVariant(QString::fromUtf8("Şükrü Çağ"));
    QTest::newRow("write new file") << "WRITE" << "snvtar.ini" << "2024" << "3" << QVariant("05.03.2024") << ""
                                    << QVariant("05.03.2024");
    // A write the file did not take is told to the caller, never passed over as written.
    QTest::newRow("write into missing folder") << "WRITE" << "yok/x.ini" << "a" << "b" << QVariant("c") << "ERROR Write"
                                               << untouched;
}

void TstIniAccess::iniOkuYaz()
{
    QFETCH(QString, mode);
    QFETCH(QString, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    QFETCH(QString, result);
    QFETCH(QVariant, stored);

    QTemporaryDir dir;
    const QString fixture = dir.filePath(QStringLiteral("kurum.ini"));
    QFile f(fixture);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(kFixture);
    f.close();

    const QString path = dir.path() + QLatin1Char('\\') + file;
    QCOMPARE(IniOkuYaz(mode, path, section, key, value), result);
    if (stored.isValid()) {
        QCOMPARE(IniFile::read(path, section, key, QStringLiteral("<none>")), stored.toString());
    } else {
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), kFixture);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"kurum.ini"});
    }
}

void TstIniAccess::valueWithoutTextEndsProgram()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("\\kurum.ini");
    ScriptedMessageBoxService boxes;
    boxes.expect({.textContains = QStringLiteral("Type mismatch"), .title = QString(), .icon = Icon::None,
                  .buttons = Buttons::Ok});
    TestProcessExit exit;
    QVERIFY_THROWS_EXCEPTION(ProgramEnded,
                             (void)IniOkuYaz(QStringLiteral("WRITE"), path, QStringLiteral("Kurum"), QStringLiteral("Liste"),
                                       QVariant(QPoint(1, 2))));
    QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("kurum.ini"))));
}

// A settings file the decoder refuses (or too large to read): a read tells it once, naming the
// file and the cause, and gives the default; a write leaves the file as it is and its box names
// the same cause, never the disk's ("yazma izni yok", "salt okunur").
void TstIniAccess::aRefusedFileIsToldWhenReadAndNamedWhenWritten_data()
{
    QTest::addColumn<QByteArray>("bayt");
    QTest::addColumn<QString>("neden");
    const QString belge = QStringLiteral("[Kurum]\r\nAKTIF=2024:3\r\n");
    const QString isaret(QChar(QChar::ByteOrderMark));
    QTest::newRow("a NUL") << QByteArray("[Kurum]\r\nAK\0TIF=2024:3\r\n", 24) << "U+0000 (satır 2, sütun 3)";
    QTest::newRow("two marks") << (isaret + isaret + belge).toUtf8() << "ikinci bir bayt sırası işareti";
    QTest::newRow("UTF-32") << QByteArray(QStringEncoder("UTF-32LE").encode(isaret + belge)) << "\"UTF-32\"";
    QTest::newRow("UTF-16 without a mark") << QByteArray(QStringEncoder("UTF-16LE").encode(belge)) << "\"UTF-16LE\"";
    QTest::newRow("too large") << belge.toUtf8() + QByteArray(IniFile::kLargestFile, ';') << "bayt okunur";
}

void TstIniAccess::aRefusedFileIsToldWhenReadAndNamedWhenWritten()
{
    QFETCH(QByteArray, bayt);
    QFETCH(QString, neden);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("\\kurum.ini");
    {
        QFile f(dir.filePath(QStringLiteral("kurum.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bayt), bayt.size());
    }
    ScriptedMessageBoxService boxes;
    QStringList metinler;
    const auto kutu = [&](const QString& ic) {
        return ExpectedBox{.textContains = ic, .title = QStringLiteral("Dikkat"), .icon = Icon::Exclamation,
                           .whileShown = [&](const BoxRequest& r) { metinler << r.text; }};
    };
    boxes.expect(kutu(QStringLiteral("bu dosyadaki ayarlar yerine varsayılan değerler kullanılıyor")));
    // Two reads of the same file within one command: one box.
    QCOMPARE(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("Kurum"), QStringLiteral("AKTIF")), QString());
    QCOMPARE(IniOkuYaz(QStringLiteral("GET"), path, QStringLiteral("Kurum"), QStringLiteral("AKTIF")), QString());
    boxes.expect(kutu(QStringLiteral("okunamayan dosyanın üzerine yazılmadı. Kurum ayarı kaydedilmedi.")));
    QVERIFY(!IniYazYaDaSoyle(path, QStringLiteral("Kurum"), QStringLiteral("AKTIF"), QStringLiteral("2025:1"),
                             QStringLiteral("Kurum ayarı")));
    QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    QCOMPARE(metinler.size(), 2);
    for (const QString& m : metinler) {
        QVERIFY2(m.contains(QStringLiteral("kurum.ini")) && m.contains(neden), qPrintable(m));
        QVERIFY2(!m.contains(QStringLiteral("yazma izni")) && !m.contains(QStringLiteral("salt okunur")), qPrintable(m));
    }
    const QString mesaj = AyarDosyasiHatasiMesaji(AyarDosyasiHatasi(path), QStringLiteral("Sınav"));
    QVERIFY2(mesaj.contains(neden) && !mesaj.contains(QStringLiteral("salt okunur")), qPrintable(mesaj));
    QFile f(dir.filePath(QStringLiteral("kurum.ini")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bayt);
}

QTEST_APPLESS_MAIN(TstIniAccess)
#include "tst_iniaccess.moc"
