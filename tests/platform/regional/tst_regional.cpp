#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

#include <QtTest>

#include <limits>

class TstRegional : public QObject {
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    void toDoubleRejectsNonNumbers();
    void parseDecimal_data();
    void parseDecimal();
    void parseWholeNumber_data();
    void parseWholeNumber();
    void parseWholeNumberInRange_data();
    void parseWholeNumberInRange();
    void val_data();
    void val();
    void bankersRounding_data();
    void bankersRounding();
    void overflow();
    void roundHalfEven_data();
    void roundHalfEven();
    void numberText_data();
    void numberText();
    void format_data();
    void format();
    void formatDate_data();
    void formatDate();
    void toDate_data();
    void toDate();
    void variantText_data();
    void variantText();
};

void TstRegional::parseNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "12,5" << true << 12.5;
    QTest::newRow("both") << "1.234.567,89" << true << 1234567.89;
    // A lone dot is the decimal point: a typed "4.5" or a stored "123.0" is not ten times larger.
    QTest::newRow("lone dot") << "1.55" << true << 1.55;
    QTest::newRow("lone dot, whole") << "123.0" << true << 123.0;
    QTest::newRow("lone dot, three digits after") << "1.234" << true << 1.234;
    QTest::newRow("lone dot first") << ".5" << true << 0.5;
    QTest::newRow("lone dot last") << "5." << true << 5.0;
    QTest::newRow("lone dot, sign and blanks") << " -0.5 " << true << -0.5;
    QTest::newRow("lone dot, exponent") << "1.5E3" << true << 1500.0;
    QTest::newRow("grouping dot before a comma") << "1.234,5" << true << 1234.5;
    QTest::newRow("grouping dots") << "1.234.567" << true << 1234567.0;
    QTest::newRow("dot only") << "." << false << 0.0;
    QTest::newRow("dot after exponent") << "1e2.5" << false << 0.0;
    QTest::newRow("blanks and sign") << "  -12,5 " << true << -12.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("exponent") << "1,5E3" << true << 1500.0;
    QTest::newRow("negative exponent") << "1e-2" << true << 0.01;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("comma last") << "5," << true << 5.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks") << "   " << false << 0.0;
    QTest::newRow("word") << "abc" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("dot after comma") << "1,2.3" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("comma only") << "," << false << 0.0;
    QTest::newRow("bare exponent") << "1e" << false << 0.0;
    QTest::newRow("inner blank") << "1 234" << false << 0.0;
    QTest::newRow("too large") << "1e400" << false << 0.0;
}

void TstRegional::parseNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    QCOMPARE(Regional::isNumeric(text), numeric);
    if (numeric)
        QCOMPARE(Regional::toDouble(text), value);
}

void TstRegional::toDoubleRejectsNonNumbers()
{
    try {
        Regional::toDouble(QStringLiteral("12x"));
        QFAIL("no error");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 13);
    }
}

// One reading of every decimal field: the comma is the decimal mark, a dot too when it is the
// text's only mark, and otherwise a dot groups three digits of the whole part.
void TstRegional::parseDecimal_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
    QTest::newRow("comma") << "12,5" << true << 12.5;
    QTest::newRow("lone dot") << "12.5" << true << 12.5;
    QTest::newRow("lone dot, three digits after") << "1.500" << true << 1.5;
    QTest::newRow("lone dot, twelve and a half") << "12.500" << true << 12.5;
    QTest::newRow("lone dot, one") << "1.000" << true << 1.0;
    QTest::newRow("lone dot first") << ".5" << true << 0.5;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("mark last") << "5," << true << 5.0;
    QTest::newRow("zero whole") << "0.500" << true << 0.5;
    QTest::newRow("sign and blanks") << " -0,25 " << true << -0.25;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("whole") << "40" << true << 40.0;
    QTest::newRow("grouping dot before a comma") << "1.234,5" << true << 1234.5;
    QTest::newRow("grouping dots") << "1.234.567" << true << 1234567.0;
    QTest::newRow("grouping dots and comma") << "1.234.567,89" << true << 1234567.89;
    QTest::newRow("dots out of groups") << "10.5.1" << false << 0.0;
    QTest::newRow("short group before a comma") << "12.5,3" << false << 0.0;
    QTest::newRow("zero group before a comma") << "0.500,5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("dot after the comma") << "1,2.3" << false << 0.0;
    QTest::newRow("mark only") << "," << false << 0.0;
    QTest::newRow("dot only") << "." << false << 0.0;
    QTest::newRow("exponent") << "1,5E3" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
    QTest::newRow("inf") << "inf" << false << 0.0;
    QTest::newRow("blank inside") << "1 ,5" << false << 0.0;
    QTest::newRow("two signs") << "+-5" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letter") << "12a" << false << 0.0;
}

void TstRegional::parseDecimal()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    const auto read = Regional::parseDecimal(text);
    QCOMPARE(read.has_value(), numeric);
    if (numeric)
        QCOMPARE(*read, value);
}

void TstRegional::parseWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<qint64>("value");
    QTest::newRow("plain") << "40" << true << qint64(40);
    QTest::newRow("blanks and sign") << " -1 " << true << qint64(-1);
    QTest::newRow("plus") << "+7" << true << qint64(7);
    QTest::newRow("leading zeros") << "0077" << true << qint64(77);
    QTest::newRow("one thousand") << "1.000" << true << qint64(1000);
    QTest::newRow("ten thousand") << "10.000" << true << qint64(10000);
    QTest::newRow("two groups") << "1.234.567" << true << qint64(1234567);
    QTest::newRow("past 32 bits") << "99999999999" << true << qint64(99999999999);
    QTest::newRow("18 digits") << "999999999999999999" << true << qint64(999999999999999999);
    QTest::newRow("19 digits") << "9999999999999999999" << false << qint64(0);
    QTest::newRow("dot fraction") << "2.5" << false << qint64(0);
    QTest::newRow("comma fraction") << "1,5" << false << qint64(0);
    QTest::newRow("comma zero") << "78,0" << false << qint64(0);
    QTest::newRow("grouped with fraction") << "1.000,5" << false << qint64(0);
    QTest::newRow("dots out of groups") << "10.5.1" << false << qint64(0);
    QTest::newRow("four after a dot") << "1.0000" << false << qint64(0);
    QTest::newRow("four before a dot") << "1000.000" << false << qint64(0);
    QTest::newRow("leading dot") << ".500" << false << qint64(0);
    QTest::newRow("zero before a group") << "0.500" << false << qint64(0);
    QTest::newRow("zeros before a group") << "00.001" << false << qint64(0);
    QTest::newRow("zero led group") << "-01.000" << false << qint64(0);
    QTest::newRow("trailing dot") << "1." << false << qint64(0);
    QTest::newRow("exponent") << "9e4" << false << qint64(0);
    QTest::newRow("letter") << "12a" << false << qint64(0);
    QTest::newRow("inner blank") << "1 234" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("sign only") << "-" << false << qint64(0);
}

void TstRegional::parseWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, whole);
    QFETCH(qint64, value);
    const auto read = Regional::parseWholeNumber(text);
    QCOMPARE(read.has_value(), whole);
    if (whole)
        QCOMPARE(*read, value);
}

void TstRegional::parseWholeNumberInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("taken");
    const QString intMax = QString::number(std::numeric_limits<qint32>::max());
    QTest::newRow("least") << "-2.147.483.648" << true;
    QTest::newRow("most") << intMax << true;
    QTest::newRow("one past the most") << "2147483648" << false;
    QTest::newRow("one below the least") << "-2147483649" << false;
    QTest::newRow("past 32 bits") << "99999999999" << false;
    QTest::newRow("fraction within") << "2,5" << false;
}

void TstRegional::parseWholeNumberInRange()
{
    QFETCH(QString, text);
    QFETCH(bool, taken);
    const auto read = Regional::parseWholeNumber(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    QCOMPARE(read.has_value(), taken);
    if (taken)
        QCOMPARE(*read, *Regional::parseWholeNumber(text));
}

void TstRegional::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("found"); // whether leadingNumber sees a number at all
    QTest::newRow("comma stops") << "12,5" << 12.0 << true;
    QTest::newRow("grouped score") << "412,350" << 412.0 << true;
    QTest::newRow("point decimal") << "3.75abc" << 3.75 << true;
    QTest::newRow("blanks anywhere") << " 1 2\t3" << 123.0 << true;
    QTest::newRow("negative") << "-4.5" << -4.5 << true;
    QTest::newRow("point first") << ".5" << 0.5 << true;
    QTest::newRow("exponent") << "1e3x" << 1000.0 << true;
    QTest::newRow("D exponent") << "2D2" << 200.0 << true;
    QTest::newRow("bare exponent") << "1e" << 1.0 << true;
    QTest::newRow("zero") << "0 kg" << 0.0 << true;
    QTest::newRow("word") << "abc" << 0.0 << false;
    QTest::newRow("empty") << "" << 0.0 << false;
    QTest::newRow("sign only") << "-" << 0.0 << false;
}

void TstRegional::val()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, found);
    QCOMPARE(Regional::val(text), value);
    QCOMPARE(Regional::leadingNumber(text).has_value(), found);
}

void TstRegional::bankersRounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("3.5") << 3.5 << 4;
    QTest::newRow("13.5") << 13.5 << 14;
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    QTest::newRow("below half") << 1.4999 << 1;
    QTest::newRow("above half") << 2.5001 << 3;
    QTest::newRow("top") << 32767.4 << 32767;
}

void TstRegional::bankersRounding()
{
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(int(Regional::cint(value)), rounded);
    QCOMPARE(int(Regional::clng(value)), rounded);
}

void TstRegional::overflow()
{
    for (double v : {32767.5, -32768.6, 1e10}) {
        try {
            Regional::cint(v);
            QFAIL(qPrintable(QString::number(v)));
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), 6);
        }
    }
    QCOMPARE(Regional::clng(2147483647.0), 2147483647);
    QVERIFY_THROWS_EXCEPTION(PlatformError, Regional::clng(2147483647.5));
}

void TstRegional::roundHalfEven_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::newRow("even stays") << 0.0025 << 3 << 0.002;
    QTest::newRow("odd goes up") << 0.0035 << 3 << 0.004;
    QTest::newRow("shortest text") << 2.675 << 2 << 2.68;
    QTest::newRow("zero before five") << 1.005 << 2 << 1.0;
    QTest::newRow("more after five") << 1.0051 << 2 << 1.01;
    QTest::newRow("carry") << 9.9995 << 3 << 10.0;
    QTest::newRow("whole even") << 412.5 << 0 << 412.0;
    QTest::newRow("whole odd") << 413.5 << 0 << 414.0;
    QTest::newRow("negative") << -2.5 << 0 << -2.0;
    QTest::newRow("to zero") << 0.0004 << 3 << 0.0;
    QTest::newRow("nothing to do") << 123.45 << 3 << 123.45;
}

void TstRegional::roundHalfEven()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QCOMPARE(Regional::roundHalfEven(value, decimals), rounded);
}

void TstRegional::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("invariant");
    QTest::newRow("decimal") << 12.5 << "12,5" << "12.5";
    QTest::newRow("below one") << 0.5 << "0,5" << ".5";
    QTest::newRow("negative below one") << -0.25 << "-0,25" << "-.25";
    QTest::newRow("whole") << 1234567.0 << "1234567" << "1234567";
    QTest::newRow("zero") << 0.0 << "0" << "0";
    QTest::newRow("fifteen digits") << 0.1 + 0.2 << "0,3" << ".3";
    QTest::newRow("largest plain") << 999999999999999.0 << "999999999999999" << "999999999999999";
    QTest::newRow("large") << 1e15 << "1E+15" << "1E+15";
    QTest::newRow("large fraction") << 1.5e20 << "1,5E+20" << "1.5E+20";
    QTest::newRow("small plain") << 0.0001 << "0,0001" << ".0001";
    QTest::newRow("small") << -0.00001 << "-1E-05" << "-1E-05";
}

void TstRegional::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, regional);
    QFETCH(QString, invariant);
    QCOMPARE(Regional::str(value), regional);
    QCOMPARE(Regional::invariantStr(value), invariant);
}

void TstRegional::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("## whole") << 12.0 << "##.##" << "12,";
    QTest::newRow("## zero") << 0.0 << "##.##" << ",";
    QTest::newRow("## two decimals") << 9.3333 << "##.##" << "9,33";
    QTest::newRow("## one decimal") << 45.5 << "##.##" << "45,5";
    QTest::newRow("## negative") << -1.333 << "##.##" << "-1,33";
    QTest::newRow("##0.00 zero") << 0.0 << "##0.00" << "0,00";
    QTest::newRow("#000.000 small") << 5.0 << "#000.000" << "005,000";
    QTest::newRow("#000.000 wide") << 1234.5678 << "#000.000" << "1234,568";
    QTest::newRow("0.00 pads") << 11.2 << "0.00" << "11,20";
    QTest::newRow("0.00 half away") << 2.675 << "0.00" << "2,68";
    QTest::newRow("00") << 3.0 << "00" << "03";
    QTest::newRow("00 wide") << 123.0 << "00" << "123";
    QTest::newRow("##0.0# one") << 5.0 << "##0.0#" << "5,0";
    QTest::newRow("##0.0# two") << 5.125 << "##0.0#" << "5,13";
    QTest::newRow("#0.# half away") << 0.05 << "#0.#" << "0,1";
    QTest::newRow("#0.# negative half") << -0.05 << "#0.#" << "-0,1";
    QTest::newRow("negative zero loses sign") << -0.04 << "0.0" << "0,0";
    QTest::newRow("0. rounds whole") << 8.65 << "0." << "9,";
    QTest::newRow("###.##") << 412.5 << "###.##" << "412,5";
    QTest::newRow("###0.000") << 12.5 << "###0.000" << "12,500";
    QTest::newRow("grouping") << 1234567.0 << "###,###,###" << "1.234.567";
    QTest::newRow("grouping short") << 512.0 << "###,###,###" << "512";
    QTest::newRow("grouping zero empty") << 0.0 << "###,###,###" << "";
    QTest::newRow("literals kept") << 7.0 << "(00)" << "(07)";
    QTest::newRow("empty pattern") << 12.5 << "" << "12,5";
    // A computed value rounds as it is written (15 digits): (1,6 + 9,95) / 2 is the double
    // 5.7749999999999995, which shows as 5,775.
    QTest::newRow("computed half, two decimals") << (1.6 + 9.95) / 2 << "##0.00" << "5,78";
    QTest::newRow("computed half, three decimals") << (1.0 + 1.007) / 2 << "#0.000" << "1,004";
    QTest::newRow("computed half, negative") << -(1.6 + 9.95) / 2 << "0.00" << "-5,78";
    QTest::newRow("below the half stays") << 5.77499999999 << "##0.00" << "5,77";
}

void TstRegional::format()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Regional::format(value, pattern), text);
}

void TstRegional::formatDate_data()
{
    const QDateTime tuesday(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QDateTime saturday(QDate(2024, 8, 31), QTime(9, 0, 0));
    QTest::addColumn<QDateTime>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("short date") << tuesday << "dd.MM.yyyy" << "05.03.2024";
    QTest::newRow("day name") << tuesday << "dddd" << QString::fromUtf8("Salı");
    QTest::newRow("month name") << saturday << "dd mmmm yyyy" << QString::fromUtf8("31 Ağustos 2024");
    QTest::newRow("hours minutes") << tuesday << "HH:MM" << "14:07";
    QTest::newRow("stamp") << tuesday << "yyyymmddHHMMss" << "20240305140709";
    QTest::newRow("unpadded") << tuesday << "d.m.yy" << "5.3.24";
    QTest::newRow("short names") << saturday << "ddd mmm" << QString::fromUtf8("Cmt Ağu");
    QTest::newRow("long day") << saturday << "dddd" << "Cumartesi";
    QTest::newRow("nn and ss") << saturday << "h:nn:ss" << "9:00:00";
}

void TstRegional::formatDate()
{
    QFETCH(QDateTime, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(Regional::formatDate(value, pattern), text);
}

void TstRegional::toDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("dots") << "31.12.2020" << QDate(2020, 12, 31);
    QTest::newRow("slashes") << "01/01/1900" << QDate(1900, 1, 1);
    QTest::newRow("hyphens") << "15-06-2040" << QDate(2040, 6, 15);
    QTest::newRow("short") << "5.3.24" << QDate(2024, 3, 5);
    QTest::newRow("short last century") << "5.3.85" << QDate(1985, 3, 5);
    QTest::newRow("no such day") << "31.04.2020" << QDate();
    QTest::newRow("no leap day") << "29.02.2023" << QDate();
    QTest::newRow("month 13") << "01.13.2020" << QDate();
    QTest::newRow("word") << "bugün" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TstRegional::toDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(Regional::toDate(text).value_or(QDate()), date);
    if (date.isValid())
        QCOMPARE(Regional::dateStr(date), date.toString(QStringLiteral("dd.MM.yyyy")));
}

void TstRegional::variantText_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("null") << QVariant() << "";
    QTest::newRow("typed null") << QVariant(QMetaType::fromType<double>()) << "";
    QTest::newRow("double") << QVariant(12.5) << "12,5";
    QTest::newRow("integer") << QVariant(-7) << "-7";
    QTest::newRow("text kept") << QVariant(QStringLiteral(" 05 ")) << " 05 ";
    QTest::newRow("bool") << QVariant(true) << "True";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05.03.2024";
    QTest::newRow("midnight") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(0, 0))) << "05.03.2024";
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 4, 2))) << "05.03.2024 08:04:02";
}

void TstRegional::variantText()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(Regional::text(value).value_or(QStringLiteral("<none>")), text);
    QVERIFY(!Regional::text(QVariant::fromValue(QList<int>{1})).has_value());
}

QTEST_APPLESS_MAIN(TstRegional)
#include "tst_regional.moc"
