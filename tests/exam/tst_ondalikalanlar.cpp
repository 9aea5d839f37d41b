#include "exam/Kutular.h"
#include "exam/NetAraliklari.h"
#include "platform/dialogs/ScriptedMessageBoxService.h"
#include "platform/grid/GridNumberBoxes.h"

#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

// Every decimal field reads a typed text one way: the net limits of the comment bands, the
// constant boxes (course coefficients, means, deviations, score limits) and the number cells of
// the grids (the success bands' limits). A text one takes, each takes as the same number; a text
// one refuses, each refuses.
class TestOndalikAlanlar : public QObject {
    Q_OBJECT
private slots:
    void herAlanAyniOkur_data()
    {
        QTest::addColumn<QString>("yazilan");
        QTest::addColumn<std::optional<double>>("sayi");
        const std::optional<double> yok;
        QTest::newRow("virgül") << "12,5" << std::optional<double>(12.5);
        QTest::newRow("tek nokta") << "12.5" << std::optional<double>(12.5);
        QTest::newRow("bir buçuk, noktayla") << "1.500" << std::optional<double>(1.5);
        QTest::newRow("on iki buçuk, noktayla") << "12.500" << std::optional<double>(12.5);
        QTest::newRow("bir, noktayla") << "1.000" << std::optional<double>(1.0);
        QTest::newRow("baştaki nokta") << ".5" << std::optional<double>(0.5);
        QTest::newRow("baştaki virgül") << ",5" << std::optional<double>(0.5);
        QTest::newRow("binlik ve virgül") << "1.234,5" << std::optional<double>(1234.5);
        QTest::newRow("binlikler") << "1.234.567" << std::optional<double>(1234567.0);
        QTest::newRow("eksi") << "-0,25" << std::optional<double>(-0.25);
        QTest::newRow("grupsuz noktalar") << "10.5.1" << yok;
        QTest::newRow("iki virgül") << "1,2,3" << yok;
        QTest::newRow("üs") << "9e4" << yok;
    }
    void herAlanAyniOkur()
    {
        QFETCH(QString, yazilan);
        QFETCH(std::optional<double>, sayi);

        // A net limit of the comment bands.
        QCOMPARE(NetSiniri(yazilan), sayi);

        // A constant box, checked and read as the constants windows do.
        ScriptedMessageBoxService kutular;
        MessageBoxService* onceki = MessageBoxService::install(&kutular);
        QWidget pencere;
        QLineEdit* kutu = SayiKutusuOlustur(QStringLiteral("TxtKatsayi1(0)"), &pencere);
        pencere.show();
        QTest::keyClicks(kutu, yazilan);
        if (!sayi)
            kutular.expect({.textContains = QStringLiteral("yanlış"), .title = QStringLiteral("Uyarı")});
        const bool gecti = SayiKutulariKontrol(&pencere, {{kutu, QStringLiteral("boş"), QStringLiteral("yanlış")}});
        QVERIFY2(kutular.verifyDone(), qPrintable(kutular.report()));
        MessageBoxService::install(onceki);
        QCOMPARE(gecti, sayi.has_value());
        if (sayi)
            QCOMPARE(SayiKutusuDegeri(kutu), *sayi);

        // A grid's number cell, as its editor takes the typed text.
        GridDecimalBox hucre(&pencere);
        hucre.setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
        hucre.setDecimals(3);
        hucre.setRange(-1e15, 1e15);
        hucre.setGroupSeparatorShown(false);
        hucre.setCellValue(QString());
        hucre.show();
        QTest::keyClicks(&hucre, yazilan);
        const bool alindi = hucre.text() == yazilan && hucre.hasAcceptableInput();
        QCOMPARE(alindi, sayi.has_value());
        if (sayi)
            QCOMPARE(hucre.value(), *sayi);
    }
};

QTEST_MAIN(TestOndalikAlanlar)
#include "tst_ondalikalanlar.moc"
