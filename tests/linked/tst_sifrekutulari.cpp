#include "linked/SifreKutulari.h"

#include "core/WorkingContext.h"
#include "linked/SifreSabitleri.h"
#include "platform/cipher/BlokSifre.h"
#include "platform/error/PlatformError.h"
#include "support/PencereTestleri.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Our own block functions, counting the calls and remembering the positions asked for.
struct SayanBlokSifre : cipher::BlokSifre {
    cipher::AnahtarliBlokSifre ic{sifreSabitleri().blokAnahtari};
    QList<qint32> konumlar;
    int ikinciAsama = 0;
    bool bozuk = false;
    qint32 pozisyon(qint32 k) override
    {
        if (bozuk)
            throw PlatformError(53, QStringLiteral("File not found: QDLL.DLL"));
        konumlar << k;
        return ic.pozisyon(k);
    }
    qint32 sifrele(qint32 b) override { return ic.sifrele(b); }
    qint32 sifrele2(qint32 b) override { ++ikinciAsama; return ic.sifrele2(b); }
    qint32 sifreCoz(qint32 b) override { return ic.sifreCoz(b); }
    qint32 sifreCoz2(qint32 b) override { ++ikinciAsama; return ic.sifreCoz2(b); }
};

} // namespace

class TstSifreKutulari : public QObject {
    Q_OBJECT
    QTemporaryDir kok;

private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        ctxSifirla();
        ctx().VeriYolu = kok.path();
        QFile::remove(kok.filePath(QStringLiteral("ayarlar.ini")));
    }

    void alphabets()
    {
        const QString temel = AlfabeOlustur(0);
        QCOMPARE(temel.size(), 64);
        QCOMPARE(QSet<QChar>(temel.begin(), temel.end()).size(), 64);
        QVERIFY(temel != QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"));
        QSet<QString> farkli{temel};
        for (int t = 1; t <= 50; ++t) {
            const QString a = AlfabeOlustur(t);
            QCOMPARE(QSet<QChar>(a.begin(), a.end()), QSet<QChar>(temel.begin(), temel.end()));
            farkli.insert(a);
        }
        QCOMPARE(farkli.size(), 51);
        QCOMPARE(AlfabeOlustur(69), AlfabeOlustur(50));
        QVERIFY(AlfabeOlustur(-1).isEmpty());
        QCOMPARE(TemelSembolSirasi(temel.mid(7, 1)), 7);
        QCOMPARE(TemelSembolSirasi(QString()), -1);
        QCOMPARE(TemelSembolSirasi(QStringLiteral("=")), -1);
        QCOMPARE(TipSembolSirasi(AlfabeOlustur(4).mid(9, 1), 4), 9);
    }

    void decoding_data()
    {
        QTest::addColumn<int>("tip");
        QTest::addColumn<QByteArray>("duz");
        QTest::addColumn<QString>("ek");
        QTest::addColumn<int>("uzunluk");
        QTest::newRow("empty, base") << 0 << QByteArray() << QString() << 0;
        QTest::newRow("empty, type 9") << 9 << QByteArray() << QString() << 0;
        QTest::newRow("four symbols") << 3 << QByteArray("abc") << QString() << 3;
        QTest::newRow("two symbols") << 0 << QByteArray("a") << QString() << 1;
        QTest::newRow("three symbols") << 12 << QByteArray("ab") << QString() << 2;
        QTest::newRow("two and two =") << 5 << QByteArray("a") << QStringLiteral("==") << 1;
        QTest::newRow("key length") << 1 << QByteArray(64, 'k') << QString() << 64;
    }
    void decoding()
    {
        QFETCH(int, tip);
        QFETCH(QByteArray, duz);
        QFETCH(QString, ek);
        QFETCH(int, uzunluk);
        const QString kodlu = OzelBase64Kodla(QString::fromLatin1(duz), tip) + ek;
        if (uzunluk == 64)
            QCOMPARE(kodlu.size(), 86);
        const QString cozulen = OzelBase64Coz(kodlu, tip);
        QCOMPARE(cozulen.size(), uzunluk);
        QCOMPARE(cozulen, QString::fromLatin1(duz));
    }

    void typesAboveFiftyDecodeAsFifty()
    {
        const QString kodlu = OzelBase64Kodla(QStringLiteral("Okul 42"), 50);
        for (int t : {51, 60, 69})
            QCOMPARE(OzelBase64Coz(kodlu, t), QStringLiteral("Okul 42"));
    }

    void caseMattersAndForeignSecondSymbolDropsTheFirstByte()
    {
        const QString temel = AlfabeOlustur(0);
        const QString a = temel.mid(10, 4);
        QString b = a;
        b[1] = b[1].isUpper() ? b[1].toLower() : b[1].toUpper();
        if (temel.indexOf(b[1]) >= 0)
            QVERIFY(OzelBase64Coz(a, 0) != OzelBase64Coz(b, 0));
        QString yabanci = a;
        yabanci[1] = QLatin1Char('*');
        const QString c = OzelBase64Coz(yabanci, 0);
        // No first byte; the third and fourth symbols still give the other two (the second
        // built with the foreign symbol's -1).
        QCOMPARE(c.size(), 2);
        QCOMPARE(c.at(1), OzelBase64Coz(a, 0).at(2));
    }

    void blockCipher_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("varyant");
        QTest::newRow("8 chars") << QStringLiteral("Anahtar1") << 0;
        QTest::newRow("8 chars, variant") << QStringLiteral("Anahtar1") << 1;
        QTest::newRow("6 chars") << QStringLiteral("şifre1") << 0;
        QTest::newRow("5 chars, variant") << QStringLiteral("12345") << 1;
    }
    void blockCipher()
    {
        QFETCH(QString, metin);
        QFETCH(int, varyant);
        SayanBlokSifre sayan;
        auto* onceki = BlokSifresiKur(&sayan);
        const QString sifreli = Q_SIFRELE_TEXT(metin, 1, quint8(varyant));
        const qsizetype dolgulu = (metin.size() + 3) / 4 * 4;
        QCOMPARE(sifreli.size(), dolgulu);
        QVERIFY(sifreli.left(metin.size()) != metin);
        QCOMPARE(sayan.konumlar.first(), 1);
        if (dolgulu > 4)
            QCOMPARE(sayan.konumlar.at(1), 5);
        const QString geri = DllBlokCoz(sifreli, quint8(varyant));
        QCOMPARE(geri, metin + QString(dolgulu - metin.size(), QChar(0)));
        QCOMPARE(sayan.ikinciAsama > 0, varyant == 1);
        BlokSifresiKur(onceki);
    }

    void emptyTextNeverCallsTheBlockFunctions()
    {
        SayanBlokSifre sayan;
        sayan.bozuk = true;
        auto* onceki = BlokSifresiKur(&sayan);
        QVERIFY(Q_SIFRELE_TEXT(QString(), 1, 0).isEmpty());
        BlokSifresiKur(onceki);
    }

    void failingBlockFunctionsAreShownAndRaised()
    {
        SahteDiyaloglar d;
        SayanBlokSifre sayan;
        sayan.bozuk = true;
        auto* onceki = BlokSifresiKur(&sayan);
        d.kutular.expect({.textContains = QStringLiteral("Q_SIFRELE_TEXT:\r\n\r\nFile not found"),
                          .title = QStringLiteral("ÖNEMLİ HATA")});
        try {
            DllBlokCoz(QStringLiteral("abcd"), 0);
            QFAIL("no error");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), -1);
        }
        BlokSifresiKur(onceki);
        d.dogrula();
    }

    void keyTexts()
    {
        for (int no : {0, 11, 69})
            QVERIFY(AnahtarMetniGetir(no).isEmpty());
        QSet<QString> farkli;
        for (int no = 1; no <= 10; ++no) {
            QCOMPARE(sifreSabitleri().anahtarMetinleri[size_t(no - 1)].size(), 86);
            const QString a = AnahtarMetniGetir(no);
            QCOMPARE(a.size(), 64);
            farkli.insert(a);
        }
        QCOMPARE(farkli.size(), 10);
    }

    void constantsFollowTheSeedSetting()
    {
        const QString temel = AlfabeOlustur(0);
        const QString sifreli = Q_SIFRELE_TEXT(QStringLiteral("abcd"), 1, 0);
        QFile f(kok.filePath(QStringLiteral("ayarlar.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[AYARLAR]\r\nAlanSifresiTohumu=okulumuz\r\n");
        f.close();
        QVERIFY(AlfabeOlustur(0) != temel);
        QVERIFY(Q_SIFRELE_TEXT(QStringLiteral("abcd"), 1, 0) != sifreli);
        QFile::remove(f.fileName());
        QCOMPARE(AlfabeOlustur(0), temel);
    }
};

QTEST_MAIN(TstSifreKutulari)
#include "tst_sifrekutulari.moc"
