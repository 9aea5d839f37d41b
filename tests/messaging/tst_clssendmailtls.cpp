#include "messaging/clsSendMAilTLS.h"

#include "core/WorkingContext.h"
#include "platform/ini/IniFile.h"
#include "support/EpostaOkuyucu.h"
#include "support/PencereTestleri.h"
#include "support/SmtpTestSunucusu.h"

#include <QTemporaryDir>

namespace {

const QString kAdres = QStringLiteral("Hatalı E-Posta Adresi !!");
const QString kSunucu = QStringLiteral("Mail Server Adını Hatalı Tanımladınız.");
const QString kPort = QStringLiteral("Mail Server Portu Hatalıdır. (465,587,25,...)");
const QString kEk = QStringLiteral("EPosta'ya eklenecek dosya bulunamadı.");

struct Olaylar {
    QStringList sirasi; // "ok", "fail:<text>", "status:<text>", "progress:<n>"
    QStringList basarisizlar;
    int basarili = 0;
};

void bagla(clsSendMAilTLS& m, Olaylar& o)
{
    QObject::connect(&m, &clsSendMAilTLS::SendSuccesful, [&o] { ++o.basarili; o.sirasi << QStringLiteral("ok"); });
    QObject::connect(&m, &clsSendMAilTLS::SendFailed, [&o](const QString& s) { o.basarisizlar << s; o.sirasi << QStringLiteral("fail"); });
    QObject::connect(&m, &clsSendMAilTLS::Status, [&o](const QString& s) { o.sirasi << QStringLiteral("status:") + s; });
    QObject::connect(&m, &clsSendMAilTLS::Progress, [&o](long y) { o.sirasi << QStringLiteral("progress:%1").arg(y); });
}

} // namespace

class TstClsSendMAilTLS : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> kok;
    std::unique_ptr<SahteDiyaloglar> diyaloglar;

    QString ayarDosyasi() const { return kok->filePath(QStringLiteral("sistem/vbSendMail.ini")); }
    QByteArray ayarlar() const
    {
        QFile f(ayarDosyasi());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString dosya(const QString& ad, int boy)
    {
        QFile f(kok->filePath(ad));
        f.open(QIODevice::WriteOnly);
        QByteArray veri(boy, '\0');
        for (int i = 0; i < boy; ++i)
            veri[i] = char((i * 131 + 7) & 0xFF);
        f.write(veri);
        return f.fileName();
    }
    // A sender that checks hosts by the domain test only, so nothing goes to the network.
    static void cevrimdisi(clsSendMAilTLS& m) { m.setSMTPHostValidation(0); }
    // A sender from okul@okul.com to the loopback server, the host taken as it is.
    static void yerelSunucuya(clsSendMAilTLS& m, const SmtpTestSunucusu& sunucu)
    {
        m.setSMTPHostValidation(0);
        m.setSMTPHost(QStringLiteral("127.0.0.1"));
        m.setSMTPPort(sunucu.port());
        m.setFrom(QStringLiteral("okul@okul.com"));
    }
    // The delivery fails at once (no server): its box is answered.
    void sunucusuzGonder(clsSendMAilTLS& m)
    {
        diyaloglar->kutular.expect({.textContains = QStringLiteral("failed to connect"), .buttons = Buttons::Ok});
        m.Send();
    }

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        kok = std::make_unique<QTemporaryDir>();
        ctxSifirla();
        ctx().VeriYolu = kok->path();
        qputenv("SINAV_SISTEM_YOLU", kok->filePath(QStringLiteral("sistem")).toLocal8Bit());
        diyaloglar = std::make_unique<SahteDiyaloglar>();
    }
    void cleanup()
    {
        diyaloglar->dogrula();
        diyaloglar.reset();
    }

    void startsWithDefaultsAndTouchesNoSettings()
    {
        clsSendMAilTLS m;
        QCOMPARE(m.SMTPPort(), 25L);
        QCOMPARE(m.SMTPHostValidation(), 3L);
        QCOMPARE(m.EmailAddressValidation(), 1L);
        QCOMPARE(m.ConnectTimeout(), 40L);
        QCOMPARE(m.MessageTimeout(), 60L);
        QCOMPARE(m.ConnectRetry(), 4L);
        QCOMPARE(m.MaxRecipients(), 100L);
        QCOMPARE(m.Delimiter(), QStringLiteral(";"));
        QCOMPARE(m.Priority(), 3L);
        QCOMPARE(m.Recipient(), QString());
        QCOMPARE(m.Attachment(), QString());
        QVERIFY(m.PendingErrors().isEmpty());
        m.setSMTPPort(587);
        m.setFrom(QStringLiteral("okul@okul.com"));
        QVERIFY(!QFile::exists(ayarDosyasi()));
    }

    void addressChecks_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("gecerli");
        QTest::newRow("plain") << "veli@ev.com" << true;
        QTest::newRow("country code") << "veli@okul.k12.tr" << true;
        QTest::newRow("two addresses") << "a@ev.com;b@ev.net" << true;
        QTest::newRow("empty text") << "" << true;
        QTest::newRow("trailing delimiter") << "a@ev.com;" << false;
        QTest::newRow("two at signs") << "a@b@ev.com" << false;
        QTest::newRow("domain without dot") << "veli@localhost" << false;
        QTest::newRow("dotted 239") << "veli@239.1.2.3" << true;
        QTest::newRow("dotted 240") << "veli@240.1.2.3" << false;
        QTest::newRow("single letter label") << "veli@ev.c" << true;
        QTest::newRow("fragment of a code") << "veli@ev.om" << true;
        QTest::newRow("unknown label") << "veli@ev.xyz" << false;
        QTest::newRow("ends in a dot") << "veli@ev." << true;
        QTest::newRow("nothing before the at") << "@ev.com" << true;
    }
    void addressChecks()
    {
        QFETCH(QString, metin);
        QFETCH(bool, gecerli);
        for (int ozellik = 0; ozellik < 4; ++ozellik) {
            clsSendMAilTLS m;
            switch (ozellik) {
            case 0: m.setFrom(metin); break;
            case 1: m.setRecipient(metin); break;
            case 2: m.setCcRecipient(metin); break;
            case 3: m.setBccRecipient(metin); break;
            }
            QCOMPARE(m.PendingErrors(), gecerli ? QStringList() : QStringList{kAdres});
        }
    }

    void addressCheckOffTakesAnything()
    {
        clsSendMAilTLS m;
        m.setEmailAddressValidation(0);
        m.setRecipient(QStringLiteral("kimse"));
        QVERIFY(m.PendingErrors().isEmpty());
        QCOMPARE(m.Recipient(), QStringLiteral("kimse"));
    }

    void theFourAddressPropertiesShareOneMessage()
    {
        clsSendMAilTLS m;
        m.setFrom(QStringLiteral("okul"));
        QCOMPARE(m.PendingErrors(), QStringList{kAdres});
        m.setRecipient(QStringLiteral("veli@ev.com"));
        QVERIFY(m.PendingErrors().isEmpty());
        m.setFrom(QStringLiteral("okul@okul.com"));
        m.setRecipient(QStringLiteral("veli"));
        m.setCcRecipient(QString());
        m.setBccRecipient(QString());
        QVERIFY(m.PendingErrors().isEmpty());
    }

    void listsSplitAndTidy()
    {
        clsSendMAilTLS m;
        m.setRecipient(QStringLiteral("a@ev.com;b@ev.com"));
        QCOMPARE(m.Recipient(), QStringLiteral("a@ev.com;b@ev.com"));
        m.setRecipient(QStringLiteral("  ve\r\nli\t@ev.com  "));
        QCOMPARE(m.Recipient(), QStringLiteral("veli@ev.com"));
        QVERIFY(m.PendingErrors().isEmpty());
        m.setDelimiter(QStringLiteral(",;"));
        QCOMPARE(m.Delimiter(), QStringLiteral(","));
        m.setEmailAddressValidation(0);
        m.setRecipientDisplayName(QStringLiteral("Ali;Veli"));
        m.setDelimiter(QStringLiteral(";"));
        QCOMPARE(m.RecipientDisplayName(), QStringLiteral("Ali;Veli")); // one entry under ","
    }

    void portAndRanges_data()
    {
        QTest::addColumn<long>("port");
        QTest::addColumn<bool>("alinir");
        QTest::newRow("0") << 0L << false;
        QTest::newRow("-1") << -1L << false;
        QTest::newRow("65536") << 65536L << false;
        QTest::newRow("1") << 1L << true;
        QTest::newRow("65535") << 65535L << true;
    }
    void portAndRanges()
    {
        QFETCH(long, port);
        QFETCH(bool, alinir);
        clsSendMAilTLS m;
        m.setSMTPPort(0);
        m.setSMTPPort(587);
        QVERIFY(m.PendingErrors().isEmpty());
        m.setSMTPPort(port);
        QCOMPARE(m.SMTPPort(), alinir ? port : 587L);
        QCOMPARE(m.PendingErrors(), alinir ? QStringList() : QStringList{kPort});
    }

    void numbersOutsideTheirRange()
    {
        clsSendMAilTLS m;
        m.setConnectRetry(21);
        m.setConnectRetry(0);
        QCOMPARE(m.ConnectRetry(), 4L);
        m.setConnectRetry(20);
        QCOMPARE(m.ConnectRetry(), 20L);
        m.setConnectTimeout(121);
        QCOMPARE(m.ConnectTimeout(), 40L);
        m.setConnectTimeout(120);
        QCOMPARE(m.ConnectTimeout(), 120L);
        m.setMaxRecipients(-7);
        QCOMPARE(m.MaxRecipients(), 7L);
        m.setMessageTimeout(-30);
        QCOMPARE(m.MessageTimeout(), 30L);
        QVERIFY(m.PendingErrors().isEmpty());
    }

    void persistentSettings()
    {
        {
            clsSendMAilTLS m;
            m.setPersistentSettings(true);
            m.setSMTPHostValidation(1);
            m.setSMTPHost(QStringLiteral("posta.okul.com"));
            m.setSMTPPort(587);
            m.setFrom(QStringLiteral("okul@okul.com"));
            m.setMaxRecipients(-7);
            m.setConnectRetry(50);
            m.setUseAuthentication(true);
            m.setPassword(QStringLiteral("gizli"));
            m.setPersistentSettings(false);
        }
        const QByteArray dosya = ayarlar();
        QVERIFY2(dosya.contains("RemotePort= 587") || dosya.contains("RemotePort = 587"), dosya.constData());
        QVERIFY(dosya.contains("MaxRecipients=7"));
        QVERIFY(dosya.contains("PersistentSettings=-1"));
        QVERIFY(!dosya.contains("gizli"));
        clsSendMAilTLS m;
        QVERIFY(m.PersistentSettings());
        QCOMPARE(m.SMTPHost(), QStringLiteral("posta.okul.com"));
        QCOMPARE(m.SMTPPort(), 587L);
        QCOMPARE(m.SMTPHostValidation(), 1L);
        QCOMPARE(m.from(), QStringLiteral("okul@okul.com"));
        QCOMPARE(m.MaxRecipients(), 7L);
        QCOMPARE(m.ConnectRetry(), 50L); // no range test when read back
        QVERIFY(m.UseAuthentication());
        QCOMPARE(m.Password(), QString());
    }

    void storedValuesAreTakenAsTheyAre_data()
    {
        QTest::addColumn<QString>("deger");
        QTest::addColumn<long>("alici");
        QTest::addColumn<QStringList>("bekleyen");
        QTest::newRow("0") << "0" << 100L << QStringList();
        QTest::newRow("-5") << "-5" << 100L << QStringList();
        QTest::newRow("12") << "12" << 12L << QStringList();
        QTest::newRow("not a number") << "çok" << 0L << QStringList{QStringLiteral("Type mismatch")};
    }
    void storedValuesAreTakenAsTheyAre()
    {
        QFETCH(QString, deger);
        QFETCH(long, alici);
        QFETCH(QStringList, bekleyen);
        QDir().mkpath(kok->filePath(QStringLiteral("sistem")));
        QVERIFY(IniFile::write(ayarDosyasi(), QStringLiteral("Settings"), QStringLiteral("PersistentSettings"), QStringLiteral("-1")));
        QVERIFY(IniFile::write(ayarDosyasi(), QStringLiteral("Settings"), QStringLiteral("MaxRecipients"), deger));
        clsSendMAilTLS m;
        QCOMPARE(m.MaxRecipients(), alici);
        QCOMPARE(m.PendingErrors(), bekleyen);
    }

    void hostChecks_data()
    {
        QTest::addColumn<long>("kip");
        QTest::addColumn<QString>("sunucu");
        QTest::addColumn<bool>("gecer");
        QTest::addColumn<QString>("saklanan");
        QTest::newRow("domain test, listed code") << 1L << "mail.okul.com.tr" << true << "mail.okul.com.tr";
        QTest::newRow("domain test, no dot") << 1L << "mailsunucusu" << false << "127.0.0.1";
        QTest::newRow("empty passes") << 1L << "" << true << "";
        QTest::newRow("no check") << 0L << "her şey" << true << "her şey";
        QTest::newRow("resolving") << 3L << " localhost " << true << QStringLiteral("localhost") + QChar(0);
        QTest::newRow("not resolving") << 3L << QString(64, QLatin1Char('a')) + QStringLiteral(".com") << false << "127.0.0.1";
    }
    void hostChecks()
    {
        QFETCH(long, kip);
        QFETCH(QString, sunucu);
        QFETCH(bool, gecer);
        QFETCH(QString, saklanan);
        clsSendMAilTLS m;
        m.setSMTPHostValidation(0);
        m.setSMTPHost(QStringLiteral("127.0.0.1"));
        m.setPOP3Host(QStringLiteral("127.0.0.1"));
        m.setSMTPHostValidation(kip);
        m.setPOP3Host(sunucu);
        QCOMPARE(m.POP3Host(), saklanan);
        m.setSMTPHost(sunucu);
        const QStringList hatalar{QStringLiteral("POP3 Server Adını Hatalı Tanımladınız."), kSunucu};
        QCOMPARE(m.PendingErrors(), gecer ? QStringList() : hatalar);
        saklanan.remove(QChar(0));
        QCOMPARE(m.SMTPHost(), saklanan);
    }

    void changingTheHostCheckChecksTheHostAgain()
    {
        clsSendMAilTLS m;
        m.setSMTPHostValidation(0);
        m.setSMTPHost(QStringLiteral("sunucu"));
        m.setSMTPHostValidation(1);
        QCOMPARE(m.PendingErrors(), QStringList{kSunucu});
        QCOMPARE(m.SMTPHost(), QStringLiteral("sunucu"));
        m.setSMTPHostValidation(0);
        QVERIFY(m.PendingErrors().isEmpty());
    }

    void attachments()
    {
        const QString a = dosya(QStringLiteral("a.pdf"), 10);
        const QString b = dosya(QStringLiteral("b.pdf"), 10);
        clsSendMAilTLS m;
        m.setAttachment(a + QStringLiteral(";yok.pdf;") + b);
        QCOMPARE(m.PendingErrors(), QStringList{kEk});
        m.setAttachment(QString());
        QVERIFY(m.PendingErrors().isEmpty());
        QCOMPARE(m.Attachment(), QString());
        m.setAttachment(a + QLatin1Char(';') + b);
        QVERIFY(m.PendingErrors().isEmpty());
        QCOMPARE(m.Attachment(), a + QLatin1Char(';') + b);
    }

    void bodyText_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        const QString x998(998, QLatin1Char('x'));
        QTest::newRow("empty") << "" << "";
        QTest::newRow("998 characters") << x998 << x998;
        QTest::newRow("1200 without blanks") << QString(1200, QLatin1Char('x'))
                                             << x998 + QStringLiteral("\r\n") + QString(202, QLatin1Char('x'));
        QTest::newRow("cut after the last blank") << QString(990, QLatin1Char('a')) + QStringLiteral(" ") + QString(20, QLatin1Char('b'))
                                                  << QString(990, QLatin1Char('a')) + QStringLiteral(" \r\n") + QString(20, QLatin1Char('b'));
        // The transport stuffs the dots once: the text keeps them single.
        QTest::newRow("dot at line start") << "a\r\n.b\r\n." << "a\r\n.b\r\n.";
        QTest::newRow("CR lines") << "a\r.b" << "a\r.b";
        QTest::newRow("LF only is one line") << "a\n.b" << "a\n.b";
        QTest::newRow("long CR line keeps CR") << QStringLiteral("k\r") + QString(999, QLatin1Char('y'))
                                               << QStringLiteral("k\r") + QString(998, QLatin1Char('y')) + QStringLiteral("\ry");
    }
    void bodyText()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(clsSendMAilTLS::PrepareBodyText(metin), beklenen);
        clsSendMAilTLS m;
        m.setMessage(metin);
        QCOMPARE(m.Message(), beklenen);
    }

    void contentBase_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("folder") << "C:\\web\\resim" << "http://C:/web/resim/";
        QTest::newRow("address") << "http://okul.com/" << "http://okul.com/";
        QTest::newRow("address in capitals") << "HTTP://okul.com" << "HTTP://okul.com/";
        QTest::newRow("empty") << "" << "";
    }
    void contentBase()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        clsSendMAilTLS m;
        m.setContentBase(metin);
        QCOMPARE(m.ContentBase(), beklenen);
    }

    void timeZoneTexts_data()
    {
        QTest::addColumn<long>("sapma");
        QTest::addColumn<long>("yaz");
        QTest::addColumn<bool>("yazSaati");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("-180") << -180L << -60L << false << "+0300";
        QTest::newRow("300") << 300L << -60L << false << "-0500";
        QTest::newRow("210") << 210L << 0L << false << "-0330";
        QTest::newRow("-330") << -330L << 0L << false << "+0530";
        QTest::newRow("daylight") << 0L << -60L << true << "+0100";
    }
    void timeZoneTexts()
    {
        QFETCH(long, sapma);
        QFETCH(long, yaz);
        QFETCH(bool, yazSaati);
        QFETCH(QString, beklenen);
        QCOMPARE(clsSendMAilTLS::SaatDilimiMetni(sapma, 0, yaz, yazSaati), beklenen);
    }

    void dottedAddresses_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("noktali");
        QTest::newRow("239") << "239.255.255.255" << true;
        QTest::newRow("240") << "240.1.1.1" << false;
        QTest::newRow("three parts") << "10.1.1" << false;
        QTest::newRow("five parts") << "10.1.1.1.1" << false;
        QTest::newRow("part above 255") << "10.1.256.1" << false;
        QTest::newRow("not numeric") << "10.a.1.1" << false;
        QTest::newRow("no lower bound") << "-1.0.0.0" << true;
    }
    void dottedAddresses()
    {
        QFETCH(QString, metin);
        QFETCH(bool, noktali);
        QCOMPARE(clsSendMAilTLS::IsDottedAddress(metin), noktali);
    }

    void sendRefusesWhilePending_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<QString>("aciklama");
        QTest::newRow("no sender, no recipient") << 0 << kAdres + QStringLiteral("\r\n");
        QTest::newRow("html with uuencode") << 1 << QStringLiteral("Sending HTML requires MIME encoding\r\n");
        QTest::newRow("one too many") << 2 << QStringLiteral("Çok Fazla Kullanıcıya EMail Gönderiliyor.\r\n");
        QTest::newRow("bad port and address") << 3 << kPort + QStringLiteral("\r\n") + kAdres + QStringLiteral("\r\n");
    }
    void sendRefusesWhilePending()
    {
        QFETCH(int, durum);
        QFETCH(QString, aciklama);
        clsSendMAilTLS m;
        cevrimdisi(m);
        Olaylar o;
        bagla(m, o);
        if (durum != 0) {
            m.setFrom(QStringLiteral("okul@okul.com"));
            m.setRecipient(QStringLiteral("veli@ev.com"));
        }
        if (durum == 1) {
            m.setAsHTML(true);
            m.setEncodeType(1);
        }
        if (durum == 2) {
            m.setMaxRecipients(2);
            m.setCcRecipient(QStringLiteral("a@ev.com"));
            m.setBccRecipient(QStringLiteral("b@ev.com"));
        }
        if (durum == 3) {
            m.setSMTPPort(0);
            m.setBccRecipient(QStringLiteral("yanlis"));
        }
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList{aciklama});
        QCOMPARE(o.sirasi, QStringList{QStringLiteral("fail")});
        QVERIFY(m.PendingErrors().isEmpty());
    }

    void expectedSizeAndDisplayNames()
    {
        clsSendMAilTLS m;
        cevrimdisi(m);
        Olaylar o;
        bagla(m, o);
        m.setFrom(QStringLiteral("okul@okul.tr"));
        m.setRecipient(QStringLiteral("ab@okul.tr"));
        m.setSubject(QStringLiteral("Konu1"));
        m.setMessage(QString(100, QLatin1Char('m')));
        sunucusuzGonder(m);
        QCOMPARE(m.ExpectedTransferSize(), 332L);
        QCOMPARE(o.basarisizlar, QStringList{QStringLiteral("The transport failed to connect to the server.\r\n")});
        QVERIFY(!o.sirasi.contains(QStringLiteral("ok")));

        m.setRecipient(QStringLiteral("a@ev.com;b@ev.com"));
        m.setRecipientDisplayName(QStringLiteral("Ali;Veli;Ayşe"));
        sunucusuzGonder(m);
        QCOMPARE(m.RecipientDisplayName(), QStringLiteral("Ali;Veli"));
    }

    void inlineAttachments_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("image source") << true << "<p><img src=\"C:\\resim\\LOGO.gif\" alt=\"x\"></p>"
                                      << "<p><img src=\"cid:logo.gif\" alt=\"x\"></p>";
        QTest::newRow("unquoted") << true << "<img src=C:\\resim\\logo.gif>" << "<img src=cid:logo.gif>";
        QTest::newRow("running text") << true << "<b>ek:</b> logo.gif" << "<b>ek:</b> logo.gif";
        QTest::newRow("tag without attribute") << true << "<logo.gif>" << "<logo.gif>";
        QTest::newRow("plain text message") << false << "<img src=\"logo.gif\">" << "<img src=\"logo.gif\">";
    }
    void inlineAttachments()
    {
        QFETCH(bool, html);
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        clsSendMAilTLS m;
        cevrimdisi(m);
        m.setFrom(QStringLiteral("okul@okul.com"));
        m.setRecipient(QStringLiteral("veli@ev.com"));
        m.setAttachment(dosya(QStringLiteral("logo.gif"), 8));
        m.setAsHTML(html);
        m.setMessage(metin);
        sunucusuzGonder(m);
        QCOMPARE(m.Message(), beklenen);
    }

    void deliversOneMessagePerRecipient_data()
    {
        QTest::addColumn<int>("kip");
        QTest::addColumn<bool>("ssl");
        QTest::addColumn<bool>("yetki");
        QTest::newRow("plain") << int(SmtpTestSunucusu::Duz) << false << false;
        QTest::newRow("plain with login") << int(SmtpTestSunucusu::Duz) << false << true;
        QTest::newRow("starttls") << int(SmtpTestSunucusu::StartTls) << true << true;
        QTest::newRow("implicit tls") << int(SmtpTestSunucusu::Tls) << true << true;
    }
    void deliversOneMessagePerRecipient()
    {
        QFETCH(int, kip);
        QFETCH(bool, ssl);
        QFETCH(bool, yetki);
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Kip(kip), yetki ? QStringLiteral("okul:Gizli Şifre") : QString());
        QVERIFY(IniFile::write(kok->filePath(QStringLiteral("ayarlar.ini")), QStringLiteral("AYARLAR"),
                               QStringLiteral("EkSertifikaDosyasi"), sunucu.caDosyasi()));
        if (kip == SmtpTestSunucusu::Tls)
            QVERIFY(IniFile::write(kok->filePath(QStringLiteral("ayarlar.ini")), QStringLiteral("AYARLAR"),
                                   QStringLiteral("SmtpOrtukTlsPortu"), QString::number(sunucu.port())));
        const QString ek = dosya(QStringLiteral("karne_7.pdf"), 100 * 1024 + 5);
        clsSendMAilTLS m;
        Olaylar o;
        bagla(m, o);
        m.setSMTPHostValidation(3);
        m.setEmailAddressValidation(1);
        m.setDelimiter(QStringLiteral(";"));
        m.setSMTPHost(QStringLiteral("localhost"));
        m.setFrom(QStringLiteral("okul@okul.com"));
        m.setFromDisplayName(QStringLiteral("Işık Koleji Müdürlüğü"));
        m.setRecipient(QStringLiteral("veli1@ev.com;veli2@ev.com"));
        m.setSubject(QStringLiteral("Ayşe Çağlar'ın Sınav Sonucu"));
        m.setMessage(QStringLiteral("Türkçe: 12 doğru\r\n.nokta"));
        m.setAttachment(ek);
        m.setUseAuthentication(yetki);
        m.setUserName(QStringLiteral("okul"));
        m.setPassword(QStringLiteral("Gizli Şifre"));
        m.setUseSSL_TLS(ssl);
        m.setSMTPPort(sunucu.port());
        QVERIFY(m.PendingErrors().isEmpty());
        m.Send();
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList());
        const QStringList sonu{QStringLiteral("progress:100"), QStringLiteral("status:Transmission Complete..."), QStringLiteral("ok")};
        QCOMPARE(o.sirasi, sonu + sonu);
        QFile f(ek);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray ekVerisi = f.readAll();
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(iletiler[i].alicilar, QStringList{QStringLiteral("veli%1@ev.com").arg(i % 2 + 1)});
            QCOMPARE(iletiler[i].konu, QStringLiteral("Ayşe Çağlar'ın Sınav Sonucu"));
            QVERIFY2(iletiler[i].kimden.startsWith(QStringLiteral("Işık Koleji Müdürlüğü")), qPrintable(iletiler[i].kimden));
            QCOMPARE(iletiler[i].metin, QStringLiteral("Türkçe: 12 doğru\r\n.nokta"));
            QCOMPARE(iletiler[i].ekler.size(), 1);
            QCOMPARE(iletiler[i].ekler.value(QStringLiteral("karne_7.pdf")), ekVerisi);
        }
    }

    // The subject, the sender's name and the attached file's name reach a reader as they were
    // given, over 7-bit header lines folded to 78 characters.
    void headerTextsReachTheReaderWhole_data() { zorBaslikMetinleri(); }
    void headerTextsReachTheReaderWhole()
    {
        QFETCH(QString, konu);
        QFETCH(QString, gonderenAdi);
        QFETCH(QString, ekAdi);
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz);
        const QString ek = dosya(ekAdi, 300);
        clsSendMAilTLS m;
        Olaylar o;
        bagla(m, o);
        yerelSunucuya(m, sunucu);
        m.setFromDisplayName(gonderenAdi);
        m.setRecipient(QStringLiteral("veli@ev.com"));
        m.setSubject(konu);
        m.setMessage(QStringLiteral("Merhaba"));
        m.setAttachment(ek);
        m.Send();
        QCOMPARE(o.basarisizlar, QStringList());
        const auto iletiler = sunucu.iletiler();
        QCOMPARE(iletiler.size(), 1);
        QFile f(ek);
        QVERIFY(f.open(QIODevice::ReadOnly));
        okuyucuAyniGorur(iletiler[0].ham, konu, {{gonderenAdi, QStringLiteral("okul@okul.com")}},
                         {{QString(), QStringLiteral("veli@ev.com")}}, ekAdi, f.readAll());
    }

    void refusedLoginFailsWithTheDescription()
    {
        SmtpTestSunucusu sunucu(SmtpTestSunucusu::Duz, QStringLiteral("okul:dogru"));
        clsSendMAilTLS m;
        Olaylar o;
        bagla(m, o);
        yerelSunucuya(m, sunucu);
        m.setRecipient(QStringLiteral("veli@ev.com"));
        m.setUseAuthentication(true);
        m.setUserName(QStringLiteral("okul"));
        m.setPassword(QStringLiteral("yanlis-sifre"));
        QString kutu;
        diyaloglar->kutular.expect({.buttons = Buttons::Ok, .whileShown = [&kutu](const BoxRequest& r) { kutu = r.text; }});
        m.Send();
        QCOMPARE(o.basarili, 0);
        QCOMPARE(o.basarisizlar, QStringList{kutu + QStringLiteral("\r\n")});
        QVERIFY(!kutu.isEmpty());
        QVERIFY(!kutu.contains(QStringLiteral("yanlis-sifre")));
        QVERIFY(sunucu.iletiler().isEmpty());
    }
};

QTEST_MAIN(TstClsSendMAilTLS)
#include "tst_clssendmailtls.moc"
