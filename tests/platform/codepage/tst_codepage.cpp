#include "platform/codepage/CodePage.h"

#include <QtTest>

class TstCodePage : public QObject {
    Q_OBJECT
private slots:
    void decodesTurkishAndWindowsBytes_data();
    void decodesTurkishAndWindowsBytes();
    void everyByteRoundTrips();
    void unmappableBecomesQuestionMark();
    void dosLetters_data();
    void dosLetters();
};

void TstCodePage::decodesTurkishAndWindowsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QByteArray("Ab1=[x]") << QString("Ab1=[x]");
    QTest::newRow("turkish capitals") << QByteArray("\xD0\xDD\xDE\xC7\xD6\xDC") << QString::fromUtf8("ĞİŞÇÖÜ");
    QTest::newRow("turkish small") << QByteArray("\xF0\xFD\xFE\xE7\xF6\xFC") << QString::fromUtf8("ğışçöü");
    QTest::newRow("windows punctuation") << QByteArray("\x80\x93\x94\x96") << QString::fromUtf8("€“”–");
    QTest::newRow("unassigned keeps value") << QByteArray("\x81\x8D\x9E") << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x9E);
}

void TstCodePage::decodesTurkishAndWindowsBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(codepage::decode1254(bytes), text);
    QCOMPARE(codepage::encode1254(text), bytes);
}

void TstCodePage::everyByteRoundTrips()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = codepage::decode1254(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(codepage::encode1254(text), all);
}

void TstCodePage::unmappableBecomesQuestionMark()
{
    QCOMPARE(codepage::encode1254(QString::fromUtf8("aЖ\u00D0b")), QByteArray("a??b"));
    QCOMPARE(codepage::byte1254(QChar(0x0416)), -1);
}

void TstCodePage::dosLetters_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<QString>("letter");
    const char* letters[] = {"Ç", "ü", "ç", "ı", "ö", "İ", "Ö", "Ü", "Ş", "ş", "Ğ", "ğ"};
    const int bytes[] = {128, 129, 135, 141, 148, 152, 153, 154, 158, 159, 166, 167};
    for (int i = 0; i < 12; ++i)
        QTest::addRow("%d", bytes[i]) << bytes[i] << QString::fromUtf8(letters[i]);
    QTest::newRow("not a letter") << 130 << QString();
    QTest::newRow("ascii") << int('A') << QString();
}

void TstCodePage::dosLetters()
{
    QFETCH(int, byte);
    QFETCH(QString, letter);
    const QChar c = codepage::turkishLetter857(byte);
    QCOMPARE(c.isNull() ? QString() : QString(c), letter);
}

QTEST_APPLESS_MAIN(TstCodePage)
#include "tst_codepage.moc"
