#include "core/NumberConversions.h"
#include "core/ValueHelpers.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

class TstValueHelpers : public QObject {
    Q_OBJECT
private slots:
    void nTvar_data();
    void nTvar();
    void nTvarAsIs();
    void nTval_data();
    void nTval();
    void nTstr_data();
    void nTstr();
    void sifirsaTireAndPozitifseYaz_data();
    void sifirsaTireAndPozitifseYaz();
    void ondalikAyiraci_data();
    void ondalikAyiraci();
    void wholeNumbers_data();
    void wholeNumbers();
};

void TstValueHelpers::nTvar_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("Null") << QVariant() << "";
    QTest::newRow("blanks around") << QVariant("  a b  ") << "a b";
    QTest::newRow("number") << QVariant(12.5) << "12,5";
    QTest::newRow("date") << QVariant(QDate(2024, 3, 5)) << "05.03.2024";
    QTest::newRow("no text form") << QVariant::fromValue(QList<int>{1}) << "";
}

void TstValueHelpers::nTvar()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(N_TVAR(value), text);
}

void TstValueHelpers::nTvarAsIs()
{
    QCOMPARE(N_TVAR(QVariant(), true), QVariant(QString()));
    const QVariant five = N_TVAR(QVariant(5), true);
    QCOMPARE(five.typeId(), QMetaType::Int);
    QCOMPARE(five.toInt(), 5);
    QCOMPARE(N_TVAR(QVariant(" a "), true), QVariant(" a "));
}

void TstValueHelpers::nTval_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("result");
    QTest::addColumn<double>("number");
    QTest::newRow("Null") << QVariant() << QVariant(0) << 0.0;
    QTest::newRow("empty") << QVariant("") << QVariant(0) << 0.0;
    QTest::newRow("blanks") << QVariant("   ") << QVariant(0) << 0.0;
    QTest::newRow("word") << QVariant("abc") << QVariant(0) << 0.0;
    QTest::newRow("decimal comma between blanks") << QVariant(" 12,5 ") << QVariant("12,5") << 12.5;
    QTest::newRow("lone dot") << QVariant("1.234") << QVariant("1.234") << 1.234;
    QTest::newRow("grouping dot before a comma") << QVariant("1.234,5") << QVariant("1.234,5") << 1234.5;
    QTest::newRow("number") << QVariant(-2.25) << QVariant("-2,25") << -2.25;
    QTest::newRow("leading zero kept") << QVariant("05") << QVariant("05") << 5.0;
}

void TstValueHelpers::nTval()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, result);
    QFETCH(double, number);
    const QVariant r = N_TVAL(value);
    QCOMPARE(r.typeId(), result.typeId());
    QCOMPARE(r, result);
    QCOMPARE(N_TVALSayi(value), number);
}

void TstValueHelpers::nTstr_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << QVariant("12,5") << "12.5";
    QTest::newRow("below one") << QVariant(0.5) << ".5";
    QTest::newRow("negative below one") << QVariant(" -0,25 ") << "-.25";
    QTest::newRow("whole") << QVariant(42) << "42";
    QTest::newRow("grouped") << QVariant("1.234,5") << "1234.5";
    QTest::newRow("lone dot") << QVariant("1.234") << "1.234";
    QTest::newRow("Null") << QVariant() << "";
    QTest::newRow("word") << QVariant("abc") << "";
}

void TstValueHelpers::nTstr()
{
    QFETCH(QVariant, value);
    QFETCH(QString, text);
    QCOMPARE(N_TSTR(value), text);
}

void TstValueHelpers::sifirsaTireAndPozitifseYaz_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("tire");
    QTest::addColumn<QString>("pozitif");
    QTest::newRow("zero") << QVariant(0) << "-" << "";
    QTest::newRow("zero text") << QVariant("0,0") << "-" << "";
    QTest::newRow("Null") << QVariant() << "-" << "";
    QTest::newRow("word") << QVariant("abc") << "-" << "";
    QTest::newRow("negative") << QVariant(-3) << "-3" << "";
    QTest::newRow("own text trimmed or kept") << QVariant(" 05 ") << "05" << " 05 ";
    QTest::newRow("number") << QVariant(2.5) << "2,5" << "2,5";
}

void TstValueHelpers::sifirsaTireAndPozitifseYaz()
{
    QFETCH(QVariant, value);
    QFETCH(QString, tire);
    QFETCH(QString, pozitif);
    QCOMPARE(SifirsaTire(value), tire);
    QCOMPARE(PozitifseYaz(value), pozitif);
}

void TstValueHelpers::ondalikAyiraci_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("one point") << "12.5" << "12,5";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("grouped with comma") << "1.234.567,89" << "1234567,89";
    QTest::newRow("grouping dot becomes comma") << "1.234" << "1,234";
    QTest::newRow("no separator") << "12" << "12";
    QTest::newRow("two commas") << "1,2,3" << "12,3";
}

void TstValueHelpers::ondalikAyiraci()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(OndalikAyiraciDuzenle(text), result);
}


void TstValueHelpers::wholeNumbers_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("whole"); // -1: refused
    QTest::addColumn<int>("error");
    QTest::newRow("stored with a lone dot") << QVariant("123.0") << 123 << 0;
    QTest::newRow("lone dot, half to even") << QVariant("4.5") << 4 << 0;
    QTest::newRow("decimal comma") << QVariant("7,5") << 8 << 0;
    QTest::newRow("grouping dot before a comma") << QVariant("1.234,0") << 1234 << 0;
    QTest::newRow("number") << QVariant(41.0) << 41 << 0;
    QTest::newRow("not a number") << QVariant("12a") << -1 << 13;
    QTest::newRow("Null") << QVariant() << -1 << 94;
}

// The stored value as a whole number: a text reads as every other number does.
void TstValueHelpers::wholeNumbers()
{
    QFETCH(QVariant, value);
    QFETCH(int, whole);
    QFETCH(int, error);
    for (int kind = 0; kind < 3; ++kind) {
        try {
            const int n = kind == 0 ? int(sayi::int32(value)) : kind == 1 ? int(sayi::int16(value)) : int(sayi::bayt(value));
            QCOMPARE(n, whole);
            QCOMPARE(error, 0);
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), kind == 2 && whole > 255 ? 6 : error);
        }
    }
}

QTEST_APPLESS_MAIN(TstValueHelpers)
#include "tst_valuehelpers.moc"
