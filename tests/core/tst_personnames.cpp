#include "core/PersonNames.h"

#include <QtTest>

class TstPersonNames : public QObject {
    Q_OBJECT
private slots:
    void adSoyadAyir_data();
    void adSoyadAyir();
    void iyelikEkiEkle_data();
    void iyelikEkiEkle();
};

void TstPersonNames::adSoyadAyir_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("soyad");
    QTest::newRow("two given names") << QString::fromUtf8("Ali Veli Yılmaz") << "Ali Veli" << QString::fromUtf8("Yılmaz");
    QTest::newRow("single word") << "Ali" << "" << "";
    QTest::newRow("trailing blank") << "Ali Veli " << "Ali" << "Veli ";
    QTest::newRow("blanks only") << "   " << "" << "";
}

void TstPersonNames::adSoyadAyir()
{
    QFETCH(QString, name);
    QFETCH(QString, ad);
    QFETCH(QString, soyad);
    AyrilanAd = AyrilanSoyad = QStringLiteral("previous");
    AdSoyadAyir(name);
    QCOMPARE(AyrilanAd, ad);
    QCOMPARE(AyrilanSoyad, soyad);
}

void TstPersonNames::iyelikEkiEkle_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("capitals");
    QTest::addColumn<QString>("result");
    const auto row = [](const char* name, bool capitals, const char* result) {
        QTest::newRow(name) << QString::fromUtf8(name) << capitals << QString::fromUtf8(result);
    };
    row("Ahmet", false, "Ahmet'in");
    row("Ayşe", false, "Ayşe'nin");
    row("Oya", false, "Oya'nın");
    row("Ufuk", false, "Ufuk'un");
    row("Ömür", false, "Ömür'ün");
    row("Mustafa", false, "Mustafa'nın");
    row("Işık", false, "Işık'ın");
    row("Ali", false, "Ali'nin");
    row("Oğuz", false, "Oğuz'un");
    row("AHMET", true, "AHMET'İN");
    row("OYA", true, "OYA'NIN");
    row("Ömür ", true, "Ömür 'ÜN");
    row("Xyz", false, "Xyz");
}

void TstPersonNames::iyelikEkiEkle()
{
    QFETCH(QString, name);
    QFETCH(bool, capitals);
    QFETCH(QString, result);
    QCOMPARE(IyelikEkiEkle(name, capitals), result);
}

QTEST_APPLESS_MAIN(TstPersonNames)
#include "tst_personnames.moc"
