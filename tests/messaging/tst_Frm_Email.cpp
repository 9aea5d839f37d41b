#include "messaging/Frm_Email.h"

#include "core/WorkingContext.h"
#include "messaging/AdresDefteri.h"
#include "platform/codepage/CodePage.h"
#include "platform/mail/vbSendMail.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"
#include "support/SmtpTestSunucusu.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

class TstFrmEmail : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> kok;
    std::unique_ptr<SahteDiyaloglar> diyaloglar;

    static void dosyaYaz(const QString& yol, const QByteArray& icerik)
    {
        QFile f(yol);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    void hesapYaz(int port, const QString& gonderen = QStringLiteral("okul@okul.test"))
    {
        dosyaYaz(kok->filePath(QStringLiteral("emailsmtp.ini")),
                 codepage::encode1254(QStringLiteral("[E-Mail Properties]\r\nSMTP=127.0.0.1\r\nPort=%1\r\n"
                                                     "AdSoyad=Okul Müdürlüğü\r\nE-Mail=%2\r\n")
                                          .arg(port)
                                          .arg(gonderen)));
    }
    // Shown and activated: the address book and the account are loaded.
    static void ac(Frm_Email& w, const QString& gonderen = QStringLiteral("okul@okul.test"))
    {
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTRY_COMPARE(kontrol<QLineEdit>(&w, QStringLiteral("Txt_Kime"))->text(), gonderen);
    }
    static void yaz(QWidget* w, const char* ad, const QString& metin)
    {
        auto* kutu = kontrol<QWidget>(w, QString::fromLatin1(ad));
        kutu->setFocus();
        QTest::keyClick(kutu, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(kutu, Qt::Key_Delete);
        metinYaz(kutu, metin);
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        kok = std::make_unique<QTemporaryDir>();
        ctxSifirla();
        ctx().VeriYolu = kok->path();
        diyaloglar = std::make_unique<SahteDiyaloglar>();
    }
    void cleanup()
    {
        diyaloglar->dogrula();
        diyaloglar.reset();
    }

    void sendDeliversAndStoresTheRecipient()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        hesapYaz(sunucu.port());
        const QString ek = kok->filePath(QStringLiteral("karne.pdf"));
        QByteArray ekVerisi("%PDF-1.4\n");
        for (int i = 0; i < 3000; ++i)
            ekVerisi.append(char(i % 253));
        dosyaYaz(ek, ekVerisi);
        Frm_Email w;
        ac(w);
        yaz(&w, "Txt_Kime", QStringLiteral("veli@ev.test"));
        yaz(&w, "Txt_Konu", QStringLiteral("Şubat sınavı"));
        yaz(&w, "Txt_Dosya", ek);
        yaz(&w, "Txt_Mesaj", QStringLiteral("Merhaba"));
        diyaloglar->kutular.expect({.textContains = QStringLiteral(" BİLGİLERİNİZ GÖNDERİLMİŞTİR. \r\n"), .icon = Icon::Exclamation});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(!w.isVisible());

        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QCOMPARE(iletiler[0].alicilar, QStringList{QStringLiteral("veli@ev.test")});
        QCOMPARE(iletiler[0].konu, QStringLiteral("Şubat sınavı"));
        QVERIFY(iletiler[0].kimden.startsWith(QStringLiteral("Okul Müdürlüğü")));
        QCOMPARE(iletiler[0].metin.trimmed(), QStringLiteral("Merhaba"));
        QCOMPARE(iletiler[0].ekler.value(QStringLiteral("karne.pdf")), ekVerisi);
        // Nobody picked a name: the recipient is stored under the sender's own address.
        QCOMPARE(AdresDefteriAdlari(), QStringList{QStringLiteral("okul@okul.test")});
        QCOMPARE(AdresDefteriAdresi(QStringLiteral("okul@okul.test")), QStringLiteral("veli@ev.test"));
    }

    void failureIsShownAndTheEntryStillWritten()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QString(), {QStringLiteral("yok@ev.test")});
        hesapYaz(sunucu.port());
        dosyaYaz(kok->filePath(QStringLiteral("email.lst")), "[E-Mail]\r\nAli=yok@ev.test\r\n");
        Frm_Email w;
        ac(w);
        auto* ad = kontrol<QComboBox>(&w, QStringLiteral("Com_AdSoyad"));
        yaz(&w, "Com_AdSoyad", QStringLiteral("Ali"));
        yaz(&w, "Txt_Kime", QStringLiteral("yok@ev.test"));
        QCOMPARE(ad->currentText(), QStringLiteral("Ali"));
        diyaloglar->kutular.expect({.textContains = QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\n"), .icon = Icon::None});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(!w.isVisible());
        QVERIFY(sunucu.iletiler().isEmpty());
        auto* log = kontrol<QListWidget>(&w, QStringLiteral("List1"));
        QCOMPARE(log->item(log->count() - 1)->text(), QStringLiteral("MAİL GÖNDERİLEMEDİ."));
        QCOMPARE(AdresDefteriAdlari(), QStringList{QStringLiteral("Ali")});
    }

    // The test server offers no SMTPUTF8: a sender address with letters outside ASCII sends
    // nothing, and the box says why, as for such a recipient.
    void senderOutsideAsciiIsRefused()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        hesapYaz(sunucu.port(), QStringLiteral("müdür@okul.test"));
        Frm_Email w;
        ac(w, QStringLiteral("müdür@okul.test"));
        yaz(&w, "Txt_Kime", QStringLiteral("veli@ev.test"));
        yaz(&w, "Txt_Mesaj", QStringLiteral("Merhaba"));
        diyaloglar->kutular.expect(
            {.textContains = QStringLiteral(" MAİL GÖNDERİLEMEDİ. \r\n\r\nSunucu, ASCII dışı harf içeren e-posta adreslerini "
                                            "kabul etmiyor; ileti bu gönderen adresiyle gönderilmedi: müdür@okul.test")});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(sunucu.iletiler().isEmpty());
    }

    // The outcome closes the window, and so does a close asked for during the send, but only once
    // Send has returned; meanwhile the buttons are off.
    void closingWaitsForTheSend()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        hesapYaz(sunucu.port());
        Frm_Email w;
        ac(w);
        bool acikKaldi = true;
        bool dugmelerKapali = true;
        auto* bilesen = w.findChild<mail::vbSendMail*>();
        connect(bilesen, &mail::vbSendMail::Status, &w, [&] {
            w.close();
            acikKaldi = acikKaldi && w.isVisible();
            for (const char* d : {"Cmd_Send", "Cmd_Exit", "Command2"})
                dugmelerKapali = dugmelerKapali && !kontrol<QPushButton>(&w, QString::fromLatin1(d))->isEnabled();
        });
        diyaloglar->kutular.expect({.textContains = QStringLiteral("BİLGİLERİNİZ GÖNDERİLMİŞTİR.")});
        tikla(&w, QStringLiteral("Cmd_Send"));
        QVERIFY(acikKaldi);
        QVERIFY(dugmelerKapali);
        QVERIFY(!w.isVisible());
        QCOMPARE(sunucu.iletiler().size(), 1);
    }

    void sendButtonFollowsTheRecipient_data()
    {
        QTest::addColumn<QString>("kime");
        QTest::addColumn<bool>("acik");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no at sign") << "veli" << false;
        QTest::newRow("address") << "veli@ev.test" << true;
        QTest::newRow("two addresses") << "a@ev.test;b" << true;
    }
    void sendButtonFollowsTheRecipient()
    {
        QFETCH(QString, kime);
        QFETCH(bool, acik);
        hesapYaz(1);
        Frm_Email w;
        ac(w);
        QVERIFY(kontrol<QPushButton>(&w, QStringLiteral("Cmd_Send"))->isEnabled());
        yaz(&w, "Txt_Kime", kime);
        QCOMPARE(kontrol<QPushButton>(&w, QStringLiteral("Cmd_Send"))->isEnabled(), acik);
    }

    void pickingANameSetsTheRecipient_data()
    {
        QTest::addColumn<int>("adim");
        QTest::addColumn<QString>("kime");
        QTest::addColumn<bool>("acik");
        QTest::newRow("address") << 1 << "z@ev.test" << true;
        QTest::newRow("empty address") << 2 << "" << false;
        QTest::newRow("empty name") << 3 << "Keyname Hatası" << false;
    }
    void pickingANameSetsTheRecipient()
    {
        QFETCH(int, adim);
        QFETCH(QString, kime);
        QFETCH(bool, acik);
        hesapYaz(1);
        dosyaYaz(kok->filePath(QStringLiteral("email.lst")), "[E-Mail]\r\nAli=a@ev.test\r\nZeynep=z@ev.test\r\nokul=\r\n=x@ev.test\r\n");
        Frm_Email w;
        ac(w);
        auto* ad = kontrol<QComboBox>(&w, QStringLiteral("Com_AdSoyad"));
        QCOMPARE(ad->count(), 4);
        ad->setFocus();
        // The list starts on its first name; each arrow press picks the next one.
        for (int i = 0; i < adim; ++i)
            QTest::keyClick(ad, Qt::Key_Down);
        QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("Txt_Kime"))->text(), kime);
        QCOMPARE(kontrol<QPushButton>(&w, QStringLiteral("Cmd_Send"))->isEnabled(), acik);
    }
};

QTEST_MAIN(TstFrmEmail)
#include "tst_Frm_Email.moc"
