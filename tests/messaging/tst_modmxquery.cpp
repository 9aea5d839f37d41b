#include "messaging/modMXQuery.h"

#include "core/WorkingContext.h"
#include "messaging/clsSendMAilTLS.h"
#include "platform/ini/IniFile.h"
#include "platform/net/Cozumleyici.h"

#include <QMutex>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace {

// A name server on loopback, on its own thread: every query is recorded by its name and
// answered with the datagram the test makes from it (an empty one: no answer at all).
class DnsYanitlayici {
public:
    using Cevap = std::function<QByteArray(const QByteArray& sorgu)>;

    explicit DnsYanitlayici(Cevap cevap) : m_cevap(std::move(cevap))
    {
        m_soket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_soket, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t boy = sizeof a;
        ::getsockname(m_soket, reinterpret_cast<sockaddr*>(&a), &boy);
        m_port = ntohs(a.sin_port);
        m_is = std::thread([this] { calis(); });
    }
    ~DnsYanitlayici()
    {
        m_dur = true;
        m_is.join();
        ::close(m_soket);
    }
    int port() const { return m_port; }
    QStringList sorgular() const
    {
        QMutexLocker k(&m_kilit);
        return m_sorgular;
    }

private:
    void calis()
    {
        while (!m_dur) {
            pollfd p{m_soket, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            char tampon[512];
            sockaddr_in kimden{};
            socklen_t boy = sizeof kimden;
            const ssize_t n = ::recvfrom(m_soket, tampon, sizeof tampon, 0, reinterpret_cast<sockaddr*>(&kimden), &boy);
            if (n <= 0)
                continue;
            const QByteArray sorgu(tampon, n);
            {
                QMutexLocker k(&m_kilit);
                m_sorgular << adi(sorgu);
            }
            const QByteArray cevap = m_cevap(sorgu);
            if (!cevap.isEmpty())
                ::sendto(m_soket, cevap.constData(), size_t(cevap.size()), 0, reinterpret_cast<sockaddr*>(&kimden), boy);
        }
    }
    static QString adi(const QByteArray& sorgu)
    {
        QStringList etiketler;
        for (int i = 12; i < sorgu.size() && sorgu[i] != 0; i += 1 + quint8(sorgu[i]))
            etiketler << QString::fromLatin1(sorgu.mid(i + 1, quint8(sorgu[i])));
        return etiketler.join(QLatin1Char('.'));
    }

    Cevap m_cevap;
    int m_soket = -1;
    int m_port = 0;
    std::atomic<bool> m_dur{false};
    std::thread m_is;
    mutable QMutex m_kilit;
    QStringList m_sorgular;
};

QByteArray u16(int n)
{
    return QByteArray(1, char(n >> 8)) + char(n & 0xFF);
}

QByteArray etiketler(const QString& ad)
{
    QByteArray b;
    for (const QString& e : ad.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        b += char(e.size()) + e.toLatin1();
    return b;
}

// One answer record: the owner as a pointer to the question, then TYPE, CLASS, TTL, RDLENGTH.
QByteArray kayit(int tur, int tercih, const QByteArray& ad)
{
    const QByteArray veri = u16(tercih) + ad;
    return QByteArray("\xC0\x0C", 2) + u16(tur) + u16(1) + QByteArray("\0\0\x0E\x10", 4) + u16(int(veri.size())) + veri;
}

// The query's header and question with the answer records after them.
QByteArray cevapla(const QByteArray& sorgu, const QList<QByteArray>& kayitlar)
{
    return sorgu.left(2) + QByteArray("\x81\x80", 2) + u16(1) + u16(int(kayitlar.size())) + u16(0) + u16(0) + sorgu.mid(12)
         + kayitlar.join();
}

const QByteArray kSon(1, '\0');

} // namespace

class TstModMXQuery : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> kok;

    void ayar(const char* anahtar, const QString& deger)
    {
        QVERIFY(IniFile::write(kok->filePath(QStringLiteral("ayarlar.ini")), QStringLiteral("AYARLAR"),
                               QString::fromLatin1(anahtar), deger));
    }
    void sunucuyuKur(const QByteArray& resolvConf, int port)
    {
        QFile f(kok->filePath(QStringLiteral("resolv.conf")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(resolvConf);
        f.close();
        ayar("DnsAyarDosyasi", f.fileName());
        ayar("DnsPortu", QString::number(port));
        modMXQuery::AyarlariUnut();
    }
    // The Status lines of one MXQuery and its result.
    static QPair<QString, QStringList> sor(const QString& alan)
    {
        clsSendMAilTLS m;
        QStringList durumlar;
        QObject::connect(&m, &clsSendMAilTLS::Status, [&durumlar](const QString& s) { durumlar << s; });
        const QString sonuc = m.MXQuery(alan);
        return {sonuc, durumlar};
    }

private slots:
    void init()
    {
        kok = std::make_unique<QTemporaryDir>();
        ctxSifirla();
        ctx().VeriYolu = kok->path();
        qputenv("SINAV_SISTEM_YOLU", kok->filePath(QStringLiteral("sistem")).toLocal8Bit());
        ayar("DnsBeklemeSuresi", QStringLiteral("1"));
    }

    void readsExchangersInPreferenceOrder()
    {
        DnsYanitlayici dns([](const QByteArray& q) {
            return cevapla(q, {kayit(15, 20, etiketler(QStringLiteral("mx1.okul.test")) + kSon),
                               kayit(15, 10, etiketler(QStringLiteral("mx2")) + QByteArray("\xC0\x0C", 2)),
                               kayit(15, 10, etiketler(QStringLiteral("mx3.okul.test")) + kSon),
                               kayit(15, 5, kSon)});
        });
        sunucuyuKur("nameserver 127.0.0.1\ndomain okul.test\n", dns.port());
        const auto [sonuc, durumlar] = sor(QStringLiteral(" okul.test "));
        QCOMPARE(sonuc, QStringLiteral("mx2.okul.test"));
        QCOMPARE(durumlar, QStringList{QStringLiteral("Performing MX Query, Domain: okul.test")});
        QStringList sira;
        for (const auto& r : modMXQuery::MXList())
            sira << QStringLiteral("%1 %2").arg(r.Preference).arg(r.Host);
        QCOMPARE(sira, (QStringList{QStringLiteral("10 mx2.okul.test"), QStringLiteral("10 mx3.okul.test"),
                                    QStringLiteral("20 mx1.okul.test")}));
    }

    void firstRecordOfAnotherTypeEndsTheAnswer()
    {
        DnsYanitlayici dns([](const QByteArray& q) {
            return cevapla(q, {kayit(5, 0, etiketler(QStringLiteral("diger.test")) + kSon),
                               kayit(15, 10, etiketler(QStringLiteral("mx.okul.test")) + kSon)});
        });
        sunucuyuKur("nameserver 127.0.0.1\ndomain okul.test\n", dns.port());
        QCOMPARE(sor(QStringLiteral("okul.test")).first, QString());
        QVERIFY(modMXQuery::MXList().isEmpty());
    }

    void aLoopingPointerEnds()
    {
        // The exchange name points at itself (offset 12 + question + record header).
        DnsYanitlayici dns([](const QByteArray& q) {
            const int yer = int(q.size()) + 12 + 2;
            return cevapla(q, {kayit(15, 10, QByteArray(1, char(0xC0 | (yer >> 8))) + char(yer & 0xFF))});
        });
        sunucuyuKur("nameserver 127.0.0.1\ndomain okul.test\n", dns.port());
        QCOMPARE(sor(QStringLiteral("okul.test")).first, QString());
        QVERIFY(modMXQuery::MXList().isEmpty());
    }

    void emptyAnswersWalkUpToTheBaseDomain_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QStringList>("sorgular");
        QTest::newRow("three labels below") << "a.b.c.okul.test"
                                            << QStringList{"a.b.c.okul.test", "b.c.okul.test", "c.okul.test", "okul.test"};
        QTest::newRow("another domain") << "baska.com.tr" << QStringList{"baska.com.tr"};
    }
    void emptyAnswersWalkUpToTheBaseDomain()
    {
        QFETCH(QString, alan);
        QFETCH(QStringList, sorgular);
        DnsYanitlayici dns([](const QByteArray& q) { return cevapla(q, {}); });
        sunucuyuKur("nameserver 127.0.0.1\nsearch ogrenci.okul.test diger.test\n", dns.port());
        QCOMPARE(sor(alan).first, QString());
        QCOMPARE(dns.sorgular(), sorgular);
        QCOMPARE(modMXQuery::BaseDomain(), QStringLiteral("okul.test"));
    }

    void theWalkStopsWhenNoDotIsLeft()
    {
        DnsYanitlayici dns([](const QByteArray& q) { return cevapla(q, {}); });
        sunucuyuKur("nameserver 127.0.0.1\ndomain yerel\n", dns.port());
        QCOMPARE(sor(QStringLiteral("posta.ayerel")).first, QString());
        QCOMPARE(dns.sorgular(), (QStringList{QStringLiteral("posta.ayerel"), QStringLiteral("ayerel")}));
    }

    void failuresReachStatus_data()
    {
        QTest::addColumn<QByteArray>("resolvConf");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("durum");
        QTest::newRow("silent server") << QByteArray("nameserver 127.0.0.1\n") << "okul.test" << "Problem receiving MX query";
        QTest::newRow("short domain") << QByteArray("nameserver 127.0.0.1\n") << "a.tr" << "No Valid Domain Specified";
        QTest::newRow("no name server") << QByteArray("domain okul.test\n") << "okul.test"
                                        << "No DNS entries found, MX Query cannot contine.";
    }
    void failuresReachStatus()
    {
        QFETCH(QByteArray, resolvConf);
        QFETCH(QString, alan);
        QFETCH(QString, durum);
        DnsYanitlayici dns([](const QByteArray&) { return QByteArray(); });
        sunucuyuKur(resolvConf, dns.port());
        const auto [sonuc, durumlar] = sor(alan);
        QCOMPARE(sonuc, QString());
        QCOMPARE(durumlar.value(1), durum);
    }

    void settingsFromTheResolverFile()
    {
        sunucuyuKur("# yorum\nnameserver 10.0.0.2\nnameserver 10.0.0.3\nsearch ogrenci.okul.test diger.test\n", 53);
        modMXQuery::LoadDnsSettings();
        QCOMPARE(modMXQuery::DnsServers(), (QStringList{QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.3")}));
        QCOMPARE(modMXQuery::LocalDomain(), QStringLiteral("ogrenci.okul.test"));
        QCOMPARE(modMXQuery::BaseDomain(), QStringLiteral("okul.test"));
    }

    void queryNames()
    {
        QCOMPARE(modMXQuery::EncodeQueryName(QStringLiteral("mx.okul.test")), QByteArray("\x02mx\x04okul\x04test"));
        QCOMPARE(modMXQuery::CutAtNul(QStringLiteral(" ad ") + QChar(0) + QStringLiteral("x")), QStringLiteral("ad"));
        QCOMPARE(modMXQuery::CutAtNul(QStringLiteral(" ad ")), QStringLiteral(" ad "));
    }

    void hostAddresses()
    {
        clsSendMAilTLS m;
        QString ad = QStringLiteral(" localhost ");
        QCOMPARE(m.GetIPAddress(ad), QStringLiteral("127.0.0.1"));
        QCOMPARE(ad, QStringLiteral("localhost") + QChar(0));
        // A label of 64 characters is refused by the resolver itself, before any query is sent.
        ad = QString(64, QLatin1Char('a')) + QStringLiteral(".com");
        QCOMPARE(m.GetIPAddress(ad), QString());
        QCOMPARE(ad, QString(64, QLatin1Char('a')) + QStringLiteral(".com") + QChar(0));
        ad.clear();
        m.GetIPAddress(ad);
        QCOMPARE(ad, m.GetIPHost() + QChar(0));
    }

    void pingOfTheLoopback()
    {
        if (const QString engel = net::yankiEngeli(); !engel.isEmpty())
            QSKIP(qPrintable(engel));
        clsSendMAilTLS m;
        QString adres = QStringLiteral("localhost"), sure, boyut;
        bool eslesme = false;
        QVERIFY(m.Ping(adres, sure, boyut, eslesme));
        QCOMPARE(adres, QStringLiteral("127.0.0.1"));
        QCOMPARE(boyut, QStringLiteral("32 bytes"));
        QVERIFY(eslesme);
    }
};

QTEST_MAIN(TstModMXQuery)
#include "tst_modmxquery.moc"
