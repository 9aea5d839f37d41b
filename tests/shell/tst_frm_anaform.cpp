#include "AnaformMenusu.h"
#include "ShellTestRoot.h"

#include "core/CoreTestRoot.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "shell/Frm_Anaform.h"
#include "shell/Frm_Kullanici_Sifre.h"
#include "shell/PencereTablosu.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QAction>
#include <QMenuBar>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QDate>
#include <QTimer>

#include "support/CalismaSirasinda.h"

#include <functional>
#include <QStatusBar>
#include <QTreeWidget>

class tst_frm_anaform : public QObject {
    Q_OBJECT

private slots:
    // A first start: the login takes the template's administrator, who sets a password; the
    // main window then shows its captions and announcements, offers a new exam for a year
    // without one, and a function opened without the write right refuses to save.
    void ilkGirisVeYazmaYetkisi()
    {
        ShellTestRoot kok;
        SinavKatalogunuHazirla();
        Frm_Anaform w{QString()};
        QTimer::singleShot(0, [] {
            QWidget* giris = QApplication::activeModalWidget();
            QVERIFY(giris && giris->objectName() == QLatin1String("Frm_Password"));
            kutuyaYaz(giris->findChild<QLineEdit*>(QStringLiteral("Txt_UserName")), QStringLiteral("Admin"));
            QTimer::singleShot(0, [] {
                QWidget* sifre = QApplication::activeModalWidget();
                QVERIFY(sifre && sifre->objectName() == QLatin1String("Frm_SifreBelirle"));
                kutuyaYaz(sifre->findChild<QLineEdit*>(QStringLiteral("Txt_YeniSifre")), QStringLiteral("yeni1"));
                kutuyaYaz(sifre->findChild<QLineEdit*>(QStringLiteral("Txt_SifreTekrar")), QStringLiteral("yeni1"));
                tikla(sifre, "Cmd_Ok");
            });
            tikla(giris, "Cmd_Ok");
        });
        const ExpectedBox yeniSinav{.textContains = QStringLiteral("Yeni bir sınav tanımlamak ister misiniz?"),
                                    .answer = Answer::No};
        kok.kutular.expect(yeniSinav);
        w.Form_Load();
        kok.kutularBitti();
        QVERIFY(w.isVisible());
        QVERIFY(w.girisYapildi());
        QCOMPARE(ctx().KullaniciAdi, QStringLiteral("Admin"));
        QVERIFY(w.findChild<QLabel*>(QStringLiteral("Lbl_Versiyon"))->text().startsWith(QStringLiteral("Ver: ")));
        QVERIFY(!w.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel(2)"))->text().isEmpty());
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("Fra_Duyuru"))->isVisible());
        QVERIFY(w.findChild<QWidget*>(QStringLiteral("brw1")));

        ShellTestRoot::haklariVer({{QStringLiteral("S2"), QStringLiteral("1:0")}});
        // Back at the main window, no new exam is offered to him: he may not define one.
        kok.kutular.expect({.textContains = QStringLiteral("Değişiklik yapma yetkiniz yok")});
        menudenAc(w, QStringLiteral("S2"), [] {
            QTimer::singleShot(0, [] {
                auto* editor = qobject_cast<Frm_Kullanici_Sifre*>(QApplication::activeModalWidget());
                QVERIFY(editor);
                // A changed right turns "Kaydet" on; pressing it is refused, and leaving with Esc
                // asks nothing about the change, which he may not save.
                hucreyeTikla(kontrol<GridView>(editor, QStringLiteral("vaSpread2")), 1, Frm_Kullanici_Sifre::ColOkuma);
                tikla(editor, QStringLiteral("KayitTus"));
                tusaBas(editor, Qt::Key_Escape);
            });
        });
        kok.kutularBitti();
        QVERIFY(!ctx().YazmaYetkisi);
    }

    // A first start on an empty data root: the first login of a user who may write somewhere
    // adds the standard optical forms before any window is opened, so the layout window and
    // the conversion's form list find them; a user who may only look adds nothing.
    void ilkGiristeStandartFormlar_data()
    {
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<QString>("sifre"); // empty: the first login, which sets the password
        QTest::addColumn<int>("formlar");
        QTest::newRow("the administrator's first login") << "Admin" << "" << 3;
        QTest::newRow("a user who may only look") << "Ali" << "gizli" << 0;
    }
    void ilkGiristeStandartFormlar()
    {
        QFETCH(QString, kullanici);
        QFETCH(QString, sifre);
        QFETCH(int, formlar);
        ShellTestRoot kok;
        kok.kullaniciEkle(QStringLiteral("Ali"), QStringLiteral("gizli"), {{"D7", "1:0"}, {"C1", "1:0"}});
        SinavKatalogunuHazirla();
        Frm_Anaform w{QString()};
        QTimer::singleShot(0, [kullanici, sifre] {
            QWidget* giris = QApplication::activeModalWidget();
            QVERIFY(giris && giris->objectName() == QLatin1String("Frm_Password"));
            kutuyaYaz(giris->findChild<QLineEdit*>(QStringLiteral("Txt_UserName")), kullanici);
            if (sifre.isEmpty()) {
                QTimer::singleShot(0, [] {
                    QWidget* yeni = QApplication::activeModalWidget();
                    QVERIFY(yeni && yeni->objectName() == QLatin1String("Frm_SifreBelirle"));
                    kutuyaYaz(yeni->findChild<QLineEdit*>(QStringLiteral("Txt_YeniSifre")), QStringLiteral("yeni1"));
                    kutuyaYaz(yeni->findChild<QLineEdit*>(QStringLiteral("Txt_SifreTekrar")), QStringLiteral("yeni1"));
                    tikla(yeni, "Cmd_Ok");
                });
            } else {
                kutuyaYaz(giris->findChild<QLineEdit*>(QStringLiteral("Txt_Password")), sifre);
            }
            tikla(giris, "Cmd_Ok");
        });
        // The year has no exam: one is offered to the administrator, not to a user without C2.
        if (kullanici == u"Admin")
            kok.kutular.expect({.textContains = QStringLiteral("Yeni bir sınav tanımlamak ister misiniz?"), .answer = Answer::No});
        w.Form_Load();
        kok.kutularBitti();
        QVERIFY(w.girisYapildi());
        VeriDosyalariniKapat(TUM_DB);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from OptikFormlar")).toInt(), formlar);
        QCOMPARE(CoreTestRoot::tekDeger(kok.startup(), QStringLiteral("select count(*) from OptikFormAlanlar")).toInt(),
                 formlar * 19);
    }

    void menuAgaclari_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("etiket");
        QTest::addColumn<QStringList>("anahtarlar");
        QTest::newRow("0") << 0 << " Program Kullanımı Hakkında" << QStringList{"H1"};
        QTest::newRow("1") << 1 << " Sabit Bilgiler" << QStringList{"C2", "S1", "S7", "S4", "S5", "S6", "S2"};
        QTest::newRow("2") << 2 << " Sınav İşlemleri" << QStringList{"C3", "C1", "C4", "P1", "P2", "P3", "P5", "P4"};
        QTest::newRow("3") << 3 << " Listeler"
                           << QStringList{"D2", "D5", "D15", "D7", "D6", "D17", "D8", "D10", "D12", "D13", "D1", "D11",
                                          "D9", "D16"};
        QTest::newRow("4") << 4 << " Özel İşlemler" << QStringList{"O1", "O2"};
        QTest::newRow("5") << 5 << " Kısa Mesaj İşlemleri" << QStringList{"K1", "K2"};
    }
    void menuAgaclari()
    {
        QFETCH(int, index);
        QFETCH(QString, etiket);
        QFETCH(QStringList, anahtarlar);
        ShellTestRoot kok;
        Frm_Anaform w{QString()};
        w.MenuAgaciniOlustur();
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(index))->text(), etiket);
        QTreeWidget* t = agac(w, index);
        QStringList bulunan;
        for (int i = 0; i < t->topLevelItemCount(); ++i)
            bulunan << t->topLevelItem(i)->data(0, Qt::UserRole).toString();
        QCOMPARE(bulunan, anahtarlar);
        QCOMPARE(t->currentItem(), t->topLevelItem(0));
        QCOMPARE(t->topLevelItem(0)->text(0), MenuAnahtariBul(anahtarlar.first())->baslik);
    }

    // What one click on a node does, by working exam and the user's rights for the key.
    void dagitim_data()
    {
        QTest::addColumn<int>("sinavNo");
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("hak");      // "read:write", empty: no row for the key
        QTest::addColumn<QString>("kutu");     // the box shown, empty: none
        QTest::addColumn<bool>("yazma");       // YazmaYetkisi afterwards (true before)
        const QString sinavYok = QStringLiteral("İçinde bulunduğunuz yıla ait tanımlı sınav bulunamadı.");
        QTest::newRow("no exam: C2 opens its window") << 0 << "C2" << "1:1" << "" << true;
        QTest::newRow("no exam: S2 opens its window") << 0 << "S2" << "1:0" << "" << false;
        QTest::newRow("no exam: D2 refused") << 0 << "D2" << "1:1" << sinavYok << true;
        QTest::newRow("no exam: H1 refused") << 0 << "H1" << "1:1" << sinavYok << true;
        QTest::newRow("negative exam number passes") << -1 << "H1" << "1:1" << "" << true;
        QTest::newRow("no read right") << 1 << "D2" << "0:1" << "Programa giriş yetkiniz yok!" << true;
        QTest::newRow("read without write") << 1 << "P3" << "1:0" << "" << false;
        QTest::newRow("C3 opens the layout editor") << 1 << "C3" << "1:1" << "" << true;
        QTest::newRow("D2 opens the result documents") << 1 << "D2" << "1:0" << "" << false;
        QTest::newRow("no rights row") << 1 << "D7" << "" << "Kullanıcı Belirleme seçeneğini" << true;
        QTest::newRow("S6 keeps the flags") << 1 << "S6" << "" << "" << true;
        QTest::newRow("S6 opens the SMTP settings") << 1 << "S6" << "0:0" << "" << true;
        QTest::newRow("H1 opens the help page") << 1 << "H1" << "1:0" << "" << false;
        QTest::newRow("D5 opens the ranked lists") << 1 << "D5" << "1:1" << "" << true;
        QTest::newRow("D6 opens the item analysis") << 1 << "D6" << "1:0" << "" << false;
        QTest::newRow("D1 opens the single-student view") << 1 << "D1" << "1:0" << "" << false;
        QTest::newRow("D9 opens the on-screen scoring") << 1 << "D9" << "1:0" << "" << false;
    }
    void dagitim()
    {
        QFETCH(int, sinavNo);
        QFETCH(QString, anahtar);
        QFETCH(QString, hak);
        QFETCH(QString, kutu);
        QFETCH(bool, yazma);
        ShellTestRoot kok;
        Frm_Anaform w{QString()};
        w.MenuAgaciniOlustur();
        ctx().AktifSinavNo = sinavNo;
        ctx().YazmaYetkisi = true;
        ShellTestRoot::haklariVer(hak.isEmpty() ? QHash<QString, QString>{} : QHash<QString, QString>{{anahtar, hak}});
        if (!kutu.isEmpty())
            kok.kutular.expect({.textContains = kutu});
        QString acilan;
        // Only a key that is let through opens its window; a closer left waiting for a refused
        // key would outlive this test function.
        menudenAc(w, anahtar, [&] {
            if (PencereAcicisi(anahtar) && kutu.isEmpty()) {
                QTimer::singleShot(0, [&acilan] {
                    QWidget* pencere = QApplication::activeModalWidget();
                    if (!pencere)
                        return;
                    acilan = pencere->objectName();
                    pencere->close();
                });
            }
        });

        kok.kutularBitti();
        QCOMPARE(ctx().YazmaYetkisi, yazma);
        QVERIFY(w.isEnabled());
        QCOMPARE(kok.kabuk.calls().join('\n').contains("SbsHelp.htm"), anahtar == "H1" && kutu.isEmpty());
        QCOMPARE(acilan.isEmpty(), !PencereAcicisi(anahtar) || !kutu.isEmpty());
    }

    // "&Özel İşlemler": the support mail asks first; on Yes both databases are closed, so their
    // files can be packed, and the window opens.
    void destekBilgisiGonder_data()
    {
        QTest::addColumn<bool>("evet");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void destekBilgisiGonder()
    {
        QFETCH(bool, evet);
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2026"), 1, {1});
        Frm_Anaform w{QString()};
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        VeriDosyalariniAc(TUM_DB);
        kok.kutular.expect({.textContains = QStringLiteral("Bilgileriniz gönderilsin mi?"), .answer = evet ? Answer::Yes : Answer::No,
                            .title = QStringLiteral("MARUN"), .icon = Icon::Question});
        QString acilan;
        // Only a window that opens consumes the closer; on No nothing may open.
        menuCubugundanSec(w, w.findChild<QAction*>(QStringLiteral("mnu_BilgileriDuzovorGonder")), [&] {
            if (evet)
                QTimer::singleShot(0, [&acilan] {
                    if (QWidget* p = QApplication::activeModalWidget()) {
                        acilan = p->objectName();
                        p->close();
                    }
                });
        });
        kok.kutularBitti();
        QCOMPARE(acilan, evet ? QStringLiteral("Frm_DuzovorBilgiGonder") : QString());
        QCOMPARE(ctx().SinavDbAcik, !evet);
        QCOMPARE(ctx().StartupDbAcik, !evet);
        VeriDosyalariniKapat(TUM_DB);
    }

    // The backup window opened by the YEDEK picture is built with events let through: presses of
    // the picture meanwhile, and while it is open, open no second window.
    void yedekPenceresiBirKezAcilir()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2026"), 1, {1, 2});
        Frm_Anaform w{QString()};
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        etkinlestir(&w);
        auto* resim = w.findChild<QAbstractButton*>(QStringLiteral("Img_Yedekle"));
        const auto kurulanlar = [] {
            QList<QWidget*> l;
            for (QWidget* p : QApplication::topLevelWidgets())
                if (p->objectName() == QLatin1String("frmYedekAl"))
                    l << p;
            return l;
        };
        // Whenever events run while the window is being built and no window is up over the main
        // one: the picture pressed again.
        QPointer<QTimer> kullanici = calisirkenYap(&w, 40, [&] {
            if (!kurulanlar().isEmpty())
                fareyleDene(resim);
        });
        // Windows built (shown or not yet) are counted; one that is up is closed.
        QList<QPointer<QWidget>> acilanlar;
        int enCok = 0;
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, [&] {
            const QList<QWidget*> l = kurulanlar();
            for (QWidget* p : l)
                if (!acilanlar.contains(p))
                    acilanlar << p;
            enCok = std::max(enCok, int(l.size()));
            if (QWidget* p = QApplication::activeModalWidget(); p && p->objectName() == QLatin1String("frmYedekAl"))
                p->close();
        });
        kapatici.start(0);
        fareyleBas(resim);
        kapatici.stop();
        delete kullanici;
        QCOMPARE(acilanlar.size(), 1);
        QCOMPARE(enCok, 1);
        QVERIFY(w.isEnabled());
    }

    // The restore opened from "&Özel İşlemler" weighs the write right of its own function, O1,
    // whatever the function opened before it left.
    void yedekleriGeriYukleKendiYazmaYetkisiyle_data()
    {
        QTest::addColumn<QString>("hak");
        QTest::addColumn<bool>("yazma");
        QTest::newRow("read only") << "1:0" << false;
        QTest::newRow("read and write") << "1:1" << true;
    }
    void yedekleriGeriYukleKendiYazmaYetkisiyle()
    {
        QFETCH(QString, hak);
        QFETCH(bool, yazma);
        ShellTestRoot kok;
        QDir().mkpath(kok.yol(QStringLiteral("Data/YEDEK")));
        Frm_Anaform w{QString()};
        ShellTestRoot::haklariVer({{QStringLiteral("O1"), hak}, {QStringLiteral("P3"), QStringLiteral("1:1")}});
        ctx().YazmaYetkisi = !yazma;
        QString acilan;
        bool acikkenYazma = !yazma;
        // The window is built with events let through: it is closed once it is up.
        QTimer kapatici;
        connect(&kapatici, &QTimer::timeout, [&] {
            if (QWidget* p = QApplication::activeModalWidget(); p && p->objectName() == QLatin1String("frmyedekac")) {
                acilan = p->objectName();
                acikkenYazma = ctx().YazmaYetkisi;
                p->close();
            }
        });
        menuCubugundanSec(w, w.findChild<QAction*>(QStringLiteral("Mnu_Yedeleri_Geriye_Yukle")), [&] { kapatici.start(0); });
        kapatici.stop();
        kok.kutularBitti();
        QCOMPARE(acilan, QStringLiteral("frmyedekac"));
        QCOMPARE(acikkenYazma, yazma);
    }

    // O2 opens the result e-mail over the disabled main window, with the working exam's students.
    void veliyeMailGonderme()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2026"), 1, {1});
        QFile ayar(kok.yol(QStringLiteral("emailsmtp.ini")));
        QVERIFY(ayar.open(QIODevice::WriteOnly));
        ayar.write("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nAdSoyad=Okul\r\nE-Mail=okul@okul.com\r\n");
        ayar.close();
        Frm_Anaform w{QString()};
        w.MenuAgaciniOlustur();
        ctx().AktifYil = QStringLiteral("2026");
        ctx().AktifSinavNo = 1;
        QString acilan;
        bool anaPencereKapali = false;
        menudenAc(w, QStringLiteral("O2"), [&] {
            QTimer::singleShot(0, [&] {
                if (QWidget* p = QApplication::activeModalWidget()) {
                    acilan = p->objectName();
                    anaPencereKapali = !w.isEnabled() && !p->parentWidget();
                    p->close();
                }
            });
        });
        kok.kutularBitti();
        QCOMPARE(acilan, QStringLiteral("Frm_MailGonderimi"));
        QVERIFY(anaPencereKapali);
        QVERIFY(w.isEnabled());
    }

    void yilVeSinavMenuleri()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2023"), 1, {1});
        kok.yilEkle(QStringLiteral("2024"), 2, {1, 2, 3}, QStringLiteral("Özel Çiçek Okulu"));
        ctx().AktifYil = QStringLiteral("2024");
        SinavKatalogunuHazirla();
        Frm_Anaform w{QString()};
        girisYap(w);
        w.Form_Activate();

        QList<QAction*> sinavlar = gorunenler(w, QStringLiteral("SinavNoSec"));
        QCOMPARE(sinavlar.size(), 3);
        QVERIFY(sinavlar.at(0)->text().startsWith(QStringLiteral("1 -  ( ")));
        QVERIFY(sinavlar.at(1)->isChecked());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lbl_yil"))->text(), QStringLiteral("Sınav no : 2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("MARUN LGS      ÖZEL ÇİÇEK OKULU"));
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel(5)"))->text(), QStringLiteral("2024-2025"));
        QList<QAction*> yillar = gorunenler(w, QStringLiteral("Yil_sec"));
        QCOMPARE(yillar.size(), 2);
        QVERIFY(yillar.at(1)->isChecked());

        // The ticked exam again: nothing happens, no exam-code window.
        menuCubugundanSec(w, sinavlar.at(1));
        kok.kutularBitti();

        // Another exam becomes the year's stored working exam; it has no code yet. The code is
        // stored under the write right of "Sabit Bilgiler", whatever the last function left.
        QString acilan;
        ShellTestRoot::haklariVer({{QStringLiteral("S1"), QStringLiteral("1:0")}});
        ctx().YazmaYetkisi = true;
        menuCubugundanSec(w, sinavlar.at(2), [&acilan, &kok] {
            QTimer::singleShot(0, [&acilan, &kok] {
                QWidget* pencere = QApplication::activeModalWidget();
                QVERIFY(pencere);
                acilan = pencere->objectName();
                kutuyaYaz(pencere->findChild<QLineEdit*>(QStringLiteral("txt_sinav(0)")), QStringLiteral("ABC"));
                kok.kutular.expect({.textContains = QStringLiteral("Programa kaydetme yetkiniz yok.")});
                tikla(pencere, QStringLiteral("cmd_kaydet"));
                pencere->close();
            });
        });
        QCOMPARE(acilan, QStringLiteral("frk_sinavKodu"));
        kok.kutularBitti();
        {
            auto sinav = db::Database::open(kok.yol(QStringLiteral("Data/2024/3/SINAV.MDB")));
            QVERIFY(sinav->openRecordset(QStringLiteral("SELECT * FROM SinavKodu"), db::RsType::Snapshot)->eof());
        }
        QCOMPARE(ctx().AktifSinavNo, 3);
        QCOMPARE(kok.tekDeger(QStringLiteral("SELECT max(Sb_SinavNo) FROM SabitBilgiler WHERE Sb_Yil=?"), {"2024"}).toInt(), 3);
        QCOMPARE(kok.tekDeger(QStringLiteral("SELECT count(*) FROM SabitBilgiler WHERE Sb_Yil=?"), {"2024"}).toInt(), 1);
        QVERIFY(gorunenler(w, QStringLiteral("SinavNoSec")).at(2)->isChecked());

        // Another year brings its own stored exam and only its exams.
        menuCubugundanSec(w, gorunenler(w, QStringLiteral("Yil_sec")).at(0));
        QCOMPARE(ctx().AktifYil, QStringLiteral("2023"));
        QCOMPARE(ctx().AktifSinavNo, 1);
        QCOMPARE(gorunenler(w, QStringLiteral("SinavNoSec")).size(), 1);
        kok.kutularBitti();
    }

    // A year without an exam offers a new one; Yes opens the new-exam window, and the exam saved
    // there is the working exam, listed and ticked in the menus as soon as the window closes,
    // whether the data root is new or an earlier year is there already.
    void yeniYilinIlkSinavi_data()
    {
        QTest::addColumn<bool>("oncekiYil");
        QTest::newRow("empty data root") << false;
        QTest::newRow("an earlier year present") << true;
    }
    void yeniYilinIlkSinavi()
    {
        QFETCH(bool, oncekiYil);
        ShellTestRoot kok;
        const QDate bugun = QDate::currentDate();
        const int buYil = bugun.month() >= 7 ? bugun.year() : bugun.year() - 1;
        const QString yil = QString::number(buYil);
        if (oncekiYil)
            kok.yilEkle(QString::number(buYil - 1), 2, {1, 2, 3});
        ctx().AktifYil = yil;
        SinavKatalogunuHazirla();
        Frm_Anaform w{QString()};
        girisYap(w);
        // A user who may define exams.
        ShellTestRoot::haklariVer({{QStringLiteral("C2"), QStringLiteral("1:1")}});
        const auto dikkat = [](const char* metin) {
            return ExpectedBox{.textContains = QString::fromUtf8(metin), .title = QStringLiteral("Dikkat")};
        };
        kok.kutular.expect({.textContains = QStringLiteral("Yeni bir sınav tanımlamak ister misiniz?"),
                            .answer = Answer::Yes, .title = QStringLiteral("Dikkat"), .icon = Icon::Question});
        kok.kutular.expect(dikkat("Seçilen yıla ait sınav bulunamadı."));
        kok.kutular.expect(dikkat("İstediğiniz sınavın bilgilerini seçerek"));
        kok.kutular.expect(dikkat("Kayıt işlemi başarıyla tamamlandı."));
        // The window yields to events while it loads; it is filled in once it runs modally.
        QString acilan;
        std::function<void()> doldur = [&acilan, &doldur] {
            QWidget* p = QApplication::activeModalWidget();
            if (!p) {
                QTimer::singleShot(0, doldur);
                return;
            }
            acilan = p->objectName();
            tikla(p, "cmdYeni");
            kutuyaYaz(p->findChild<QLineEdit*>(QStringLiteral("txtKurum")), QStringLiteral("Atatürk Ortaokulu"));
            kutuyaYaz(p->findChild<QLineEdit*>(QStringLiteral("txtSinavAciklama")), QStringLiteral("İlk deneme"));
            kutuyaYaz(p->findChild<QLineEdit*>(QStringLiteral("mskSinavTarihi")), QStringLiteral("12.10.2026"));
            tikla(p, "cmdKaydet");
            tikla(p, "cmdCikis");
        };
        QTimer::singleShot(0, doldur);
        w.Form_Activate();
        kok.kutularBitti();
        QCOMPARE(acilan, QStringLiteral("frmYeniSinav"));
        QCOMPARE(ctx().AktifYil, yil);
        QCOMPARE(ctx().AktifSinavNo, 1);

        const QList<QAction*> sinavlar = gorunenler(w, QStringLiteral("SinavNoSec"));
        QCOMPARE(sinavlar.size(), 1);
        QCOMPARE(sinavlar.at(0)->text(), QStringLiteral("1 -  ( 12.10.2026 )  İlk deneme"));
        QVERIFY(sinavlar.at(0)->isChecked());
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("lbl_yil"))->text(), QStringLiteral("Sınav no : 1"));
        const QList<QAction*> yillar = gorunenler(w, QStringLiteral("Yil_sec"));
        QCOMPARE(yillar.size(), oncekiYil ? 2 : 1);
        QVERIFY(yillar.last()->isChecked());
        QVERIFY(yillar.last()->text().startsWith(yil));
    }

    // The exam menu pairs the catalogue with the working year by the year itself: a year list
    // and a catalogue out of step (a year listed twice, a year with no entry) never show another
    // year's exams.
    void sinavMenusuYilaGoreEslesir()
    {
        ShellTestRoot kok;
        kok.yilEkle(QStringLiteral("2023"), 1, {1});
        kok.yilEkle(QStringLiteral("2024"), 2, {1, 2, 3});
        ctx().AktifYil = QStringLiteral("2024");
        SinavKatalogunuHazirla();
        ctx().Yillar = QStringList{QString(), QStringLiteral("2022"), QStringLiteral("2023"), QStringLiteral("2023"),
                                   QStringLiteral("2024")};
        Frm_Anaform w{QString()};
        w.MenudeSinavOlustur();
        QCOMPARE(gorunenler(w, QStringLiteral("SinavNoSec")).size(), 3);
        ctx().AktifYil = QStringLiteral("2022");
        w.MenudeSinavOlustur();
        QVERIFY(gorunenler(w, QStringLiteral("SinavNoSec")).isEmpty());
        kok.kutularBitti();
    }

    void yanMenuTuslari()
    {
        ShellTestRoot kok;
        Frm_Anaform w{QString()};
        w.MenuAgaciniOlustur();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* kutu0 = w.findChild<QLineEdit*>(QStringLiteral("Text2(0)"));
        kutu0->setFocus();
        QTest::keyClick(kutu0, Qt::Key_Up);
        QCOMPARE(w.AktifMenuIndeksi, 5);
        QTest::keyClick(kutu0, Qt::Key_Down);
        QCOMPARE(w.AktifMenuIndeksi, 0);
        QTest::keyClick(kutu0, Qt::Key_Down);
        QTest::keyClick(kutu0, Qt::Key_Return);
        QVERIFY(w.MenuKilitli);
        QCOMPARE(QApplication::focusWidget(), agac(w, 1));
        QTest::keyClick(kutu0, Qt::Key_Down);   // pinned: the entry stays
        QCOMPARE(w.AktifMenuIndeksi, 1);
        QTest::keyClick(agac(w, 1), Qt::Key_Escape);   // back to the side menu, no exit window
        QVERIFY(!w.MenuKilitli);
        QCOMPARE(QApplication::focusWidget(), w.findChild<QLineEdit*>(QStringLiteral("Text2(1)")));
        kok.kutularBitti();
    }
};

QTEST_MAIN(tst_frm_anaform)
#include "tst_frm_anaform.moc"
