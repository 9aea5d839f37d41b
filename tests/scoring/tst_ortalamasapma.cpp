// This run's means and deviations in place of the stored ones, and the ZKLPar.txt they leave.

#include "DegerlendirmeSinavi.h"

#include "platform/codepage/CodePage.h"
#include "scoring/KontrolListesi.h"
#include "scoring/OrtalamaSapma.h"
#include "scoring/VeriDosyasiDegerlendirme.h"

class TstOrtalamaSapma : public QObject {
    Q_OBJECT
private slots:
    void degerler_data();
    void degerler();
    void calisma();
};

void TstOrtalamaSapma::degerler_data()
{
    QTest::addColumn<int>("netDegeri");
    QTest::addColumn<double>("ortalama");
    QTest::addColumn<double>("sapma");
    // Türkçe right/wrong 4/0, 2/3, 0/0.
    QTest::newRow("divisor 3") << 3 << 5.0 / 3 << std::sqrt(26.0 / 9);
    QTest::newRow("divisor 0") << 0 << 2.0 << std::sqrt(8.0 / 3);
}

void TstOrtalamaSapma::degerler()
{
    QFETCH(int, netDegeri);
    QVector<GrupSayilari> ogrenciler(3);
    ogrenciler[0].dogru[1] = 4;
    ogrenciler[1].dogru[1] = 2;
    ogrenciler[1].yanlis[1] = 3;
    const auto d = GrupOrtalamaSapmalari(ogrenciler, qint16(netDegeri));
    QTEST(d[1].ortalama, "ortalama");
    QTEST(d[1].sapma, "sapma");
    QCOMPARE(d[2].ortalama, 0.0);
    QCOMPARE(GrupOrtalamaSapmalari({}, 3)[1].sapma, 0.0);
}

void TstOrtalamaSapma::calisma()
{
    DegerlendirmeSinavi s;
    besDersSinavi(s);
    BellekListesi liste;
    QCOMPARE(VeriDosyasiniDegerlendir(besOgrenci(), liste, false, true), DegerlendirmeRed::Yok);
    QFile dosya(s.yol(QStringLiteral("ZKLPar.txt")));
    QVERIFY(dosya.open(QIODevice::ReadOnly));
    QCOMPARE(codepage::decode1254(dosya.readAll()),
             QStringLiteral("Türkçe A.Ort   : 02,400 / Türkçe S.Sp   : 01,625\r\n"
                            "Matematik A.Ort: 01,000 / Matematik S.Sp: 01,673\r\n"
                            "Fen A.Ort      : 01,000 / Fen S.Sp      : 01,673\r\n"
                            "Sosyal A.Ort   : 00,667 / Sosyal S.Sp   : 01,116\r\n"
                            "Y.Dil A.Ort    : 00,667 / Y.Dil S.Sp    : 01,116\r\n"));
    // The second score uses this run's figures; the stored constants stay.
    QCOMPARE(s.cevrimSatiri(QStringLiteral("Fenpuan"), 1), QStringLiteral("307.655"));
    QCOMPARE(s.deger(QStringLiteral("select Deger1 from DersSabitleri where DersKod = 1")).toDouble(), 1.0);
}

QTEST_GUILESS_MAIN(TstOrtalamaSapma)
#include "tst_ortalamasapma.moc"
