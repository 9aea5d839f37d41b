#include "platform/mail/vbSendMail.h"

#include "support/EpostaOkuyucu.h"
#include "support/SmtpTestSunucusu.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

struct Olaylar {
    QStringList durumlar;
    QStringList basarisizlar;
    int basarili = 0;
    QList<long> yuzdeler;
};

void bagla(mail::vbSendMail& m, Olaylar& o)
{
    QObject::connect(&m, &mail::vbSendMail::Status, [&o](const QString& s) { o.durumlar << s; });
    QObject::connect(&m, &mail::vbSendMail::SendFailed, [&o](const QString& s) { o.basarisizlar << s; });
    QObject::connect(&m, &mail::vbSendMail::SendSuccesful, [&o] { ++o.basarili; });
    QObject::connect(&m, &mail::vbSendMail::Progress, [&o](long y) { o.yuzdeler << y; });
}

void hazirla(mail::vbSendMail& m, const SmtpTestSunucusu& s)
{
    m.SMTPHost = QStringLiteral("127.0.0.1");
    m.SMTPPort = s.port();
    m.from = QStringLiteral("okul@okul.test");
    m.FromDisplayName = QStringLiteral("Işık Koleji Müdürlüğü");
    m.CAFile = s.caDosyasi();
    m.Timeout = 10;
}

} // namespace

class TstVbSendMail : public QObject {
    Q_OBJECT
    QTemporaryDir dizin;

    QString ekYaz(const QString& ad, int boy)
    {
        QByteArray veri(boy, '\0');
        for (int i = 0; i < boy; ++i)
            veri[i] = char((i * 131 + 7) & 0xFF);
        QFile f(dizin.filePath(ad));
        f.open(QIODevice::WriteOnly);
        f.write(veri);
        return f.fileName();
    }

private slots:
    void deliversOverEveryKindOfConnection_data()
    {
        QTest::addColumn<int>("kip");
        QTest::addColumn<bool>("tlsIste");
        QTest::newRow("plain") << int(SmtpTestSunucusu::Duz) << false;
        QTest::newRow("starttls offered") << int(SmtpTestSunucusu::StartTls) << false;
        QTest::newRow("starttls required") << int(SmtpTestSunucusu::StartTls) << true;
        QTest::newRow("implicit tls") << int(SmtpTestSunucusu::Tls) << true;
    }
    void deliversOverEveryKindOfConnection()
    {
        QFETCH(int, kip);
        QFETCH(bool, tlsIste);
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Kip(kip), QStringLiteral("okul:Gizli Şifre"));
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.UseTLS = tlsIste;
        if (kip == SmtpTestSunucusu::Tls)
            m.ImplicitTLSPort = sunucu.port();
        m.UseAuthentication = true;
        m.UserName = QStringLiteral("okul");
        m.Password = QStringLiteral("Gizli Şifre");
        m.Recipient = QStringLiteral("veli1@ev.test;veli2@ev.test");
        m.RecipientDisplayName = QStringLiteral("7 - Ayşe Çağlar");
        m.Subject = QStringLiteral("Ayşe Çağlar'ın 05.03.2024 tarihli LGS Sınav Sonucu");
        m.Message = QStringLiteral("Merhaba, sonuçlar ektedir.");
        m.Attachment = ekYaz(QStringLiteral("karne_7.pdf"), 100 * 1024 + 5);
        QVERIFY(m.Connect());
        m.Send();
        m.Disconnect();
        QCOMPARE(o.basarisizlar, QStringList());
        QCOMPARE(o.basarili, 1);
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QCOMPARE(iletiler[0].alicilar, (QStringList{QStringLiteral("veli1@ev.test"), QStringLiteral("veli2@ev.test")}));
        QCOMPARE(iletiler[0].konu, m.Subject);
        QVERIFY2(iletiler[0].kimden.startsWith(QStringLiteral("Işık Koleji Müdürlüğü")), qPrintable(iletiler[0].kimden));
        QCOMPARE(iletiler[0].metin, m.Message);
        QFile ek(m.Attachment);
        QVERIFY(ek.open(QIODevice::ReadOnly));
        QCOMPARE(iletiler[0].ekler.value(QStringLiteral("karne_7.pdf")), ek.readAll());
        QVERIFY(iletiler[0].ham.contains("Content-Type: application/pdf"));
        for (const char* adim : {"Connecting to Server...", "Initializing Communications...", "Sending Login Authentication...",
                                 "Host Login OK!", "Sending Sender Information...", "Sending Recipient Information...",
                                 "Sending Message...", "Sending Attachment...", "Transmission Complete..."})
            QVERIFY2(o.durumlar.contains(QString::fromLatin1(adim)), adim);
        QVERIFY(!o.durumlar.join(QLatin1Char('\n')).contains(QStringLiteral("Gizli")));
        QCOMPARE(o.yuzdeler.isEmpty() ? 100 : o.yuzdeler.last(), 100);
    }

    void refusedLoginFails()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QStringLiteral("okul:dogru"));
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.UseAuthentication = true;
        m.UserName = QStringLiteral("okul");
        m.Password = QStringLiteral("yanlis");
        m.Recipient = QStringLiteral("veli@ev.test");
        QVERIFY(!m.Connect());
        QVERIFY(o.durumlar.contains(QStringLiteral("Host Login Failed!")));
        m.Send();
        QCOMPARE(o.basarisizlar.size(), 1);
        QCOMPARE(o.basarili, 0);
        QVERIFY(sunucu.iletiler().isEmpty());
    }

    void oneConnectionServesManySendsAndRefusedRecipientFailsOnlyItsMessage()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QString(), {QStringLiteral("yok@ev.test")});
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        QVERIFY(m.Connect());
        for (const char* a : {"bir@ev.test", "iki@ev.test"}) {
            m.Recipient = QString::fromLatin1(a);
            m.Send();
        }
        QCOMPARE(o.durumlar.count(QStringLiteral("Connecting to Server...")), 1);
        for (const char* a : {"yok@ev.test", "uc@ev.test"}) {
            m.Recipient = QString::fromLatin1(a);
            m.Send();
        }
        QCOMPARE(o.basarili, 3);
        QCOMPARE(o.basarisizlar, QStringList{QStringLiteral("Missing or Invalid Recipient E-mail Address")});
        QCOMPARE(sunucu.iletiler().size(), 3);
    }

    void validationFailures_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("deger");
        QTest::addColumn<QString>("aciklama");
        QTest::newRow("no host") << "host" << "" << "Invalid Host Name";
        QTest::newRow("no recipient") << "to" << "" << "No Recipient E-mail Address Specified";
        QTest::newRow("bad recipient") << "to" << "veli.ev.test" << "Missing or Invalid Recipient E-mail Address";
        QTest::newRow("bad sender") << "from" << "okul" << "Missing or Invalid Sender E-mail Address";
        QTest::newRow("missing file") << "file" << "/yok/karne.pdf" << "The file you tried to attach does not exist";
    }
    void validationFailures()
    {
        QFETCH(QString, alan);
        QFETCH(QString, deger);
        QFETCH(QString, aciklama);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        m.SMTPHost = QStringLiteral("127.0.0.1");
        m.SMTPPort = 1;
        m.from = QStringLiteral("okul@okul.test");
        m.Recipient = QStringLiteral("veli@ev.test");
        if (alan == QLatin1String("host")) m.SMTPHost = deger;
        if (alan == QLatin1String("to")) m.Recipient = deger;
        if (alan == QLatin1String("from")) m.from = deger;
        if (alan == QLatin1String("file")) m.Attachment = deger;
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList{aciklama});
    }

    // What arrives: no header a text adds, a quoted name that stays one, Cc shown in its own
    // header, Bcc in the envelope only, dots at line starts single.
    void headersAndBodyArriveAsWritten()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.FromDisplayName = QStringLiteral("Okul \"Merkez\" Mudurlugu");
        m.Recipient = QStringLiteral("veli@ev.test");
        m.RecipientDisplayName = QStringLiteral("7 - Ali\r\nBcc: gizli@kotu.test");
        m.CcRecipient = QStringLiteral("anne@ev.test");
        m.BccRecipient = QStringLiteral("arsiv@okul.test");
        m.Subject = QStringLiteral("Sonuc\r\nX-Injected: yes");
        m.Message = QStringLiteral(".nokta\r\n..iki\r\n.\r\nson");
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList());
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        const AlinanIleti& i = iletiler[0];
        QCOMPARE(i.alicilar, (QStringList{QStringLiteral("veli@ev.test"), QStringLiteral("anne@ev.test"),
                                          QStringLiteral("arsiv@okul.test")}));
        const QByteArray basliklar = i.ham.left(i.ham.indexOf("\r\n\r\n") + 2);
        QVERIFY2(!basliklar.contains("\r\nX-Injected"), basliklar.constData());
        QVERIFY2(!basliklar.contains("\r\nBcc"), basliklar.constData());
        QVERIFY2(!basliklar.contains("arsiv@okul.test"), basliklar.constData());
        QVERIFY2(basliklar.contains("\r\nFrom: \"Okul \\\"Merkez\\\" Mudurlugu\" <okul@okul.test>\r\n"), basliklar.constData());
        QVERIFY2(basliklar.contains("\r\nTo: \"7 - Ali  Bcc: gizli@kotu.test\" <veli@ev.test>\r\n"), basliklar.constData());
        QVERIFY2(basliklar.contains("\r\nCc: <anne@ev.test>\r\n"), basliklar.constData());
        QCOMPARE(i.konu, QStringLiteral("Sonuc  X-Injected: yes"));
        QCOMPARE(i.metin, m.Message);
    }

    // A reader shows the subject, the display names and the attached file's name as they were
    // given, whatever their letters and length, and every header line is 7-bit and folded.
    void headerTextsReachTheReaderWhole_data() { zorBaslikMetinleri(); }
    void headerTextsReachTheReaderWhole()
    {
        QFETCH(QString, konu);
        QFETCH(QString, gonderenAdi);
        QFETCH(QString, aliciAdi);
        QFETCH(QString, ekAdi);
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.FromDisplayName = gonderenAdi;
        m.Recipient = QStringLiteral("veli@ev.test");
        m.RecipientDisplayName = aliciAdi;
        m.Subject = konu;
        m.Message = QStringLiteral("Merhaba");
        m.Attachment = ekYaz(ekAdi, 300);
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList());
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QFile ek(m.Attachment);
        QVERIFY(ek.open(QIODevice::ReadOnly));
        okuyucuAyniGorur(iletiler[0].ham, konu, {{gonderenAdi, QStringLiteral("okul@okul.test")}},
                         {{aliciAdi, QStringLiteral("veli@ev.test")}}, ekAdi, ek.readAll());
    }

    // The test server offers no SMTPUTF8: an address with letters outside ASCII goes neither into
    // the envelope nor into To:, is named in the failure, and the others still get the message.
    void addressOutsideAsciiIsLeftOutWithoutSmtputf8_data()
    {
        QTest::addColumn<QString>("alicilar");
        QTest::addColumn<QStringList>("ulasan");
        QTest::newRow("alone") << QStringLiteral("ayşe@ev.test") << QStringList();
        QTest::newRow("beside another") << QStringLiteral("veli@ev.test;ayşe@ev.test") << QStringList{"veli@ev.test"};
    }
    void addressOutsideAsciiIsLeftOutWithoutSmtputf8()
    {
        QFETCH(QString, alicilar);
        QFETCH(QStringList, ulasan);
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.Recipient = alicilar;
        m.Message = QStringLiteral("Merhaba");
        m.Send();
        QCOMPARE(o.basarisizlar.size(), 1);
        QVERIFY2(o.basarisizlar[0].contains(QStringLiteral("ASCII dışı harf")) && o.basarisizlar[0].endsWith(QStringLiteral("ayşe@ev.test")),
                 qPrintable(o.basarisizlar[0]));
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), ulasan.size());
        if (!ulasan.isEmpty()) {
            QCOMPARE(iletiler[0].alicilar, ulasan);
            QVERIFY2(!iletiler[0].ham.contains("ay\xc5\x9fe"), iletiler[0].ham.constData());
        }
    }

    // An address that would add a command to the dialogue is refused before anything is sent.
    void addressWithALineBreakIsRefused()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.EmailAddressValidation = 0;
        m.Recipient = QStringLiteral("veli@ev.test\r\nRCPT TO:<kotu@kotu.test>");
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList{QStringLiteral("Missing or Invalid Recipient E-mail Address")});
        QVERIFY(sunucu.iletiler().isEmpty());
    }

    // A server that answers DATA and then reads no more: the send ends as a time-out.
    void stalledServerEndsAsATimeOut()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QString(), {}, true);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.Timeout = 2;
        m.Recipient = QStringLiteral("veli@ev.test");
        m.Attachment = ekYaz(QStringLiteral("buyuk.pdf"), 4 * 1024 * 1024);
        m.Send();
        QCOMPARE(o.basarili, 0);
        QCOMPARE(o.basarisizlar, QStringList{QStringLiteral("Timeout occurred: The SMTP Host did not respond to the request")});
    }

    // A login goes out only over TLS unless the server is this machine.
    void tlsRequiredForALoginAwayFromThisMachine_data()
    {
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<QString>("kullanici");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("zorunlu");
        QTest::newRow("remote with login") << "smtp.okul.test" << "okul" << false << true;
        QTest::newRow("remote address with login") << "192.168.1.20" << "okul" << false << true;
        QTest::newRow("remote without login") << "smtp.okul.test" << "" << false << false;
        QTest::newRow("remote, TLS asked") << "smtp.okul.test" << "" << true << true;
        QTest::newRow("loopback address") << "127.0.0.1" << "okul" << false << false;
        QTest::newRow("loopback 127/8") << " 127.1.2.3 " << "okul" << false << false;
        QTest::newRow("localhost") << "LocalHost" << "okul" << false << false;
        QTest::newRow("ipv6 loopback") << "[::1]" << "okul" << false << false;
        QTest::newRow("looks like loopback") << "127.0.0.1.okul.test" << "okul" << false << true;
        QTest::newRow("localhost domain") << "localhost.okul.test" << "okul" << false << true;
        QTest::newRow("signed part") << "127.+0.0.1" << "okul" << false << true;
        QTest::newRow("blank in a part") << "127. 0.0.1" << "okul" << false << true;
        QTest::newRow("part past 255") << "127.0.0.256" << "okul" << false << true;
    }
    void tlsRequiredForALoginAwayFromThisMachine()
    {
        QFETCH(QString, sunucu);
        QFETCH(QString, kullanici);
        QFETCH(bool, tls);
        mail::SmtpSunucusu s;
        s.sunucu = sunucu;
        s.port = 587;
        s.kullanici = kullanici;
        s.tls = tls;
        QTEST(mail::TlsZorunlu(s), "zorunlu");
    }

    // A server that does not offer STARTTLS when TLS is required: nothing is sent, the login
    // neither, and the refusal says why.
    void serverWithoutTlsIsRefusedWhenTlsIsRequired()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QStringLiteral("okul:Gizli"));
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.UseTLS = true;
        m.UseAuthentication = true;
        m.UserName = QStringLiteral("okul");
        m.Password = QStringLiteral("Gizli");
        m.Recipient = QStringLiteral("veli@ev.test");
        m.Send();
        QCOMPARE(o.basarisizlar.size(), 1);
        QVERIFY2(o.basarisizlar[0].contains(QStringLiteral("does not offer a secure (TLS) connection")),
                 qPrintable(o.basarisizlar[0]));
        QVERIFY(!o.durumlar.contains(QStringLiteral("Sending Login Authentication...")));
        QVERIFY(sunucu.iletiler().isEmpty());
    }

    void untrustedCertificateIsRefused()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::StartTls);
        mail::vbSendMail m;
        Olaylar o;
        bagla(m, o);
        hazirla(m, sunucu);
        m.CAFile.clear();
        m.UseTLS = true;
        m.Recipient = QStringLiteral("veli@ev.test");
        m.Send();
        QCOMPARE(o.basarisizlar.size(), 1);
        QVERIFY(sunucu.iletiler().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstVbSendMail)
#include "tst_vbsendmail.moc"
