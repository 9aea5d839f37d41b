#include "core/TextHelpers.h"

#include <QtTest>

class TstTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void strDegistir_data();
    void strDegistir();
    void parcala_data();
    void parcala();
    void words_data();
    void words();
    void kelimeAl_data();
    void kelimeAl();
    void tirnakDuzelt();
    void tarihKontrol_data();
    void tarihKontrol();
};

void TstTextHelpers::strDegistir_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("searched");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("replacement not searched again") << "aaa" << "a" << "aa" << "aaaaaa";
    QTest::newRow("exact letter case") << "Aaa" << "a" << "b" << "Abb";
    QTest::newRow("to nothing") << "abcabc" << "bc" << "" << "aa";
    QTest::newRow("prompt characters") << "4_,__" << "_" << "0" << "40,00";
    QTest::newRow("empty searched leaves text") << "abc" << "" << "z" << "abc";
}

void TstTextHelpers::strDegistir()
{
    QFETCH(QString, text);
    QFETCH(QString, searched);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(StrDegistir(text, searched, replacement), result);
}

void TstTextHelpers::parcala_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QVariant>("result");
    QTest::newRow("no delimiter: the text itself") << "abc" << ";" << QVariant("abc");
    QTest::newRow("two pieces") << "a;b" << ";" << QVariant(QStringList{"a", "b"});
    QTest::newRow("empty pieces kept") << ";a;;b;" << ";" << QVariant(QStringList{"", "a", "", "b", ""});
    QTest::newRow("long delimiter") << "a<>b<>c" << "<>" << QVariant(QStringList{"a", "b", "c"});
    QTest::newRow("exact letter case") << "aXb" << "x" << QVariant("aXb");
}

void TstTextHelpers::parcala()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiter);
    QFETCH(QVariant, result);
    const QVariant r = Parcala(text, delimiter);
    QCOMPARE(r.typeId(), result.typeId());
    QCOMPARE(r, result);
}

void TstTextHelpers::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");
    QTest::addColumn<QString>("clean");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << "" << "" << "" << 0;
    QTest::newRow("blanks only") << "   " << "" << "" << 0;
    QTest::newRow("one word") << " bir " << "bir" << "bir" << 1;
    QTest::newRow("three blanks between") << "iki   kelime" << "iki   kelime" << "iki kelime" << 2;
    QTest::newRow("runs everywhere") << "  a  b    c " << "a  b    c" << "a b c" << 3;
    QTest::newRow("tabs are not blanks") << "\ta\t\tb " << "\ta\t\tb" << "\ta\t\tb" << 1;
}

void TstTextHelpers::words()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QFETCH(QString, clean);
    QFETCH(int, count);
    QCOMPARE(BosluklariKirp(text), trimmed);
    QCOMPARE(BosluklariTemizle(text), clean);
    QCOMPARE(KelimeSay(text), count);
}

void TstTextHelpers::kelimeAl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("result");
    const QString name = QString::fromUtf8(" Ali  Veli   Yılmaz ");
    QTest::newRow("middle and last") << name << 2 << 2 << QString::fromUtf8("Veli Yılmaz");
    QTest::newRow("first") << name << 1 << 1 << "Ali";
    QTest::newRow("past the end left out") << name << 3 << 5 << QString::fromUtf8("Yılmaz");
    QTest::newRow("start past the end") << name << 4 << 1 << "";
    QTest::newRow("start zero") << name << 0 << 2 << "";
    QTest::newRow("count zero") << name << 1 << 0 << "";
    QTest::newRow("single word") << "Ali" << 1 << 2 << "Ali";
}

void TstTextHelpers::kelimeAl()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, count);
    QFETCH(QString, result);
    QCOMPARE(KelimeAl(text, first, count), result);
}

void TstTextHelpers::tirnakDuzelt()
{
    const QString name = QStringLiteral("O'Neil'in");
    QCOMPARE(TirnakDuzelt(name), QStringLiteral("O`Neil`in"));
    QCOMPARE(name, QStringLiteral("O'Neil'in"));
}

void TstTextHelpers::tarihKontrol_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("dots") << QVariant("31.12.2020") << true;
    QTest::newRow("slashes, first year") << QVariant("01/01/1900") << true;
    QTest::newRow("hyphens, last year") << QVariant("15-06-2040") << true;
    QTest::newRow("mixed separators") << QVariant("15.06/2020") << true;
    QTest::newRow("date value") << QVariant(QDate(2020, 5, 6)) << true;
    QTest::newRow("no such day") << QVariant("31.04.2020") << false;
    QTest::newRow("length") << QVariant("1.1.2020") << false;
    QTest::newRow("blanks count in length") << QVariant(" 01.01.2020") << false;
    QTest::newRow("year after 2040") << QVariant("01.01.2041") << false;
    QTest::newRow("year before 1900") << QVariant("31.12.1899") << false;
    QTest::newRow("month 13") << QVariant("01.13.2020") << false;
    QTest::newRow("other separator") << QVariant("01:01:2020") << false;
    QTest::newRow("ten letters") << QVariant("abcdefghij") << false;
    QTest::newRow("Null") << QVariant() << false;
}

void TstTextHelpers::tarihKontrol()
{
    QFETCH(QVariant, value);
    QFETCH(bool, valid);
    QCOMPARE(TarihKontrol(value), valid);
}

QTEST_APPLESS_MAIN(TstTextHelpers)
#include "tst_texthelpers.moc"
