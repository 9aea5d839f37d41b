#include "messaging/Frm_EMailProperties.h"

#include "core/WorkingContext.h"
#include "messaging/SmtpHesabi.h"
#include "support/PencereTestleri.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

QString metin(QWidget* w, const char* ad)
{
    return kontrol<QLineEdit>(w, QString::fromLatin1(ad))->text();
}

void yaz(QWidget* w, const char* ad, const QString& deger)
{
    auto* kutu = kontrol<QLineEdit>(w, QString::fromLatin1(ad));
    kutu->clear();
    QTest::keyClicks(kutu, deger);
}

} // namespace

class TestFrmEMailProperties : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> kok;
    std::unique_ptr<SahteDiyaloglar> diyaloglar;

    QString dosya() const { return kok->filePath(QStringLiteral("emailsmtp.ini")); }
    void dosyaYaz(const QByteArray& icerik)
    {
        QFile f(dosya());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(icerik);
    }
    QByteArray dosyaOku() const
    {
        QFile f(dosya());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

    void noFileShowsPresetsAndFirstSaveWritesEightKeys()
    {
        Frm_EMailProperties w;
        QCOMPARE(metin(&w, "Txt_Smtp"), QStringLiteral("localhost"));
        QCOMPARE(metin(&w, "Txt_Port"), QStringLiteral("25"));
        for (const char* ad : {"Txt_AdSoyad", "Txt_EMail", "Txt_UserName", "Txt_User_Pass"})
            QVERIFY(metin(&w, ad).isEmpty());
        QVERIFY(!kontrol<QCheckBox>(&w, QStringLiteral("chkSMTPAuth"))->isChecked());
        QVERIFY(!kontrol<QCheckBox>(&w, QStringLiteral("chkSSL"))->isChecked());
        yaz(&w, "Txt_AdSoyad", QStringLiteral("Ali Veli"));
        yaz(&w, "Txt_EMail", QStringLiteral("ali@okul.test"));
        tikla(&w, QStringLiteral("Cmd_Ok"));
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(dosyaOku().replace("\r", ""),
                 QByteArray("[E-Mail Properties]\nSMTP=localhost\nPort=25\nAdSoyad=Ali Veli\nE-Mail=ali@okul.test\n"
                            "UserName= \nUserPass= \nSMTPAuth=0 \nSslKullan=0 \n"));
        QVERIFY(EPostaAyari(QStringLiteral("UserName")).isEmpty());
        QVERIFY(EPostaAyari(QStringLiteral("UserPass")).isEmpty());
    }

    void storedValuesFillTheBoxes_data()
    {
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("port");
        QTest::addColumn<bool>("yetki");
        QTest::addColumn<bool>("ssl");
        QTest::newRow("no port") << QByteArray("SMTP=mail.okul\r\n") << "587" << false << false;
        QTest::newRow("word port") << QByteArray("SMTP=mail.okul\r\nPort=abc\r\n") << "587" << false << false;
        QTest::newRow("port 0") << QByteArray("SMTP=mail.okul\r\nPort=0\r\n") << "587" << false << false;
        QTest::newRow("port with blanks") << QByteArray("SMTP=mail.okul\r\nPort=  465  \r\n") << "465" << false << false;
        QTest::newRow("ticks with blank") << QByteArray("SMTP=mail.okul\r\nSMTPAuth=1 \r\nSslKullan=1 \r\n") << "587" << true << true;
        QTest::newRow("ticks without blank") << QByteArray("SMTP=mail.okul\r\nSMTPAuth=1\r\nSslKullan=1\r\n") << "587" << true << true;
        QTest::newRow("other tick values") << QByteArray("SMTP=mail.okul\r\nSMTPAuth=2\r\nSslKullan=-1\r\n") << "587" << false << false;
        QTest::newRow("word tick") << QByteArray("SMTP=mail.okul\r\nSMTPAuth=evet\r\nSslKullan=x\r\n") << "587" << false << false;
        QTest::newRow("capital keys") << QByteArray("SMTP=mail.okul\r\nPORT=2525\r\nSMTPAUTH=1\r\nSSLKULLAN=1\r\n") << "2525" << true << true;
        QTest::newRow("small keys") << QByteArray("smtp=mail.okul\r\nport=2525\r\nsmtpauth=1\r\nsslkullan=1\r\n") << "2525" << true << true;
    }
    void storedValuesFillTheBoxes()
    {
        QFETCH(QByteArray, icerik);
        QFETCH(QString, port);
        QFETCH(bool, yetki);
        QFETCH(bool, ssl);
        dosyaYaz("[E-Mail Properties]\r\n" + icerik);
        Frm_EMailProperties w;
        QCOMPARE(metin(&w, "Txt_Smtp"), QStringLiteral("mail.okul"));
        QCOMPARE(metin(&w, "Txt_Port"), port);
        QCOMPARE(kontrol<QCheckBox>(&w, QStringLiteral("chkSMTPAuth"))->isChecked(), yetki);
        QCOMPARE(kontrol<QCheckBox>(&w, QStringLiteral("chkSSL"))->isChecked(), ssl);
        QCOMPARE(SmtpHesabiOku().yetkiDenetimi, yetki);
        QCOMPARE(SmtpHesabiOku().ssl, ssl);
    }

    void emptyRequiredBoxStopsTheSave_data()
    {
        QTest::addColumn<QString>("kutu");
        QTest::addColumn<QString>("mesaj");
        QTest::newRow("server of blanks") << "Txt_Smtp" << "SMTP Server adını";
        QTest::newRow("port") << "Txt_Port" << "SMTP Port numarasını";
        QTest::newRow("name") << "Txt_AdSoyad" << "Adınız ve Soyadınızı";
        QTest::newRow("address") << "Txt_EMail" << "E-Mail adresinizi";
    }
    void emptyRequiredBoxStopsTheSave()
    {
        QFETCH(QString, kutu);
        QFETCH(QString, mesaj);
        Frm_EMailProperties w;
        // Every later box is empty as well: the first empty one wins.
        yaz(&w, "Txt_Smtp", kutu == QLatin1String("Txt_Smtp") ? QStringLiteral("   ") : QStringLiteral("mail.okul"));
        yaz(&w, "Txt_Port", kutu == QLatin1String("Txt_Port") ? QString() : QStringLiteral("25"));
        yaz(&w, "Txt_AdSoyad", kutu == QLatin1String("Txt_AdSoyad") ? QString() : QStringLiteral("Ali"));
        w.show();
        diyaloglar->kutular.expect({.textContains = mesaj, .title = QStringLiteral("Marun"), .icon = Icon::Information});
        tikla(&w, QStringLiteral("Cmd_Ok"));
        QVERIFY(!QFile::exists(dosya()));
        QCOMPARE(w.focusWidget(), kontrol<QLineEdit>(&w, kutu));
    }

    void passwordIsStoredCodedAndAPlainOneStillReads()
    {
        {
            Frm_EMailProperties w;
            yaz(&w, "Txt_AdSoyad", QStringLiteral("Ali"));
            yaz(&w, "Txt_EMail", QStringLiteral("a@b"));
            yaz(&w, "Txt_User_Pass", QStringLiteral("Gizli Sifre 123"));
            QCOMPARE(kontrol<QLineEdit>(&w, QStringLiteral("Txt_User_Pass"))->echoMode(), QLineEdit::Password);
            tikla(&w, QStringLiteral("Cmd_Ok"));
        }
        const QByteArray icerik = dosyaOku();
        QVERIFY(!icerik.contains("Gizli"));
        QVERIFY(icerik.contains("UserPass={K}"));
        QCOMPARE(EPostaAyari(QStringLiteral("UserPass")), QStringLiteral("Gizli Sifre 123"));
        {
            Frm_EMailProperties w;
            QCOMPARE(metin(&w, "Txt_User_Pass"), QStringLiteral("Gizli Sifre 123"));
            kontrol<QLineEdit>(&w, QStringLiteral("Txt_User_Pass"))->clear();
            tikla(&w, QStringLiteral("Cmd_Ok"));
        }
        QVERIFY(dosyaOku().contains("UserPass= \r\n"));
        QVERIFY(EPostaAyari(QStringLiteral("UserPass")).isEmpty());

        dosyaYaz("[E-Mail Properties]\r\nSMTP=mail.okul\r\nUserPass=eski sifre \r\n");
        Frm_EMailProperties w;
        QCOMPARE(metin(&w, "Txt_User_Pass"), QStringLiteral("eski sifre"));
        yaz(&w, "Txt_AdSoyad", QStringLiteral("Ali"));
        yaz(&w, "Txt_EMail", QStringLiteral("a@b"));
        tikla(&w, QStringLiteral("Cmd_Ok"));
        QVERIFY(!dosyaOku().contains("eski"));
        QCOMPARE(EPostaAyari(QStringLiteral("UserPass")), QStringLiteral("eski sifre"));
    }

    void longPasswordsCode()
    {
        const QString uzun(100, QLatin1Char(' '));
        QCOMPARE(SmtpSifresiniAc(SmtpSifresiniKodla(uzun + QLatin1Char('x'))), uzun + QLatin1Char('x'));
    }

    void cancelAndEscapeLeaveTheFileAlone()
    {
        Frm_EMailProperties w;
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible());
        tikla(&w, QStringLiteral("Cmd_Cancel"));
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(dosya()));
    }
};

QTEST_MAIN(TestFrmEMailProperties)
#include "tst_Frm_EMailProperties.moc"
