#include "linked/clsB64.h"

#include "platform/error/PlatformError.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray baytlar(int boy)
{
    QByteArray b(boy, '\0');
    for (int i = 0; i < boy; ++i)
        b[i] = char(i * 53 + 11);
    return b;
}

} // namespace

class TstClsB64 : public QObject {
    Q_OBJECT
    clsB64 b64;

private slots:
    void encodeAndDecode_data()
    {
        QTest::addColumn<int>("boy");
        QTest::addColumn<int>("sembol");
        QTest::addColumn<QByteArray>("son");
        QTest::newRow("empty") << 0 << 0 << QByteArray();
        QTest::newRow("3 bytes") << 3 << 4 << QByteArray();
        QTest::newRow("4 bytes") << 4 << 8 << QByteArray("==");
        QTest::newRow("5 bytes") << 5 << 8 << QByteArray("=");
        QTest::newRow("100 bytes") << 100 << 136 << QByteArray("==");
    }
    void encodeAndDecode()
    {
        QFETCH(int, boy);
        QFETCH(int, sembol);
        QFETCH(QByteArray, son);
        const QByteArray girdi = baytlar(boy);
        QByteArray kod, geri;
        b64.Encode(girdi, kod);
        QCOMPARE(kod.size(), sembol);
        QCOMPARE(kod, girdi.toBase64());
        QVERIFY(kod.endsWith(son) && !kod.chopped(son.size()).contains('='));
        b64.Decode(kod, geri);
        QCOMPARE(geri, girdi);
    }

    void decodeEdges_data()
    {
        QTest::addColumn<QByteArray>("kod");
        QTest::addColumn<QByteArray>("beklenen");
        QTest::newRow("two pads: one byte") << QByteArray("QUJDRA==") << QByteArray("ABCD");
        QTest::newRow("one pad: two bytes") << QByteArray("QUJDREU=") << QByteArray("ABCDE");
        QTest::newRow("no symbol is A") << QByteArray("Q\nJD") << QByteArray::fromBase64("QAJD");
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void decodeEdges()
    {
        QFETCH(QByteArray, kod);
        QFETCH(QByteArray, beklenen);
        QByteArray geri;
        b64.Decode(kod, geri);
        QCOMPARE(geri, beklenen);
    }

    void spanAndUnspan_data()
    {
        QTest::addColumn<int>("boy");
        QTest::addColumn<int>("satirBoyu");
        QTest::addColumn<QString>("ayrac");
        QTest::addColumn<QList<int>>("satirlar");
        QTest::newRow("100 with the default size") << 100 << 0 << "\r\n" << QList<int>{76, 24};
        QTest::newRow("152: two full lines") << 152 << 76 << "\r\n" << QList<int>{76, 76};
        QTest::newRow("no separator") << 10 << 4 << "" << QList<int>{4, 4, 2};
        QTest::newRow("empty") << 0 << 76 << "\r\n" << QList<int>{};
    }
    void spanAndUnspan()
    {
        QFETCH(int, boy);
        QFETCH(int, satirBoyu);
        QFETCH(QString, ayrac);
        QFETCH(QList<int>, satirlar);
        QByteArray girdi;
        b64.Encode(baytlar(boy), girdi);
        girdi.truncate(boy);
        QStringList cizgiler;
        int boyut = satirBoyu;
        b64.Span(girdi, cizgiler, boyut, ayrac);
        QCOMPARE(boyut, satirBoyu ? satirBoyu : 76);
        QList<int> boylar;
        for (const QString& c : cizgiler) {
            QVERIFY(c.endsWith(ayrac));
            boylar << int(c.size() - ayrac.size());
        }
        QCOMPARE(boylar, satirlar);
        QByteArray geri;
        int boyut2 = satirBoyu;
        b64.Unspan(cizgiler, geri, boyut2, ayrac);
        QCOMPARE(geri, girdi);
    }

    void unspanRefusesALineWithoutItsSeparator()
    {
        QByteArray geri;
        int boyut = 4;
        QVERIFY_THROWS_EXCEPTION(PlatformError, b64.Unspan({QStringLiteral("QUJD\r\n"), QStringLiteral("RA==")}, geri, boyut,
                                                          QStringLiteral("\r\n")));
    }

    void texts()
    {
        QCOMPARE(b64.StringArrayToString({QStringLiteral("abc"), QStringLiteral("defg")}).size(), 7);
        QByteArray b;
        b64.StringToByteArray(QStringLiteral("Şiş"), b);
        QCOMPARE(b, QByteArray("\xDEi\xFE"));
        QString geri;
        b64.ByteArrayToString(b, geri);
        QCOMPARE(geri, QStringLiteral("Şiş"));
    }

    void filesAreReplaced()
    {
        QTemporaryDir dizin;
        const QString yol = dizin.filePath(QStringLiteral("veri.b64"));
        b64.Save(baytlar(20), yol);
        b64.Save(baytlar(10), yol);
        QByteArray okunan;
        b64.Load(yol, okunan);
        QCOMPARE(okunan, baytlar(10));
        b64.SaveStr({QStringLiteral("QUJD\r\n"), QStringLiteral("RA==\r\n")}, yol);
        b64.Load(yol, okunan);
        QCOMPARE(okunan, QByteArray("QUJD\r\nRA==\r\n"));
        b64.Save(QByteArray(), yol);
        b64.Load(yol, okunan);
        QCOMPARE(okunan, QByteArray());
        QVERIFY_THROWS_EXCEPTION(PlatformError, b64.Load(dizin.filePath(QStringLiteral("yok.b64")), okunan));
    }
};

QTEST_GUILESS_MAIN(TstClsB64)
#include "tst_clsb64.moc"
