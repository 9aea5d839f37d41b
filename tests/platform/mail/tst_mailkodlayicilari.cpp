#include "platform/mail/MailKodlayicilari.h"

#include <QtTest>

class TstMailKodlayicilari : public QObject {
    Q_OBJECT
private slots:
    void headerWords_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("tirnak");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("ascii") << QStringLiteral("Ali Veli") << false << QStringLiteral("Ali Veli");
        QTest::newRow("ascii quoted") << QStringLiteral("Ali Veli") << true << QStringLiteral("\"Ali Veli\"");
        QTest::newRow("turkish") << QStringLiteral("Şişli") << false << QStringLiteral("=?windows-1254?B?3mn+bGk=?=");
        QTest::newRow("43 characters")
            << (QString(42, QLatin1Char('a')) + QStringLiteral("ğ")) << true
            << (QStringLiteral("=?windows-1254?B?") + QString::fromLatin1(QByteArray(42, 'a').toBase64())
                + QStringLiteral("?=\r\n\t=?windows-1254?B?8A==?="));
        // A line break can never end the header early, and a quote never ends the quoted name.
        QTest::newRow("line breaks") << QStringLiteral("Sonuc\r\nX-Injected: yes") << false
                                     << QStringLiteral("Sonuc  X-Injected: yes");
        QTest::newRow("line break quoted") << QStringLiteral("Ali\nBcc: x@y.z") << true << QStringLiteral("\"Ali Bcc: x@y.z\"");
        QTest::newRow("quote and backslash") << QStringLiteral("Ali \"Can\" \\ Er") << true
                                             << QStringLiteral("\"Ali \\\"Can\\\" \\\\ Er\"");
        QTest::newRow("line break encoded") << QStringLiteral("Ş\r\nX") << false
                                            << QStringLiteral("=?windows-1254?B?3iAgWA==?=");
    }
    void headerWords()
    {
        QFETCH(QString, metin);
        QFETCH(bool, tirnak);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::EncodeHeaderWord(metin, tirnak), beklenen);
    }

    void timeZoneTexts_data()
    {
        QTest::addColumn<int>("sapma");
        QTest::addColumn<QString>("metin");
        QTest::newRow("istanbul") << -180 << QStringLiteral("+0300");
        QTest::newRow("utc") << 0 << QStringLiteral("+0000");
        QTest::newRow("new york") << 300 << QStringLiteral("-0500");
        QTest::newRow("india") << -330 << QStringLiteral("+0530");
        QTest::newRow("newfoundland dst") << 150 << QStringLiteral("-0230");
    }
    void timeZoneTexts()
    {
        QFETCH(int, sapma);
        QFETCH(QString, metin);
        QCOMPARE(mail::SaatDilimiMetni(sapma), metin);
    }

    void dateHeader()
    {
        const QDateTime an(QDate(2024, 3, 5), QTime(9, 7, 3));
        QCOMPARE(mail::FormatDateHeader(an, -180), QStringLiteral("Tue, 5 Mar 2024 09:07:03 +0300"));
        // Istanbul keeps +03:00 all year (the tests run under TZ=Europe/Istanbul).
        QCOMPARE(mail::SistemSaatSapmasi(an), -180);
    }

    void messageId()
    {
        const QString id = mail::MakeMessageId(QDateTime(QDate(2024, 3, 5), QTime(6, 7, 3, 45), Qt::UTC),
                                               QStringLiteral("[127.0.0.1]"));
        QVERIFY2(QRegularExpression(QStringLiteral("^<20240305060703045\\.[A-Za-z0-8]{20}@\\[127\\.0\\.0\\.1\\]>$")).match(id).hasMatch(),
                 qPrintable(id));
    }

    void base64Decoding_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("padded") << "QQ==" << "A";
        QTest::newRow("short group filled with A") << "QQ" << QStringLiteral("A") + QChar(0) + QChar(0);
        QTest::newRow("line break inside") << "QUJD\r\nREVG" << "";
        QTest::newRow("blank inside") << "QUJD REVG" << "";
        QTest::newRow("code page 1254") << "3v4=" << "Şş";
        QTest::newRow("empty") << "" << "";
    }
    void base64Decoding()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::DecodeBase64String(metin), beklenen);
    }

    void base64Lines_data()
    {
        QTest::addColumn<int>("boy");
        QTest::addColumn<QList<int>>("satirlar");
        QTest::addColumn<QByteArray>("son");
        QTest::newRow("57 bytes") << 57 << QList<int>{76} << QByteArray();
        QTest::newRow("58 bytes") << 58 << QList<int>{76, 4} << QByteArray("==");
        QTest::newRow("59 bytes") << 59 << QList<int>{76, 4} << QByteArray("=");
        QTest::newRow("114 bytes") << 114 << QList<int>{76, 76} << QByteArray();
    }
    void base64Lines()
    {
        QFETCH(int, boy);
        QFETCH(QList<int>, satirlar);
        QFETCH(QByteArray, son);
        QByteArray veri(boy, '\0');
        for (int i = 0; i < boy; ++i)
            veri[i] = char(i * 7 + 1);
        const QByteArray kod = mail::Base64EncodeBytes(veri);
        QVERIFY(kod.endsWith("\r\n"));
        const QList<QByteArray> parcalar = kod.chopped(2).split('\n');
        QList<int> boylar;
        for (const QByteArray& p : parcalar)
            boylar << int(p.endsWith('\r') ? p.size() - 1 : p.size());
        QCOMPARE(boylar, satirlar);
        QVERIFY(kod.chopped(2).endsWith(son.isEmpty() ? kod.chopped(2).right(1) : son));
        QVERIFY(!son.isEmpty() || !kod.contains('='));
        QCOMPARE(QByteArray::fromBase64(QByteArray(kod).replace("\r\n", "")), veri);
        QCOMPARE(mail::Base64EncodeText(QString()), QString());
    }

    void uuencodedLines_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << "";
        QTest::newRow("three bytes") << "Cat" << "#0V%T";
        QTest::newRow("one byte") << "C" << "!0P==";
        QTest::newRow("two bytes") << "Ca" << "\"0V$=";
        QTest::newRow("zero values") << QString(QChar(0)) + QChar(0) + QChar(0) << "#````";
    }
    void uuencodedLines()
    {
        QFETCH(QString, metin);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::UUEncodeLine(metin), beklenen);
    }

    void fortyFiveCharactersMakeAnMLine()
    {
        const QString satir = mail::UUEncodeLine(QString(45, QLatin1Char('x')));
        QCOMPARE(satir.size(), 61);
        QVERIFY(satir.startsWith(QLatin1Char('M')));
    }

    void contentTypes_data()
    {
        QTest::addColumn<QString>("dosya");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("pdf") << "C:\\karne.PDF" << "application/pdf";
        QTest::newRow("several dots") << "yedek.tar.pdf" << "application/pdf";
        QTest::newRow("no dot") << "karne" << "varsayilan";
        QTest::newRow("unknown extension") << "karne.qqzz" << "varsayilan";
    }
    void contentTypes()
    {
        QFETCH(QString, dosya);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::IcerikTuru(dosya, QStringLiteral("varsayilan")), beklenen);
    }
};

QTEST_GUILESS_MAIN(TstMailKodlayicilari)
#include "tst_mailkodlayicilari.moc"
