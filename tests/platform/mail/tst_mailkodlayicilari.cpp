#include "platform/mail/MailKodlayicilari.h"

#include "platform/codepage/CodePage.h"

#include <QStringDecoder>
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
        // Text the code page cannot hold goes as UTF-8, never as its lossy code page form or raw.
        const auto utf8 = [](const QString& s) {
            return QStringLiteral("=?UTF-8?B?") + QString::fromLatin1(s.toUtf8().toBase64()) + QStringLiteral("?=");
        };
        QTest::newRow("cjk") << QStringLiteral("山田") << false << utf8(QStringLiteral("山田"));
        QTest::newRow("cjk name quoted") << QStringLiteral("山田 Ayşe") << true << utf8(QStringLiteral("山田 Ayşe"));
        QTest::newRow("emoji") << QStringLiteral("Ayşe 😀") << false << utf8(QStringLiteral("Ayşe 😀"));
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false << utf8(QStringLiteral("a\u2028b"));
        QTest::newRow("c1 control") << QStringLiteral("Ali\u0085Veli") << true << QStringLiteral("\"Ali Veli\"");
        // A run without a blank that no folding could keep within 998 characters.
        QTest::newRow("999 characters unbroken") << QString(999, QLatin1Char('x')) << false
                                                 << QStringList(23, QStringLiteral("=?windows-1254?B?") + QString::fromLatin1(QByteArray(42, 'x').toBase64())
                                                                        + QStringLiteral("?=")).join(QStringLiteral("\r\n\t"))
                                                        + QStringLiteral("\r\n\t=?windows-1254?B?") + QString::fromLatin1(QByteArray(33, 'x').toBase64())
                                                        + QStringLiteral("?=");
        QTest::newRow("998 characters unbroken") << QString(998, QLatin1Char('x')) << false << QString(998, QLatin1Char('x'));
        QTest::newRow("1,200 characters in words") << QStringLiteral("abcdefghi ").repeated(120) << false
                                                   << QStringLiteral("abcdefghi ").repeated(120);
    }
    void headerWords()
    {
        QFETCH(QString, metin);
        QFETCH(bool, tirnak);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::EncodeHeaderWord(metin, tirnak), beklenen);
    }

    // Each encoded word holds whole characters and at most 75 characters (the first no more than
    // its line leaves), and the words decode, one by one, to the text.
    void encodedWordsHoldWholeCharacters_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<int>("sutun");
        QTest::addColumn<QString>("karakterKumesi");
        QTest::newRow("cjk") << QStringLiteral("試験結果").repeated(300) << 9 << "UTF-8";
        QTest::newRow("emoji between letters") << QStringLiteral("Ayşe😀").repeated(240) << 6 << "UTF-8";
        QTest::newRow("three-byte at every cut") << QStringLiteral("a\u2028").repeated(100) << 0 << "UTF-8";
        QTest::newRow("code page 1254") << QStringLiteral("Öğrenci Şükrü Işık ").repeated(60) << 9 << "windows-1254";
        QTest::newRow("first line nearly full") << QStringLiteral("ş山").repeated(20) << 60 << "UTF-8";
    }
    void encodedWordsHoldWholeCharacters()
    {
        QFETCH(QString, metin);
        QFETCH(int, sutun);
        QFETCH(QString, karakterKumesi);
        const QStringList sozcukler = mail::EncodeHeaderWord(metin, false, sutun).split(QStringLiteral("\r\n\t"));
        const QString bas = QStringLiteral("=?%1?B?").arg(karakterKumesi);
        QString cozulen;
        for (qsizetype i = 0; i < sozcukler.size(); ++i) {
            const QString& s = sozcukler[i];
            QVERIFY2(s.size() <= (i == 0 ? std::min(75, 78 - sutun) : 75), qPrintable(s));
            QVERIFY2(s.startsWith(bas) && s.endsWith(QStringLiteral("?=")), qPrintable(s));
            const QByteArray baytlar = QByteArray::fromBase64(s.mid(bas.size(), s.size() - bas.size() - 2).toLatin1());
            if (karakterKumesi == QLatin1String("UTF-8")) {
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                const QString parca = utf8.decode(baytlar);
                QVERIFY2(!utf8.hasError(), qPrintable(s));
                QVERIFY2(!parca.back().isHighSurrogate(), qPrintable(s));
                cozulen += parca;
            } else {
                cozulen += codepage::decode1254(baytlar);
            }
        }
        QCOMPARE(cozulen, metin);
    }

    // Folding puts a CR LF before a blank so that lines keep within 78 characters where a blank
    // allows; taking the CR LFs out gives the field back. Never before the value's first word,
    // never leaving a line of blanks.
    void folding_data()
    {
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("beklenen");
        QTest::newRow("short") << "Subject: Sinav sonucu" << "Subject: Sinav sonucu";
        QTest::newRow("at 78") << QStringLiteral("Subject: ") + QString(69, QLatin1Char('a'))
                               << QStringLiteral("Subject: ") + QString(69, QLatin1Char('a'));
        QTest::newRow("words") << QStringLiteral("Subject: ") + QStringLiteral("abcdefghi ").repeated(8) + QStringLiteral("son")
                               << QStringLiteral("Subject: ") + QStringLiteral("abcdefghi ").repeated(6) + QStringLiteral("abcdefghi\r\n abcdefghi son");
        QTest::newRow("long first word stays") << QStringLiteral("Subject: ") + QString(90, QLatin1Char('a')) + QStringLiteral(" b")
                                               << QStringLiteral("Subject: ") + QString(90, QLatin1Char('a')) + QStringLiteral("\r\n b");
        QTest::newRow("trailing blanks stay") << QStringLiteral("Subject: ") + QString(70, QLatin1Char('a')) + QString(20, QLatin1Char(' '))
                                              << QStringLiteral("Subject: ") + QString(70, QLatin1Char('a')) + QString(20, QLatin1Char(' '));
        QTest::newRow("blanks kept in a run") << QStringLiteral("Subject: ") + QString(66, QLatin1Char('a')) + QStringLiteral("   bbbbbbbbbbbb")
                                              << QStringLiteral("Subject: ") + QString(66, QLatin1Char('a')) + QStringLiteral("\r\n   bbbbbbbbbbbb");
        QTest::newRow("old folds made afresh") << "To: \"Ali\"\r\n\t<a@ev.test>" << "To: \"Ali\"\t<a@ev.test>";
    }
    void folding()
    {
        QFETCH(QString, alan);
        QFETCH(QString, beklenen);
        QCOMPARE(mail::KatlanmisBaslik(alan), beklenen);
    }

    // A plain ASCII file name goes quoted as it is; any other name as RFC 2231 UTF-8 with encoded
    // words beside it, every line 7-bit and within 78 characters.
    void attachmentFields_data()
    {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QStringList>("beklenen");
        QTest::newRow("plain") << "karne_7.pdf"
                               << QStringList{QStringLiteral("Content-Type: application/pdf; name=\"karne_7.pdf\""),
                                              QStringLiteral("Content-Disposition: attachment; filename=\"karne_7.pdf\"")};
        QTest::newRow("quote in a plain name") << "a\"b.pdf"
                               << QStringList{QStringLiteral("Content-Type: application/pdf; name=\"a\\\"b.pdf\""),
                                              QStringLiteral("Content-Disposition: attachment; filename=\"a\\\"b.pdf\"")};
        QTest::newRow("turkish") << QStringLiteral("Şişli.pdf")
                                 << QStringList{QStringLiteral("Content-Type: application/pdf; name=\"=?windows-1254?B?3mn+bGkucGRm?=\""),
                                                QStringLiteral("Content-Disposition: attachment; filename*=UTF-8''%C5%9Ei%C5%9Fli.pdf;\r\n"
                                                               " filename=\"=?windows-1254?B?3mn+bGkucGRm?=\"")};
        QTest::newRow("cjk") << QStringLiteral("成績表.pdf")
                             << QStringList{QStringLiteral("Content-Type: application/pdf; name=\"=?UTF-8?B?5oiQ57i+6KGoLnBkZg==?=\""),
                                            QStringLiteral("Content-Disposition: attachment;\r\n filename*=UTF-8''%E6%88%90%E7%B8%BE%E8%A1%A8.pdf;\r\n"
                                                           " filename=\"=?UTF-8?B?5oiQ57i+6KGoLnBkZg==?=\"")};
    }
    void attachmentFields()
    {
        QFETCH(QString, ad);
        QFETCH(QStringList, beklenen);
        QCOMPARE(mail::EkBasliklari(ad, QStringLiteral("application/pdf")), beklenen);
    }

    // A long name: RFC 2231 sections that cut no UTF-8 sequence, each line within 78.
    void longAttachmentNameInSections()
    {
        const QString ad = QStringLiteral("Öğrenci Şükrü Işık 試験結果 😀 ").repeated(5) + QStringLiteral(".pdf");
        const QStringList alanlar = mail::EkBasliklari(ad, QStringLiteral("application/pdf"));
        QCOMPARE(alanlar.size(), 2);
        QByteArray bolumler;
        for (const QString& alan : alanlar)
            for (const QString& satir : alan.split(QStringLiteral("\r\n"))) {
                QVERIFY2(satir.size() <= 78, qPrintable(satir));
                const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^ filename\\*(\\d+)\\*=(UTF-8'')?([^;]*);$")).match(satir);
                if (!m.hasMatch())
                    continue;
                const QByteArray bolum = QByteArray::fromPercentEncoding(m.captured(3).toLatin1());
                QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
                utf8.decode(bolum);
                QVERIFY2(!utf8.hasError(), qPrintable(satir));
                bolumler += bolum;
            }
        QCOMPARE(QString::fromUtf8(bolumler), ad);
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
