#include "messaging/clsSendMAilTLS.h"

#include "core/WorkingContext.h"
#include "messaging/modMXQuery.h"
#include "platform/net/TcpSoketi.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// The socket dialogue against a server in the test: what the server says, and what the sender
// answers on the wire.
class TstSckMail : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> kok;
    std::unique_ptr<QTcpServer> sunucu;
    QTcpSocket* baglanti = nullptr;
    std::unique_ptr<clsSendMAilTLS> m;
    QStringList basarisizlar;

    void bagla()
    {
        m->sckMail().Connect(QStringLiteral("127.0.0.1"), sunucu->serverPort());
        QTRY_VERIFY(sunucu->hasPendingConnections());
        baglanti = sunucu->nextPendingConnection();
        QTRY_COMPARE(m->sckMail().State(), net::TcpSoketi::Bagli);
    }
    // The server says one line; the bytes the sender writes back within its answer.
    QByteArray soyle(const QByteArray& satir, int beklenenBoy)
    {
        baglanti->write(satir);
        baglanti->flush();
        QByteArray gelen;
        // The caller compares what came; a short answer fails there with the bytes in view.
        (void)QTest::qWaitFor([&] { return (gelen += baglanti->readAll()).size() >= beklenenBoy; }, 5000);
        return gelen;
    }

private slots:
    void init()
    {
        kok = std::make_unique<QTemporaryDir>();
        ctxSifirla();
        ctx().VeriYolu = kok->path();
        qputenv("SINAV_SISTEM_YOLU", kok->filePath(QStringLiteral("sistem")).toLocal8Bit());
        sunucu = std::make_unique<QTcpServer>();
        QVERIFY(sunucu->listen(QHostAddress::LocalHost));
        m = std::make_unique<clsSendMAilTLS>();
        m->setUserName(QStringLiteral("okul"));
        m->setPassword(QStringLiteral("Gizli Şifre"));
        basarisizlar.clear();
        connect(m.get(), &clsSendMAilTLS::SendFailed, this, [this](const QString& s) { basarisizlar << s; });
    }
    void cleanup()
    {
        m.reset();
        sunucu.reset();
    }

    void loginPromptsAreAnswered_data()
    {
        QTest::addColumn<QByteArray>("istem");
        QTest::addColumn<QByteArray>("cevap");
        QTest::newRow("user name") << QByteArray("334 VXNlcm5hbWU6\r\n") << QByteArray("b2t1bA==\r\n");
        QTest::newRow("password") << QByteArray("334 UGFzc3dvcmQ6\r\n") << QByteArray("R2l6bGkg3mlmcmU=\r\n");
        QTest::newRow("anything else") << QByteArray("334 QmHfa2E=\r\n") << QByteArray("*\r\n");
    }
    void loginPromptsAreAnswered()
    {
        QFETCH(QByteArray, istem);
        QFETCH(QByteArray, cevap);
        bagla();
        QCOMPARE(soyle(istem, int(cevap.size())), cevap);
        QVERIFY(basarisizlar.isEmpty());
    }

    void pop3Login()
    {
        bagla();
        QCOMPARE(soyle("+OK POP3 hazir\r\n", 11), QByteArray("USER okul\r\n"));
        QCOMPARE(soyle("+OK\r\n", 18), QByteArray("PASS Gizli \xDE" "ifre\r\n"));
        QCOMPARE(soyle("+OK\r\n", 6), QByteArray("QUIT\r\n"));
        QVERIFY(basarisizlar.isEmpty());
    }

    void refusalsReachSendFailed_data()
    {
        QTest::addColumn<QByteArray>("yanit");
        QTest::newRow("pop3 refusal") << QByteArray("-ERR hatali sifre\r\n");
        QTest::newRow("unexpected reply") << QByteArray("554 reddedildi\r\n");
    }
    void refusalsReachSendFailed()
    {
        QFETCH(QByteArray, yanit);
        bagla();
        soyle(yanit, 0);
        QTRY_COMPARE(basarisizlar, QStringList{QString::fromLatin1(yanit) + QStringLiteral("\r\n")});
        QVERIFY(m->PendingErrors().isEmpty());
    }

    void filesGoOutInLines_data()
    {
        QTest::addColumn<int>("kip");
        QTest::addColumn<int>("boy");
        QTest::addColumn<QList<int>>("satirlar");
        QTest::newRow("base64") << 0 << 58 << QList<int>{76, 4};
        QTest::newRow("uuencode") << 1 << 46 << QList<int>{61, 5};
        QTest::newRow("other mode") << 2 << 46 << QList<int>{};
    }
    void filesGoOutInLines()
    {
        QFETCH(int, kip);
        QFETCH(int, boy);
        QFETCH(QList<int>, satirlar);
        QFile f(kok->filePath(QStringLiteral("ek.bin")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray veri(boy, '\0');
        for (int i = 0; i < boy; ++i)
            veri[i] = char(i * 37 + 5);
        f.write(veri);
        f.close();
        bagla();
        m->SendFileOverSocket(f.fileName(), kip);
        QByteArray gelen;
        int toplam = 0;
        for (int s : satirlar)
            toplam += s + 2;
        QTRY_VERIFY((gelen += baglanti->readAll()).size() >= toplam);
        QList<int> boylar;
        for (const QByteArray& s : gelen.split('\n'))
            if (!s.isEmpty())
                boylar << int(s.size() - 1);
        QCOMPARE(boylar, satirlar);
        if (kip == 0)
            QCOMPARE(QByteArray::fromBase64(QByteArray(gelen).replace("\r\n", "")), veri);
        QVERIFY(basarisizlar.isEmpty());
    }

    void aClosedSocketFailsTheFile()
    {
        QFile f(kok->filePath(QStringLiteral("ek.bin")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        f.close();
        m->SendFileOverSocket(f.fileName(), 0);
        QCOMPARE(basarisizlar, QStringList{QStringLiteral("Socket not Open\r\n")});
    }

    void messageIdNamesTheLocalAddress()
    {
        bagla();
        const QString ad = modMXQuery::GetHostNameByIP(QStringLiteral("127.0.0.1"));
        const QString id = m->MakeMessageId();
        QVERIFY2(id.endsWith(QLatin1Char('@') + (ad.isEmpty() ? QStringLiteral("127.0.0.1") : ad) + QLatin1Char('>')), qPrintable(id));
    }
};

QTEST_MAIN(TstSckMail)
#include "tst_sckmail.moc"
