#include "core/TypedNumbers.h"

#include <QtTest>

Q_DECLARE_METATYPE(std::optional<qint64>)

class TstTypedNumbers : public QObject {
    Q_OBJECT
private slots:
    void araliktakiSayi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("uzun");   // the Long range, else the Integer range
        QTest::addColumn<std::optional<qint64>>("sayi");
        const std::optional<qint64> yok;
        QTest::newRow("öğrenci no") << "123456" << true << std::optional<qint64>(123456);
        QTest::newRow("baştaki sıfırlar") << "007" << true << std::optional<qint64>(7);
        QTest::newRow("en büyük uzun") << "2147483647" << true << std::optional<qint64>(2147483647);
        QTest::newRow("en küçük uzun") << "-2147483648" << true << std::optional<qint64>(-2147483648LL);
        QTest::newRow("uzunu bir aşan") << "2147483648" << true << yok;
        QTest::newRow("on bir hane") << "99999999999" << true << yok;
        QTest::newRow("sıfıra sarılan") << "4294967296" << true << yok;
        QTest::newRow("en büyük tamsayı") << "32767" << false << std::optional<qint64>(32767);
        QTest::newRow("tamsayıyı bir aşan") << "32768" << false << yok;
        QTest::newRow("tamsayının altı") << "-32769" << false << yok;
        QTest::newRow("sayı değil") << "abc" << false << yok;
        QTest::newRow("boş") << "" << false << yok;
        QTest::newRow("kesir, virgül") << "12,9" << false << yok;
        QTest::newRow("kesir, nokta") << "2.5" << true << yok;
        QTest::newRow("binlik nokta") << "1.000" << true << std::optional<qint64>(1000);
        QTest::newRow("binlik noktalar") << "1.234.567" << true << std::optional<qint64>(1234567);
        QTest::newRow("üs") << "9e4" << false << yok;
        QTest::newRow("sonu harf") << "12a" << false << yok;
        QTest::newRow("eksi") << "-1" << false << std::optional<qint64>(-1);
    }
    void araliktakiSayi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, uzun);
        QFETCH(std::optional<qint64>, sayi);
        QCOMPARE(AraliktakiSayi(metin, uzun ? UzunSayiAraligi : TamSayiAraligi), sayi);
    }

    // A student's number is counted from 1: what names no student is refused, and the refusal
    // names the field.
    void ogrenciNumarasi_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<bool>("alinir");
        QTest::newRow("bir") << "1" << true;
        QTest::newRow("en büyük uzun") << "2147483647" << true;
        QTest::newRow("binlik nokta") << "1.000" << true;
        QTest::newRow("sıfır") << "0" << false;
        QTest::newRow("eksi") << "-5" << false;
        QTest::newRow("uzunu bir aşan") << "2147483648" << false;
        QTest::newRow("kesir") << "2,5" << false;
        QTest::newRow("sayı değil") << "x5" << false;
    }
    void ogrenciNumarasi()
    {
        QFETCH(QString, metin);
        QFETCH(bool, alinir);
        QCOMPARE(OgrenciNumarasiOku(metin).tamam(), alinir);
        QCOMPARE(AranacakNumara(metin).isNull(), !alinir);
        QCOMPARE(OgrenciNumarasiMesaji(),
                 QStringLiteral("Öğrenci numarası 1 ile 2147483647 arasında bir tam sayı olmalıdır."));
    }

    // Why a text is refused, to follow the field's name.
    void retNedeni_data()
    {
        QTest::addColumn<QString>("metin");
        QTest::addColumn<QString>("neden");
        QTest::newRow("kesir") << "77,5" << "bir tam sayı değil";
        QTest::newRow("aralık dışı") << "99999999999" << "0 ile 255 arasında olmalıdır";
        QTest::newRow("alınan") << "255" << "";
    }
    void retNedeni()
    {
        QFETCH(QString, metin);
        QTEST(SayiRetNedeni(TamSayiOku(metin, BaytAraligi), BaytAraligi), "neden");
    }
};

QTEST_GUILESS_MAIN(TstTypedNumbers)
#include "tst_typednumbers.moc"
