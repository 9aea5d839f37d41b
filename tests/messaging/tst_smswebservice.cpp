#include "core/CoreTestRoot.h"
#include "messaging/SMSSession_Kayit.h"
#include "messaging/SMSWebService.h"
#include "support/PencereTestleri.h"
#include "support/SahteSmsSunucusu.h"

#include <QCryptographicHash>

namespace {

void ayarla(const QString& veriYolu, const QByteArray& satirlar)
{
    QFile f(veriYolu + QStringLiteral("/ayarlar.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[AYARLAR]\r\n" + satirlar);
}

QString ayr(const QStringList& parcalar)
{
    return parcalar.join(SmsListeAyiraci);
}

} // namespace

class TstSmsWebService : public QObject {
    Q_OBJECT
private slots:
    // Starting a server costs seconds on a busy machine: one plain and one HTTPS server serve
    // every test, each answering from the queue the test sets.
    void initTestCase()
    {
        m_sunucu = std::make_unique<SahteSmsSunucusu>(QStringList{});
        m_tls = std::make_unique<SahteSmsSunucusu>(QStringList{}, true);
    }
    void cleanupTestCase()
    {
        m_sunucu.reset();
        m_tls.reset();
    }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    void envelopes_data()
    {
        QTest::addColumn<QString>("sifre");
        QTest::addColumn<QString>("yontem");
        QTest::addColumn<QString>("numaralar");
        QTest::addColumn<QString>("mesajlar");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("one number, one text")
            << "gizli" << "SEND" << "00905321112233" << "Merhaba"
            << QByteArray("<username>okul</username><password>gizli</password><method>SEND</method><mesajTuru>DO"
                          "</mesajTuru><gsms>00905321112233</gsms><messages>Merhaba</messages>");
        QTest::newRow("three numbers, one text")
            << "gizli" << "DISTRIBUTED" << ayr({"1", "2", "3"}) << "Ayşe"
            << QByteArray("<gsms>1\xc2\xae" "2\xc2\xae" "3</gsms><messages>Ay\xc5\x9f" "e</messages>");
        QTest::newRow("one text per number")
            << "gizli" << "MULTIPLE" << ayr({"1", "2"}) << ayr({"a", "b"})
            << QByteArray("<gsms>1\xc2\xae" "2</gsms><messages>a\xc2\xae" "b</messages>");
        QTest::newRow("quotes in texts become backticks")
            << "gizli" << "SEND" << "1" << "\"Okul'un\" notu"
            << QByteArray("<messages>`Okul`un` notu</messages>");
        QTest::newRow("apostrophe in the password stays")
            << "ab'c\"d" << "SEND" << "1" << "x" << QByteArray("<password>ab'c\"d</password>");
        QTest::newRow("markup characters are escaped")
            << "p<&>" << "SEND" << "1" << "Ali & Veli <3"
            << QByteArray("<password>p&lt;&amp;&gt;</password>");
    }
    void envelopes()
    {
        QFETCH(QString, sifre);
        QFETCH(QString, yontem);
        QFETCH(QString, numaralar);
        QFETCH(QString, mesajlar);
        QFETCH(QByteArray, beklenen);
        CoreTestRoot kok(false);
        m_sunucu->sirala({"OK 4711"});
        ayarla(kok.dir.path(), "SmsServisAdresi=" + m_sunucu->adres().toUtf8() + "\r\n");
        const qsizetype onceki = m_sunucu->istekler().size();
        QCOMPARE(SmsServisineGonder("okul", sifre, yontem, "DO", numaralar, mesajlar), QStringLiteral("OK 4711"));
        const QList<KayitliIstek> istekler = m_sunucu->istekler().mid(onceki);
        QCOMPARE(istekler.size(), 1);
        const QByteArray govde = istekler[0].govde;
        QVERIFY2(govde.contains(beklenen), govde.constData());
        QVERIFY(govde.startsWith("<soap:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                 "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                                 "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                 "<ReceiveSMS xmlns=\"http://tempuri.org/\"><username>"));
        QVERIFY(govde.endsWith("</messages></ReceiveSMS></soap:Body></soap:Envelope>"));
        QStringList sirali;
        for (const auto& [ad, deger] : istekler[0].basliklar)
            if (ad == "Content-Type" || ad == "SOAPAction" || ad == "Accept")
                sirali << ad + ": " + deger;
        QCOMPARE(sirali, (QStringList{"Content-Type: text/xml; charset=utf-8", "SOAPAction: http://tempuri.org/ReceiveSMS",
                                      "Accept: text/html"}));
    }

    void results_data()
    {
        QTest::addColumn<QString>("yanit");
        QTest::addColumn<QString>("oturum");
        QTest::newRow("accepted") << "OK 4711" << "4711";
        QTest::newRow("error 4") << "ERROR 4" << "";
        QTest::newRow("error 42") << "ERROR 42" << "";
    }
    void results()
    {
        QFETCH(QString, yanit);
        QFETCH(QString, oturum);
        CoreTestRoot kok(false);
        m_sunucu->sirala({yanit});
        ayarla(kok.dir.path(), "SmsServisAdresi=" + m_sunucu->adres().toUtf8() + "\r\n");
        const QString sonuc = SmsServisineGonder("u", "p", "SEND", "DO", "1", "x");
        QCOMPARE(sonuc, yanit);
        QCOMPARE(SmsOturumNumarasi(sonuc), oturum);
        QVERIFY(!SmsSonucuBelirsiz(sonuc));
    }

    // A request that surely did not reach the service fails; one that went out without an answer
    // in time leaves its result unknown.
    void failedRequestsGiveError_data()
    {
        QTest::addColumn<int>("durum");
        QTest::addColumn<bool>("belirsiz");
        QTest::newRow("no address") << 0 << false;
        QTest::newRow("closed port") << 1 << false;
        QTest::newRow("no answer") << 2 << true;
        QTest::newRow("untrusted certificate") << 3 << false;
        QTest::newRow("answer after the time-out") << 4 << true;
        QTest::newRow("closed without an answer") << 5 << true;
    }
    void failedRequestsGiveError()
    {
        QFETCH(int, durum);
        QFETCH(bool, belirsiz);
        CoreTestRoot kok(false);
        QString adres;
        if (durum == 1)
            adres = QStringLiteral("http://127.0.0.1:1/Service1.asmx"); // nothing listens on port 1
        else if (durum == 2 || durum == 4 || durum == 5) {
            m_sunucu->sirala({durum == 2 ? "@silent" : durum == 4 ? "@late:2:OK 1" : "@close"});
            adres = m_sunucu->adres();
        } else if (durum == 3) {
            m_tls->sirala({"OK 1"});
            adres = m_tls->adres(true);
        }
        // Only the rows about the time-out wait for it; the others get one that a handshake on a
        // loaded machine never reaches, so that their own cause is the one told.
        const QByteArray zamanAsimi = durum == 2 || durum == 4 ? "1" : "30";
        ayarla(kok.dir.path(), "SmsServisAdresi=" + adres.toUtf8() + "\r\nSmsServisZamanAsimi=" + zamanAsimi + "\r\n");
        const QString sonuc = SmsServisineGonder("u", "p", "SEND", "DO", "1", "x");
        QVERIFY2(sonuc.startsWith(QStringLiteral("Error: ")), qPrintable(sonuc));
        QCOMPARE(SmsSonucuBelirsiz(sonuc), belirsiz);
    }

    void httpsWithExtraCertificate()
    {
        CoreTestRoot kok(false);
        m_tls->sirala({"OK 9"});
        ayarla(kok.dir.path(), "SmsServisAdresi=" + m_tls->adres(true).toUtf8() + "\r\nEkSertifikaDosyasi=" +
                                   m_tls->sertifika().toUtf8() + "\r\n");
        QCOMPARE(SmsServisineGonder("u", "p", "SEND", "DO", "1", "x"), QStringLiteral("OK 9"));
    }

    void logRowsOfTwoBatches()
    {
        CoreTestRoot kok;
        ctx().AktifYil = QStringLiteral("2026");
        const SmsGonderimi g{QStringLiteral("KAYIT-1"), QStringLiteral("DV"), 3};
        const QString uzun = QStringLiteral("  ") + QString(248, QLatin1Char('x')) + QString(50, QLatin1Char('y'));
        QVERIFY(SMSSession_Kayit("S1", {{17, "Ada", "Su", "8A", "V", "00905321112233", uzun, 1},
                                        {18, "Can", "Er", "8A", "O", "00905321112234", "kisa ", 2}}, g));
        QVERIFY(SMSSession_Kayit("S2", {{19, "Efe", "Ak", "8B", "A", "00905321112235", "z", 3}}, g));
        QVERIFY(!ctx().StartupDbAcik);
        const QString vt = kok.startup();
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) from SMSLog where KayitID = 'KAYIT-1'").toInt(), 2);
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select MesajSayisi from SMSLog where SessionID = 'S1'").toInt(), 2);
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select AktifDonem || MesajTuru || MesajMethod || ProgramKodu || Sonuc "
                                            "from SMSLog where SessionID = 'S2'").toString(),
                 QStringLiteral("2026DV330"));
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select Mesaj from SMSDetay where OgrNo = 17").toString(),
                 QString(248, QLatin1Char('x')));
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select Mesaj from SMSDetay where OgrNo = 18").toString(), QStringLiteral("kisa"));
        // Beside the cut, a digest of the whole text as sent, blanks and all.
        for (const auto& [no, metin] : {std::pair{17, uzun}, std::pair{18, QStringLiteral("kisa ")}})
            QCOMPARE(CoreTestRoot::tekDeger(vt, "select MesajOzeti from SMSDetay where OgrNo = ?", {no}).toString(),
                     QString::fromLatin1(QCryptographicHash::hash(metin.toUtf8(), QCryptographicHash::Sha256).toHex()));
    }

    // A session the log already holds takes the batch into its row; each text is cut to its
    // column. The message has left, so nothing of the batch is left out of the log.
    void repeatedSessionAndLongTextsAreLogged()
    {
        CoreTestRoot kok;
        ScriptedMessageBoxService kutular;
        const SmsGonderimi g{QStringLiteral("K"), QStringLiteral("DO"), 1};
        const QString uzunAd(31, QLatin1Char('a')), uzunSoyad(40, QLatin1Char('s')), uzunSinif(11, QLatin1Char('c'));
        const QString uzunTelefon(26, QLatin1Char('9'));
        QVERIFY(SMSSession_Kayit("S1", {{1, "A", "B", "8A", "V", "1", "m", 1}}, g));
        QVERIFY(SMSSession_Kayit("S1", {{2, uzunAd, uzunSoyad, uzunSinif, "VO", uzunTelefon, "m", 2},
                                        {3, "C", "D", "8A", "O", "3", "m", 3}}, g));
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        const QString vt = kok.startup();
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) || '/' || sum(MesajSayisi) from SMSLog").toString(),
                 QStringLiteral("1/3"));
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select count(*) from SMSDetay where SessionID = 'S1'").toInt(), 3);
        QCOMPARE(CoreTestRoot::tekDeger(vt, "select Ad || '|' || Soyad || '|' || Sinif || '|' || VeliStatu || '|' || "
                                            "Telefon from SMSDetay where OgrNo = 2").toString(),
                 QStringList({uzunAd.left(30), uzunSoyad.left(30), uzunSinif.left(10), "V", uzunTelefon.left(25)})
                     .join(QLatin1Char('|')));
    }

private:
    std::unique_ptr<SahteSmsSunucusu> m_sunucu;
    std::unique_ptr<SahteSmsSunucusu> m_tls;
};

QTEST_MAIN(TstSmsWebService)
#include "tst_smswebservice.moc"
