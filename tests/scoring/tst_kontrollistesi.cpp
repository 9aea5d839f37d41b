// The control list's number columns: what a reader of a cell gets is the number its text shows,
// whether the list keeps texts (the window's grid) or numbers (the list in memory).

#include "platform/grid/GridNumbers.h"
#include "platform/grid/GridTable.h"
#include "scoring/KontrolListesi.h"

#include <QtTest>

class TstKontrolListesi : public QObject {
    Q_OBJECT
private slots:
    void sayilar_data();
    void sayilar();
    void dizmeSatirlariTasir();
};

void TstKontrolListesi::sayilar_data()
{
    QTest::addColumn<int>("sutun");
    QTest::addColumn<double>("deger");
    QTest::addColumn<QString>("metin");
    QTest::newRow("score, three decimals") << 34 << 476.65 << "476,650";
    QTest::newRow("score, more decimals") << 38 << 0.1 + 0.2 + 100 << "100,300";
    QTest::newRow("score, half away from zero") << 34 << 2.0005 << "002,001";
    QTest::newRow("score 0 is empty") << 34 << 0.0 << "";
    QTest::newRow("topic scan, negative") << 42 << -25.0 << "-025";
    QTest::newRow("topic scan, negative fraction") << 42 << -5.5 << "-006";
    QTest::newRow("topic scan, tiny") << 42 << 0.0004 << "000,000";
    QTest::newRow("rank") << 35 << 12.0 << "12";
    QTest::newRow("no rank") << 45 << 0.0 << "";
    QTest::newRow("count 0") << 16 << 0.0 << "0";
    QTest::newRow("count") << 50 << 17.0 << "17";
}

void TstKontrolListesi::sayilar()
{
    QFETCH(int, sutun);
    QFETCH(double, deger);
    QFETCH(QString, metin);
    const double okunan = gridnum::parse(metin).value_or(0.0);

    BellekListesi bellek;
    bellek.satirEkle(1);
    bellek.yazSayi(1, sutun, deger);
    QCOMPARE(bellek.metin(1, sutun), metin);
    QCOMPARE(bellek.sayi(1, sutun), okunan);

    // The grid of the window: score columns hold numbers with three decimals, ranks whole numbers.
    GridTable izgara;
    izgara.setMaxCols(KontrolListesi::SutunSayisi);
    izgara.setMaxRows(1);
    for (int c : {34, 38, 42})
        izgara.setCellType(-1, c, CellType::floating(3));
    for (int c : {35, 36, 37, 39, 40, 41, 43, 44, 45})
        izgara.setCellType(-1, c, CellType::integer(0, 2147483647));
    GridTable metinIzgarasi;
    metinIzgarasi.setMaxCols(KontrolListesi::SutunSayisi);
    metinIzgarasi.setMaxRows(1);
    {
        IzgaraListesi liste(izgara);
        liste.yazSayi(1, sutun, deger);
        QCOMPARE(liste.sayi(1, sutun), okunan);
        IzgaraListesi metinListesi(metinIzgarasi);
        metinListesi.yazSayi(1, sutun, deger);
        QCOMPARE(metinListesi.metin(1, sutun), metin);
    }
    // A number written straight into the grid is stored as its text would have been.
    GridTable karsilastirma;
    karsilastirma.setMaxCols(KontrolListesi::SutunSayisi);
    karsilastirma.setMaxRows(1);
    karsilastirma.setCellType(-1, sutun, izgara.cellType(-1, sutun));
    karsilastirma.setCellText(1, sutun, metin);
    QCOMPARE(izgara.cellValue(1, sutun), karsilastirma.cellValue(1, sutun));
}

// Reordering moves every column of a row, texts and numbers alike.
void TstKontrolListesi::dizmeSatirlariTasir()
{
    BellekListesi liste;
    liste.satirEkle(3);
    for (int r = 1; r <= 3; ++r) {
        liste.yaz(r, 1, QString::number(r));
        liste.yazSayi(r, 34, 100.0 * r);
    }
    liste.diz({2, 0, 1});
    QCOMPARE(liste.metin(1, 1) + liste.metin(2, 1) + liste.metin(3, 1), QStringLiteral("312"));
    QCOMPARE(liste.sayi(1, 34), 300.0);
    QCOMPARE(liste.metin(4, 1), QString());
}

QTEST_GUILESS_MAIN(TstKontrolListesi)
#include "tst_kontrollistesi.moc"
