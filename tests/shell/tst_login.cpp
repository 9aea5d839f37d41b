#include "shell/Frm_Password.h"
#include "support/AyarYaz.h"
#include "shell/RightsTable.h"
#include "shell/UserRights.h"

#include "core/CoreTestRoot.h"
#include "core/IniAccess.h"
#include "core/StoredTextCoding.h"
#include "platform/shell/ProcessExit.h"
#include "support/Klavye.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

namespace {

// The main window as far as the login sees it: an owner with a disabled status bar.
struct MainWindowStandIn {
    QWidget window;
    QStatusBar* statusBar = new QStatusBar(&window);
    MainWindowStandIn()
    {
        statusBar->setObjectName(QStringLiteral("StatusBar1"));
        statusBar->setEnabled(false);
    }
};

template <typename T>
T* child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

void addYears(const QStringList& years)
{
    for (const QString& year : years)
        CoreTestRoot::sql(StartupDbYolu(), QStringLiteral("INSERT INTO SabitBilgiler (Sb_Yil) VALUES (?)"), {year});
}

QHash<QString, Hak> rights(const QStringList& readKeys, const QStringList& writeKeys)
{
    QHash<QString, Hak> result;
    for (const YetkiSatiri& row : YetkiSatirlari())
        if (!row.grup())
            result.insert(row.anahtar, Hak{readKeys.contains(row.anahtar), writeKeys.contains(row.anahtar)});
    return result;
}

// Answers the password-setting window that the login opens for a user without a password:
// each pair is typed and confirmed in turn; an empty list cancels it.
void answerNewPassword(const QList<QPair<QString, QString>>& attempts)
{
    QTimer::singleShot(0, [attempts] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog && dialog->objectName() == QLatin1String("Frm_SifreBelirle"));
        if (attempts.isEmpty()) {
            QTest::mouseClick(child<QPushButton>(dialog, "Cmd_Cancel"), Qt::LeftButton);
            return;
        }
        for (const auto& [first, second] : attempts) {
            kutuyaYaz(child<QLineEdit>(dialog, "Txt_YeniSifre"), first);
            kutuyaYaz(child<QLineEdit>(dialog, "Txt_SifreTekrar"), second);
            QTest::mouseClick(child<QPushButton>(dialog, "Cmd_Ok"), Qt::LeftButton);
        }
    });
}

} // namespace

class TestLogin : public QObject {
    Q_OBJECT

    std::unique_ptr<CoreTestRoot> root;
    std::unique_ptr<ScriptedMessageBoxService> boxes;

    // The template's first user and one more with a password and a few rights.
    void addUser()
    {
        VeriDosyalariniAc(STARTUP_DB);
        KullaniciKaydet(startupDb(), QStringLiteral("Ayşe"), QStringLiteral("gizli"),
                        rights({QStringLiteral("C2"), QStringLiteral("S2")}, {QStringLiteral("C2")}));
        VeriDosyalariniKapat(STARTUP_DB);
    }

    // Types the name and the password and presses OK; `beforeOk` arms what answers the windows
    // the press opens (typing brings the window up, which runs queued calls).
    void login(Frm_Password& window, const QString& name, const QString& password,
               const std::function<void()>& beforeOk = {})
    {
        kutuyaYaz(child<QLineEdit>(&window, "Txt_UserName"), name);
        kutuyaYaz(child<QLineEdit>(&window, "Txt_Password"), password);
        if (beforeOk)
            beforeOk();
        QTest::mouseClick(child<QPushButton>(&window, "Cmd_Ok"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        root = std::make_unique<CoreTestRoot>();
        boxes = std::make_unique<ScriptedMessageBoxService>();
    }
    void cleanup()
    {
        QVERIFY2(boxes->verifyDone(), qPrintable(boxes->report()));
        boxes.reset();
        VeriDosyalariniKapat(TUM_DB);
        root.reset();
    }

    void yearList_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QStringList>("items");
        const QStringList both{QStringLiteral("2012"), QStringLiteral("2011")};
        QTest::newRow("running year added") << both << QDate(2013, 9, 15)
                                            << QStringList{"2011-2012", "2012-2013", "2013-2014"};
        QTest::newRow("running year stored") << both << QDate(2013, 3, 15) << QStringList{"2011-2012", "2012-2013"};
        QTest::newRow("nothing stored in July") << QStringList{} << QDate(2013, 7, 15) << QStringList{"2012-2013"};
        QTest::newRow("nothing stored in August") << QStringList{} << QDate(2013, 8, 15) << QStringList{"2013-2014"};
        QTest::newRow("later year stored") << QStringList{"2014", "2013"} << QDate(2013, 9, 1)
                                           << QStringList{"2013-2014", "2014-2015"};
        QTest::newRow("blank and text years passed over") << QStringList{"", "abcd", "2012"} << QDate(2013, 3, 1)
                                                          << QStringList{"2012-2013"};
    }
    void yearList()
    {
        QFETCH(QStringList, stored);
        QFETCH(QDate, today);
        QFETCH(QStringList, items);
        VeriDosyalariniAc(STARTUP_DB);
        startupDb().execute(QStringLiteral("DELETE FROM SabitBilgiler"));
        addYears(stored);
        const OgretimYiliListesi list = OgretimYillariOku(startupDb(), today);
        QCOMPARE(list.yillar, items);
        QCOMPARE(list.secili, items.size() - 1);
    }

    void rightsPerKey()
    {
        addUser();
        VeriDosyalariniAc(STARTUP_DB);
        const KullaniciKaydi user = KullaniciOku(startupDb(), QStringLiteral("ayşe"));
        QVERIFY(user.bulundu);
        QCOMPARE(user.ad, QStringLiteral("Ayşe"));
        QCOMPARE(user.OkumaYetkileri.size(), 32);
        QCOMPARE(user.OkumaYetkileri.value(QStringLiteral("C2")), QStringLiteral("1"));
        QCOMPARE(user.OkumaYetkileri.value(QStringLiteral("D5")), QStringLiteral("0"));
        QCOMPARE(user.YazmaYetkileri.value(QStringLiteral("S2")), QStringLiteral("0"));
        QVERIFY(YetkiVarMi(user.OkumaYetkileri, QStringLiteral("S2")));
        QVERIFY(!YetkiVarMi(user.YazmaYetkileri, QStringLiteral("S2")));
        QVERIFY_THROWS_EXCEPTION(PlatformError, YetkiVarMi(user.OkumaYetkileri, QStringLiteral("S6")));
        try {
            YetkiVarMi(user.OkumaYetkileri, QStringLiteral("O2"));
        } catch (const PlatformError& error) {
            QCOMPARE(error.number(), 5);
        }
        // The same key twice cannot be held: the attempt fails with 457.
        startupDb().execute(QStringLiteral("INSERT INTO Kullanicilar (Usr_KullaniciAdi, Usr_ProgramID) VALUES ('Ayşe', 'C2')"));
        try {
            KullaniciOku(startupDb(), QStringLiteral("Ayşe"));
            QFAIL("a doubled key was accepted");
        } catch (const PlatformError& error) {
            QCOMPARE(error.number(), 457);
        }
    }

    void loginAttempts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("accepted") << "Ayşe" << "gizli" << "" << "";
        QTest::newRow("name in other letter case") << "AYŞE" << "gizli" << "" << "";
        QTest::newRow("password letter case counts") << "Ayşe" << "Gizli" << "Hatalı Kullanıcı Şifresi Girişi" << "Txt_Password";
        QTest::newRow("blank before the password") << "Ayşe" << " gizli" << "Hatalı Kullanıcı Şifresi Girişi" << "Txt_Password";
        QTest::newRow("unknown user") << "Mehmet" << "gizli" << "Hatalı Kullanıcı Girişi" << "Txt_UserName";
        QTest::newRow("quote in the name") << "Ay'şe" << "gizli" << "Hatalı Kullanıcı Girişi" << "Txt_UserName";
    }
    void loginAttempts()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        addUser();
        addYears({QStringLiteral("2013")});
        MainWindowStandIn main;
        Frm_Password window(&main.window);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* years = child<QComboBox>(&window, "Com_Year");
        secenekSec(years, QStringLiteral("2013-2014"));
        if (!message.isEmpty())
            boxes->expect({.textContains = message, .title = QStringLiteral("Dikkat"), .icon = Icon::Critical});
        login(window, name, password);

        QCOMPARE(window.isVisible(), !message.isEmpty());
        QCOMPARE(main.statusBar->isEnabled(), message.isEmpty());
        QCOMPARE(ctx().AktifYil, QStringLiteral("2013"));
        if (message.isEmpty()) {
            QCOMPARE(ctx().KullaniciAdi, QStringLiteral("Ayşe"));
            QCOMPARE(ctx().KullaniciSifresi, QStringLiteral("gizli"));
            QVERIFY(!ctx().StartupDbAcik);
        } else {
            QCOMPARE(QApplication::focusWidget()->objectName(), focus);
            QVERIFY(ctx().KullaniciSifresi.isEmpty());
        }
        // The rights are loaded whether or not the password matched.
        QCOMPARE(ctx().OkumaYetkileri.size(), focus == QLatin1String("Txt_UserName") ? 0 : 32);
    }

    // The users' page of the start-up database damaged: the login tells it in words, in Turkish,
    // naming the file, and lets no one in.
    void damagedUsersPage()
    {
        addUser();
        const QString startup = StartupDbYolu();
        const int sayfa = CoreTestRoot::tekDeger(startup, QStringLiteral("select rootpage from sqlite_master where "
                                                                          "type = 'table' and name = 'Kullanicilar'")).toInt();
        const int boyut = CoreTestRoot::tekDeger(startup, QStringLiteral("pragma page_size")).toInt();
        QVERIFY(sayfa > 1 && boyut > 0);
        MainWindowStandIn main;
        Frm_Password window(&main.window);
        window.show();
        {
            QFile f(startup);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(qint64(sayfa - 1) * boyut));
            f.write(QByteArray(boyut, '\xA5'));
        }
        boxes->expect({.textContains = QStringLiteral("Programın ana veritabanı bir veritabanı değil ya da bozuk.") +
                                       QStringLiteral(" Hiçbir değişiklik kaydedilmedi.\r\nVeritabanını yedekten geri alıp "
                                                      "işlemi yeniden deneyiniz.\r\nDosya: ") +
                                       QDir::toNativeSeparators(startup),
                       .title = QStringLiteral("Dikkat")});
        login(window, QStringLiteral("Ayşe"), QStringLiteral("gizli"));
        QVERIFY(window.isVisible());
        QVERIFY(!main.statusBar->isEnabled());
    }

    void firstLoginSetsThePassword()
    {
        MainWindowStandIn main;
        Frm_Password window(&main.window);
        window.show();
        boxes->expect({.textContains = QStringLiteral("Girilen şifreler birbirinin aynısı değil."), .title = QStringLiteral("Dikkat")});
        boxes->expect({.textContains = QStringLiteral("Şifre boş bırakılamaz.")});
        login(window, QStringLiteral("Admin"), QString(), [] {
            answerNewPassword({{QStringLiteral("yeni1"), QStringLiteral("yeni2")}, {QString(), QString()},
                               {QStringLiteral("yeni1"), QStringLiteral("yeni1")}});
        });
        QVERIFY(!window.isVisible());
        QVERIFY(main.statusBar->isEnabled());
        QCOMPARE(ctx().KullaniciSifresi, QStringLiteral("yeni1"));

        // Every row of the user holds the hash of the new password, never the password itself.
        auto startup = db::Database::open(StartupDbYolu());
        auto rows = startup->openRecordset(QStringLiteral("SELECT DISTINCT Usr_KullaniciSifre FROM Kullanicilar WHERE Usr_KullaniciAdi = 'Admin'"));
        const QString stored = rows->value(0).toString();
        rows->moveNext();
        QVERIFY(rows->eof());
        QVERIFY(!stored.contains(QStringLiteral("yeni1")));
        QVERIFY(KullaniciSifresiDogrula(QStringLiteral("yeni1"), stored));
        rows.reset();
        startup.reset();

        // The next login asks for the password just set.
        Frm_Password again(&main.window);
        again.show();
        boxes->expect({.textContains = QStringLiteral("Hatalı Kullanıcı Şifresi Girişi")});
        login(again, QStringLiteral("Admin"), QString());
        QVERIFY(again.isVisible());
        login(again, QStringLiteral("admin"), QStringLiteral("yeni1"));
        QVERIFY(!again.isVisible());
    }

    void firstLoginCancelledStoresNothing()
    {
        MainWindowStandIn main;
        Frm_Password window(&main.window);
        window.show();
        login(window, QStringLiteral("Admin"), QStringLiteral("abc"), [] { answerNewPassword({}); });
        QVERIFY(window.isVisible());
        QVERIFY(!main.statusBar->isEnabled());
        QCOMPARE(CoreTestRoot::tekDeger(StartupDbYolu(),
                                        QStringLiteral("SELECT COUNT(*) FROM Kullanicilar WHERE Usr_KullaniciSifre <> ''")).toInt(), 0);
    }

    void exitEndsTheProgram()
    {
        TestProcessExit exit;
        Frm_Password window;
        window.show();
        QVERIFY(ctx().StartupDbAcik);
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, QTest::mouseClick(child<QPushButton>(&window, "Cmd_Cancel"), Qt::LeftButton));
        QVERIFY(!ctx().StartupDbAcik);
    }

    void ctrlBTypesTheSetting_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("typed");
        QTest::newRow("default") << "" << "tepok";
        QTest::newRow("from ayarlar.ini") << "okul" << "okul";
    }
    void ctrlBTypesTheSetting()
    {
        QFETCH(QString, setting);
        QFETCH(QString, typed);
        if (!setting.isEmpty())
            ayarYaz(ctx().VeriYolu + QStringLiteral("\\ayarlar.ini"), QStringLiteral("AYARLAR"),
                      QStringLiteral("GirisKisayolMetni"), setting);
        Frm_Password window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* name = child<QLineEdit>(&window, "Txt_UserName");
        auto* password = child<QLineEdit>(&window, "Txt_Password");
        tiklayipOdakla(name);
        QTest::keyClick(name, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(name->text(), typed);
        QVERIFY(password->hasFocus());
        QTest::keyClick(password, Qt::Key_B, Qt::ControlModifier);
        QCOMPARE(password->text(), typed);
        QVERIFY(child<QComboBox>(&window, "Com_Year")->hasFocus());
        // Enter moves on like Tab.
        tiklayipOdakla(name);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(password->hasFocus());
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
