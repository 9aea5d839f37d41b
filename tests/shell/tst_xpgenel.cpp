#include "shell/XpGenel.h"

#include "platform/db/Database.h"
#include "platform/db/Workspace.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/ProcessExit.h"
#include "platform/shell/RecordingShell.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A desktop whose opening raises an error, as a call that cannot be made at all does.
class FailingShell : public RecordingShell {
public:
    int openAddress(const QString&) override { throw PlatformError(53, QStringLiteral("File not found")); }
};

} // namespace

class TestXpGenel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("SINAV DEĞERLENDİRME"));
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void advice_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("beeps");
        // The product name in Turkish proper case: "SINAV" becomes "Sınav".
        const QString product = QStringLiteral("Sınav Değerlendirme");
        QTest::newRow("52") << 52 << QString()
                            << "Dataların Yükleneceği Dizin Bulunamadı\rLütfen Dizinin Doğruluğunu Kontrol Ediniz." << product << 20;
        QTest::newRow("76 shares its row") << 76 << QString()
            << "Tanımlanmış Bulunan Data Yolu Hatalı\rLütfen Dataların Saklanacağı Dizini Yeniden Belirtiniz." << product << 20;
        QTest::newRow("7 keeps its two blanks") << 7 << QString()
            << "Bilgisayarınızın  Belleği Doldu\rLütfen Windows'un Arka Planda Çalışan Dosyalarını Kapatın Ve Yeniden Deneyin"
            << product << 20;
        QTest::newRow("340") << 340 << QString() << "Programda İçsel Bir Hata Oluştu" << "Klasik" << 20;
        const QString locked = QString(61, QLatin1Char('x')) + QStringLiteral("ahmet               sonra");
        QTest::newRow("3260 names the user") << 3260 << locked
            << "Şu Anda Bu Kaydı  ahmet                  isimli Kullanıcı Kullanıyor\r\rLütfen Bu Bölümden Çıkmasını Sağlayınız\r"
            << "Genel Sistem Hatası" << 100;
        QTest::newRow("3260 short description") << 3260 << QStringLiteral("kısa")
            << "Şu Anda Bu Kaydı     isimli Kullanıcı Kullanıyor\r\rLütfen Bu Bölümden Çıkmasını Sağlayınız\r"
            << "Genel Sistem Hatası" << 100;
        QTest::newRow("3024") << 3024 << QString()
            << "Bu Modul ile İlgili Dosya Bulunamadı Lütfen Sistem Yetkilisine Danışınız." << QString() << 20;
        QTest::newRow("unknown") << 5 << QStringLiteral("Invalid procedure call")
            << "Programda Hata Oluştu\rHata Kodu: 5\rHata Satırı 120\rHata Açıklaması: Invalid procedure call" << QString() << 50;
    }
    void advice()
    {
        QFETCH(int, number);
        QFETCH(QString, description);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(int, beeps);
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = text, .title = title, .buttons = Buttons::Ok});
        HataAciklamasiGoster(number, 120, description);
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
        QCOMPARE(boxes.boxes().constFirst().text, text);
        QCOMPARE(boxes.beeps(), QList<int>{beeps});
        QCOMPARE(HataSatiri().toInt(), 120);
    }

    void noErrorShowsNothing()
    {
        ScriptedMessageBoxService boxes;
        boxes.expect({});
        HataAciklamasiGoster(91, 7, QString());
        HataAciklamasiGoster(0, 99, QStringLiteral("yok"));
        QCOMPARE(boxes.boxes().size(), 1);
        QCOMPARE(boxes.beeps().size(), 1);
        QCOMPARE(HataSatiri().toInt(), 7);
    }

    void workingFolderErrorEndsTheProgram()
    {
        ScriptedMessageBoxService boxes;
        TestProcessExit exit;
        boxes.expect({.textContains = QStringLiteral("Hata Kodu      : 3044\r\rHata Açıklaması: yazılamadı")});
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, HataAciklamasiGoster(3044, 0, QStringLiteral("yazılamadı")));
        QCOMPARE(boxes.beeps(), QList<int>{200});
    }

    void missingModuleFileClosesTheDatabases()
    {
        QTemporaryDir root;
        auto database = db::Database::create(root.filePath(QStringLiteral("a.mdb")));
        QCOMPARE(db::Workspace::openCount(), 1);
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = QStringLiteral("Bu Modul ile İlgili Dosya Bulunamadı")});
        HataAciklamasiGoster(3024, 0, QString());
        QCOMPARE(db::Workspace::openCount(), 0);
        QVERIFY(!database->isOpen());
    }

    void openAddress()
    {
        RecordingShell shell;
        AdresAc(QStringLiteral("https://ornek.example/sonuc"));
        QCOMPARE(shell.calls(), QStringList{QStringLiteral("openAddress https://ornek.example/sonuc")});
    }

    void openAddressFailureIsAdvised()
    {
        FailingShell shell;
        ScriptedMessageBoxService boxes;
        boxes.expect({.textContains = QStringLiteral("Belirtilen Dizinde Dosya Bulunamadı")});
        AdresAc(QStringLiteral("/yok/SbsHelp.htm"));
        QVERIFY2(boxes.verifyDone(), qPrintable(boxes.report()));
    }
};

QTEST_MAIN(TestXpGenel)
#include "tst_xpgenel.moc"
