#include "core/SystemInfo.h"

#include <QtTest>

class TstSystemInfo : public QObject {
    Q_OBJECT
private slots:
    void regionalFormats();
    void systemFolder();
    void versionCaption_data();
    void versionCaption();
};

void TstSystemInfo::regionalFormats()
{
    BolgeselAyarlariDuzenle();
    QCOMPARE(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1.234,5"));
    QCOMPARE(QLocale().toDouble(QStringLiteral("12,5")), 12.5);
    QCOMPARE(QString::asprintf("%.1f", 2.5), QStringLiteral("2.5"));
}

void TstSystemInfo::systemFolder()
{
    QTemporaryDir dir;
    qputenv("SINAV_VERI_YOLU", dir.path().toLocal8Bit());
    const QString folder = SistemDiziniBul();
    qunsetenv("SINAV_VERI_YOLU");
    QVERIFY(folder.startsWith(dir.path()));
    QVERIFY(!folder.endsWith(QLatin1Char('/')));
    QVERIFY(QFileInfo(folder).isDir());
}

void TstSystemInfo::versionCaption_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QVariant>("suffix"); // invalid: no suffix given
    QTest::addColumn<QString>("result");
    QTest::newRow("prefix") << "2.5.13" << "Kullanıcılar" << QVariant() << "(2.5.13) Kullanıcılar";
    QTest::newRow("prefix and suffix") << "2.5.13" << "Kullanıcılar" << QVariant(" - admin") << "(2.5.13) Kullanıcılar - admin";
    QTest::newRow("empty suffix") << "2.5.13" << "K" << QVariant("") << "(2.5.13) K";
    QTest::newRow("already there") << "2.5.13" << "(1.0.0) K" << QVariant(" x") << "(1.0.0) K";
    QTest::newRow("plain numbers") << "3.04" << "K" << QVariant() << "(3.4.0) K";
}

void TstSystemInfo::versionCaption()
{
    QFETCH(QString, version);
    QFETCH(QString, caption);
    QFETCH(QVariant, suffix);
    QFETCH(QString, result);
    QCoreApplication::setApplicationVersion(version);
    QObject window;
    window.setProperty("windowTitle", caption);
    FormBasliginaVersiyonEkle(&window, suffix.isValid() ? std::optional<QString>(suffix.toString()) : std::nullopt);
    QCOMPARE(window.property("windowTitle").toString(), result);
}

QTEST_GUILESS_MAIN(TstSystemInfo)
#include "tst_systeminfo.moc"
