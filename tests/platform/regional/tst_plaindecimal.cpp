#include "platform/regional/PlainDecimal.h"

#include <QtTest>
#include <cstring>

// The quick reading and writing of plain numbers give exactly what Qt's full conversions give,
// and leave every other form to them.
class TstPlainDecimal : public QObject {
    Q_OBJECT
private slots:
    void reading_data();
    void reading();
    void writing_data();
    void writing();
};

void TstPlainDecimal::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("whole") << "12" << true;
    QTest::newRow("minus zero") << "-0" << true;
    QTest::newRow("plus") << "+7" << true;
    QTest::newRow("comma") << "1,5" << true;
    QTest::newRow("point") << "0.1" << true;
    QTest::newRow("many digits") << "123456789012345678901234567.890123" << true;
    QTest::newRow("too long") << "2.00000000000000011102230246251565404236316680908203125" << false;
    QTest::newRow("exponent") << "1e5" << false;
    QTest::newRow("blank") << " 1" << false;
    QTest::newRow("bare mark after") << "1." << false;
    QTest::newRow("bare mark before") << ".5" << false;
    QTest::newRow("two marks") << "1,2.3" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("sign only") << "-" << false;
    QTest::newRow("other digits") << QString::fromUtf8("٣") << false;
}

void TstPlainDecimal::reading()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    const std::optional<double> v = plainDecimal(text, QLatin1Char('.'), QLatin1Char(','));
    QCOMPARE(v.has_value(), plain);
    if (!v)
        return;
    bool ok = false;
    const double full = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    QVERIFY(ok);
    QVERIFY(std::memcmp(&full, &*v, sizeof full) == 0);
}

void TstPlainDecimal::writing_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("plain");
    QTest::newRow("zero") << 0.0 << true;
    QTest::newRow("whole") << -42.0 << true;
    QTest::newRow("largest whole") << 999999999999999.0 << true;
    QTest::newRow("score") << 345.678 << true;
    QTest::newRow("sum") << 0.1 + 0.2 << true;
    QTest::newRow("third") << 1.0 / 3 << true;
    QTest::newRow("small") << 0.00012345 << true;
    QTest::newRow("long") << 123456789.123456789 << true;
    QTest::newRow("rounds up to 1e15") << 999999999999999.9 << false;
    QTest::newRow("1e15") << 1e15 << false;
    QTest::newRow("tiny") << 2.5e-5 << false;
    QTest::newRow("minus zero") << -0.0 << false;
}

void TstPlainDecimal::writing()
{
    QFETCH(double, value);
    QFETCH(bool, plain);
    const std::optional<QString> text = plainFifteenDigits(value);
    QCOMPARE(text.has_value(), plain);
    if (text)
        QCOMPARE(*text, QString::number(value, 'g', 15));
}

QTEST_GUILESS_MAIN(TstPlainDecimal)
#include "tst_plaindecimal.moc"
