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
};

QTEST_GUILESS_MAIN(TstMailKodlayicilari)
#include "tst_mailkodlayicilari.moc"
