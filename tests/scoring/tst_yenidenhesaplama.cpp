// Recalculation of the stored students' scores and ranks from their stored counts.

#include "DegerlendirmeSinavi.h"

#include "scoring/KatsayiYukleme.h"
#include "scoring/YenidenHesaplama.h"

class TstYenidenHesaplama : public QObject {
    Q_OBJECT
private slots:
    void hesapla_data();
    void hesapla();
};

void TstYenidenHesaplama::hesapla_data()
{
    QTest::addColumn<QString>("kitap4");   // booklet of student 4
    QTest::addColumn<bool>("ktt");
    QTest::addColumn<QStringList>("tanimsiz");
    QTest::addColumn<QString>("beklenen");  // per student: no, the four scores, whole/branch/class ranks, _fen whole, _ozel whole
    QTest::newRow("ordinary exam") << "A" << false << QStringList{}
                                   << "1|268.2|240|140|0|1|1|1|1|1 2|268.2|240|140|0|1|1|1|1|1 "
                                      "3|210.3|210|110|0|4|1|1|4|3 4|237.9|220|100|0|3|3|1|3|4";
    QTest::newRow("topic-scan exam") << "A" << true << QStringList{}
                                     << "1|0|0|140|100|1|1|1|null|1 2|0|0|140|100|1|1|1|null|1 "
                                        "3|0|0|110|25|3|1|1|null|3 4|0|0|100|0|4|3|1|null|4";
    QTest::newRow("a booklet not in use refuses") << "c" << false << QStringList{"4 Ada Ak c"}
                                                  << "1|999|null|null|null|9|null|null|null|null "
                                                     "2|999|null|null|null|9|null|null|null|null "
                                                     "3|999|null|null|null|9|null|null|null|null "
                                                     "4|999|null|null|null|9|null|null|null|null";
}

void TstYenidenHesaplama::hesapla()
{
    QFETCH(QString, kitap4);
    QFETCH(bool, ktt);
    DegerlendirmeSinavi s;
    besDersSinavi(s);
    if (ktt)
        s.dersler({{1, {"Türkçe", 4}}});
    // Counts as the answer correction leaves them; Null counts read as 0, an empty booklet passes.
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_Sube, cev_ogrsnf, kitapcinsi, "
                         "tur_d, tur_y, mat_d, Toplampuan, cev_der_top) values "
                         "(1, 1, 'Ali Can', 'A', '8', 'A', 4, 0, null, 999, 9), (1, 2, 'Ece Su', 'A', '8', 'B', 4, 0, 0, 999, 9), "
                         "(1, 3, 'Can Öz', 'B', '8', '', 2, 3, 0, 999, 9), (1, 4, 'Ada Ak', 'A', '7', ?, 0, 0, 2, 999, 9), "
                         "(2, 1, 'Başka', 'A', '8', 'D', 0, 0, 0, 999, 9)"),
          {kitap4});
    GetHesaplamaKatSayilariFromSinavDb();
    QVERIFY(PuanSabitleriniOku());
    VeriDosyalariniAc(SINAV_DB);
    QTEST(TanimsizKitapcikliOgrenciler(sinavDb(), 1), "tanimsiz");
    PuanlamaAyarlari ayarlar = CalismaAyarlari(ktt);
    QFETCH(QStringList, tanimsiz);
    QCOMPARE(SonuclariYenidenHesapla(sinavDb(), ayarlar, 1), tanimsiz.isEmpty());
    VeriDosyalariniKapat(SINAV_DB);
    QTEST(s.metinler(QStringLiteral("select cev_ogrno, Toplampuan, Fenpuan, OZLPuan, KTTPuan, cev_der_top, cev_sube_top, "
                                    "cev_sin_top, cev_der_fen, cev_der_ozel from cevrim where cev_sinavno = 1 "
                                    "order by cev_ogrno")),
          "beklenen");
    QCOMPARE(s.metinler(QStringLiteral("select Toplampuan from cevrim where cev_sinavno = 2")), QStringLiteral("999"));
}

QTEST_GUILESS_MAIN(TstYenidenHesaplama)
#include "tst_yenidenhesaplama.moc"
