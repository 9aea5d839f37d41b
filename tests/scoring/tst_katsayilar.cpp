// Loading the score limits and constants, and the institution averages of a results list.

#include "SinavKoku.h"

#include "platform/grid/GridTable.h"
#include "scoring/KatsayiYukleme.h"
#include "scoring/SprOrtalama.h"

class TstKatsayilar : public QObject {
    Q_OBJECT
private slots:
    void puanSabitleri_data();
    void puanSabitleri();
    void katSayilar();
    void ortalama_data();
    void ortalama();
};

void TstKatsayilar::puanSabitleri_data()
{
    QTest::addColumn<QString>("satir");     // values of the one row; empty: no row
    QTest::addColumn<double>("onceki");     // ENBUYUK_TM before the read
    QTest::addColumn<bool>("var");
    QTest::addColumn<double>("enBuyukTM");
    QTest::newRow("four limits") << "1149.528, 563.0027217, 1100, 500" << 0.0 << true << 1149.528;
    QTest::newRow("a 0 limit") << "1149.528, 0, 1100, 500" << 0.0 << false << 1149.528;
    QTest::newRow("a Null limit") << "1149.528, 563, null, 500" << 0.0 << false << 0.0;
    QTest::newRow("no row keeps earlier values") << "" << 7.0 << true << 7.0;
    QTest::newRow("no row and nothing before") << "" << 0.0 << false << 0.0;
}

void TstKatsayilar::puanSabitleri()
{
    QFETCH(QString, satir);
    QFETCH(double, onceki);
    SinavKoku kok;
    if (!satir.isEmpty())
        kok.sql(QStringLiteral("insert into PuanSabitleri values (%1)").arg(satir));
    auto& p = puanlama();
    p.ENBUYUK_TM = onceki;
    p.ENKUCUK_TM = p.ENBUYUK_FM = p.ENKUCUK_FM = onceki;
    QTEST(PuanSabitleriniOku(), "var");
    QTEST(p.ENBUYUK_TM, "enBuyukTM");
    QVERIFY(!ctx().SinavDbAcik);
}

void TstKatsayilar::katSayilar()
{
    SinavKoku kok;
    kok.dersler({{1, {QStringLiteral("Türkçe"), 20}}, {2, {QStringLiteral("Matematik"), 15}}});
    kok.sql(QStringLiteral("insert into DersSabitleri values (2, 'Matematik', 1, 2, 3, 4, 5, 6), "
                           "(1, 'Türkçe', 10, 5, 10, 50, 3.86, null)"));
    kok.sql(QStringLiteral("insert into OzelOkulDersSabitleri values (1, 'Türkçe', 1, 2, 3, 4, 5)"));
    kok.sql(QStringLiteral("insert into KisayolSabitleri values (250.251, 3.14, 3.73, 2.79, 2.79, 1.14, "
                           "200, 1, 2, 3, 4, 5)"));
    GetHesaplamaKatSayilariFromSinavDb();
    SoruSayisiKontrolu();
    const auto& p = puanlama();
    QCOMPARE(p.DersSabitleri.size(), 2);
    QCOMPARE(p.DersSabitleri[0].DersAd, QStringLiteral("Türkçe"));
    QCOMPARE(p.DersSabitleri[0].Deger[5], 3.86);
    QCOMPARE(p.DersSabitleri[0].Deger[6], 0.0);
    QCOMPARE(p.DersSabitleri[1].Deger[6], 6.0);
    QCOMPARE(p.OzelOkulDersSabitleri[0].Deger[5], 5.0);
    QCOMPARE(p.KisayolTM.Ek, 250.251);
    QCOMPARE(p.KisayolTM.Carpan[5], 1.14);
    QCOMPARE(p.KisayolFM.Ek, 200.0);
    QCOMPARE(p.KisayolFM.Carpan[4], 4.0);
    QCOMPARE(p.DersSoruSayisi[1], qint16(20));
    QCOMPARE(p.DersSoruSayisi[2], qint16(15));
    QCOMPARE(p.DersSoruSayisi[3], qint16(0));
    QVERIFY(ctx().SinavDbAcik);
    QCOMPARE(ctx().SinavDersleri.size(), 11);
}

void TstKatsayilar::ortalama_data()
{
    QTest::addColumn<int>("netDegeri");
    QTest::addColumn<int>("satirSayisi");
    QTest::addColumn<double>("turkce");
    QTest::addColumn<double>("fizik");
    QTest::addColumn<double>("matematik");
    QTest::addColumn<double>("toplam");
    QTest::newRow("divisor 3") << 3 << 2 << 7.0 << 1.33 << 5.5 << 15.83;
    QTest::newRow("divisor below 1") << 0 << 2 << 7.5 << 1.5 << 6.0 << 17.0;
    QTest::newRow("empty list changes nothing") << 3 << 0 << 9.0 << 9.0 << 9.0 << 9.0;
}

void TstKatsayilar::ortalama()
{
    QFETCH(int, netDegeri);
    QFETCH(int, satirSayisi);
    ctx().SinavNetDegeri = qint16(netDegeri);
    auto& p = puanlama();
    p.OrtNetDers.fill(9);
    p.OrtNetMatematik = p.OrtNetToplam = 9;
    GridTable liste;
    liste.setMaxCols(38);
    liste.setMaxRows(2);
    // Right and wrong of codes 1, 2, 3, 4 and 10 in two rows.
    const QStringList satir1 = {"10", "3", "4", "2", "2", "0", "2", "1"};
    const QStringList satir2 = {"5", "0", "6", "1", "0", "", "1", "0"};
    for (int i = 0; i < satir1.size(); ++i) {
        liste.setCellText(1, 4 + i, satir1[i]);
        liste.setCellText(2, 4 + i, satir2[i]);
    }
    liste.setCellText(1, 37, QStringLiteral("1"));
    liste.setCellText(2, 37, QStringLiteral(" 3"));
    liste.setMaxRows(satirSayisi);
    SprOrtalamaHesapla(liste);
    QTEST(p.OrtNetDers[1], "turkce");
    QTEST(p.OrtNetDers[4], "fizik");
    QTEST(p.OrtNetMatematik, "matematik");
    QTEST(p.OrtNetToplam, "toplam");
    puanlamaSifirla();
}

QTEST_GUILESS_MAIN(TstKatsayilar)
#include "tst_katsayilar.moc"
