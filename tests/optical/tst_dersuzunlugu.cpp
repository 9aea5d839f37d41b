#include "core/WorkingContext.h"
#include "optical/OptikFormKatalogu.h"

#include <QtTest>

namespace {

QList<DersKaydi> dersler(int kacDers, int soru)
{
    QList<DersKaydi> liste;
    for (int k = 1; k <= kacDers; ++k) {
        DersKaydi d;
        d.DersKodu = qint16(k);
        d.SoruSayisi = qint16(soru);
        d.setDersAdi(QStringLiteral("Ders %1").arg(k));
        liste.append(d);
    }
    DersKaydi genel;
    genel.setDersAdi(QStringLiteral("GENEL"));
    liste.append(genel);
    return liste;
}

} // namespace

class TestDersUzunlugu : public QObject {
    Q_OBJECT

private slots:
    void hata_data()
    {
        QTest::addColumn<int>("besDers");
        QTest::addColumn<int>("kacDers");
        QTest::addColumn<int>("satir");
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QString>("aktif");
        QTest::addColumn<QString>("uzunluk");
        QTest::addColumn<QString>("beklenen");  // the course named, empty when the save may go on
        QTest::newRow("equal") << 1 << 10 << 12 << "FEN" << "1" << "20" << "";
        QTest::newRow("six: Fen is course code 4") << 1 << 10 << 12 << "FEN" << "1" << "25" << "Ders 4";
        QTest::newRow("inactive never compared") << 1 << 10 << 12 << "FEN" << "0" << "25" << "";
        QTest::newRow("empty length against questions") << 0 << 9 << 16 << "TARİH / SOSYAL" << "1" << "" << "Ders 7";
        QTest::newRow("caption of the other family") << 0 << 10 << 12 << "FEN" << "1" << "25" << "";
        QTest::newRow("course the exam lacks")
            << 1 << 4 << 15 << "Din Kültürü ve Ahlak Bilgisi" << "1" << "20" << "Din Kültürü ve Ahlak Bilgisi";
        QTest::newRow("identity rows are not courses") << 1 << 10 << 7 << "TÜRKÇE" << "1" << "5" << "";
    }
    void hata()
    {
        QFETCH(int, besDers);
        QFETCH(int, kacDers);
        QFETCH(int, satir);
        QFETCH(QString, ad);
        QFETCH(QString, aktif);
        QFETCH(QString, uzunluk);
        QFETCH(QString, beklenen);
        QList<EditorSatiri> satirlar(EditorSatirSayisi);
        satirlar[satir - 1] = {aktif, ad, QString(), QString(), uzunluk, QStringLiteral("1")};
        const auto hata = DersUzunlukHatasi(satirlar, quint8(besDers), dersler(kacDers, 20));
        QCOMPARE(hata.value_or(QString()).section(QStringLiteral(" dersine"), 0, 0), beklenen);
        if (hata)
            QVERIFY(hata->endsWith(QStringLiteral(" dersine ait uzunluk bilgisi soru sayısından farklı olduğu için "
                                                  "kayıt işlemi yapılmayacaktır.")));
    }
};

QTEST_MAIN(TestDersUzunlugu)
#include "tst_dersuzunlugu.moc"
