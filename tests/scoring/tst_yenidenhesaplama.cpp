// Recalculation of the stored students' scores and ranks from their stored counts.

#include "DegerlendirmeSinavi.h"

#include "scoring/KatsayiYukleme.h"
#include "scoring/YenidenHesaplama.h"

class TstYenidenHesaplama : public QObject {
    Q_OBJECT
private slots:
    void hesapla_data();
    void hesapla();
    void yenidenIsaretler_data();
    void yenidenIsaretler();
};

void TstYenidenHesaplama::hesapla_data()
{
    QTest::addColumn<QString>("kitap4");   // booklet of student 4
    QTest::addColumn<bool>("ktt");
    QTest::addColumn<QStringList>("tanimsiz");
    QTest::addColumn<QString>("beklenen");  // per student: no, the four scores, whole/branch/class ranks, _fen whole, _ozel whole
    QTest::newRow("ordinary exam") << "A" << false << QStringList{}
                                   << "1|268.2|240|140|0|1|1|1|1|1 2|268.2|240|140|0|1|1|1|1|1 "
                                      "3|248.9|230|130|0|4|1|1|3|3 4|257.2|230|110|0|3|3|1|3|4";
    QTest::newRow("topic-scan exam") << "A" << true << QStringList{}
                                     << "1|0|0|140|100|1|1|1|null|1 2|0|0|140|100|1|1|1|null|1 "
                                        "3|0|0|130|75|3|1|1|null|3 4|0|0|110|25|4|3|1|null|4";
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
    if (ktt) {
        s.dersler({{1, {"Türkçe", 4}}});
        s.sql(QStringLiteral("delete from Kitap where k_derskodu <> 1"));
    }
    // Counts stored before: the recalculation marks every sheet read again from its answers.
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_Sube, cev_ogrsnf, kitapcinsi, "
                         "tur_d, tur_y, mat_d, Toplampuan, cev_der_top) values "
                         "(1, 1, 'Ali Can', 'A', '8', 'A', 0, 0, null, 999, 9), (1, 2, 'Ece Su', 'A', '8', 'B', 0, 0, 0, 999, 9), "
                         "(1, 3, 'Can Öz', 'B', '8', 'A', 2, 3, 0, 999, 9), (1, 4, 'Ada Ak', 'A', '7', ?, 0, 0, 0, 999, 9), "
                         "(2, 1, 'Başka', 'A', '8', 'D', 0, 0, 0, 999, 9)"),
          {kitap4});
    // Türkçe ABXC (every answer right on the third), Matematik DIAB (the second cancelled), booklet
    // B in reverse: 1 and 2 all Türkçe right, 3 three right with two blanks, 4 only the third of
    // Türkçe, which he left blank, and two Matematik right.
    const int uzunluk = ktt ? 4 : 17;
    const auto cevap = [uzunluk](const QString& c) { return c.leftJustified(uzunluk, QLatin1Char(' ')).left(uzunluk); };
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values "
                         "(1, ?, 'A'), (2, ?, 'B'), (3, ?, 'A'), (4, ?, ?)"),
          {cevap(QStringLiteral("ABCC")), cevap(QStringLiteral("CCBA")), cevap(QStringLiteral("A  C")),
           cevap(QStringLiteral("    D A")), kitap4});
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

void TstYenidenHesaplama::yenidenIsaretler_data()
{
    // Student 1 answered everything right in booklet B and was stored so; his booklet letters
    // are then as each row has them (ogr_kitap, then the Türkçe column; the other course columns
    // take ogr_kitap's). Per student: no, then right|wrong of Türkçe (tur), Matematik (mtm, group
    // mat), Fen (fiz, group fen), Sosyal (tar, group sos), Yabancı Dil, Din Kültürü.
    QTest::addColumn<QString>("kitap");
    QTest::addColumn<QString>("turkceKitap");
    QTest::addColumn<bool>("hesaplandi");
    QTest::addColumn<QString>("birinci");
    const QString kayitli = QStringLiteral("1|4|0|3|0|3|0|3|0|3|0|2|2|0|2|0|2|0");
    const QString aKitapcigi = QStringLiteral("1|1|3|1|2|1|2|1|2|1|2|0|0|2|0|2|0|2");
    QTest::newRow("still booklet B") << "B" << "B" << true << kayitli;
    QTest::newRow("changed to A everywhere") << "A" << "A" << true << aKitapcigi;
    QTest::newRow("lower-case a") << "a" << "a" << true << aKitapcigi;
    QTest::newRow("Türkçe kept in B") << "A" << "B" << true << "1|4|0|1|2|1|2|1|2|1|2|0|0|2|0|2|0|2";
    QTest::newRow("empty booklet refuses") << "" << "" << false << kayitli;
    QTest::newRow("booklet not in use refuses") << "C" << "C" << false << kayitli;
}

void TstYenidenHesaplama::yenidenIsaretler()
{
    QFETCH(QString, kitap);
    QFETCH(QString, turkceKitap);
    QFETCH(bool, hesaplandi);
    QFETCH(QString, birinci);
    DegerlendirmeSinavi s;
    besDersSinavi(s);
    ctx().KitapcikVar = {0, 1, 1, 0, 0};
    QString cevap;
    for (const char* c : {"ABCC", "DAAB", "ABC", "DE", "AB", "CD"})
        cevap += DegerlendirmeSinavi::ters(QString::fromLatin1(c));
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_Sube, cev_ogrsnf, kitapcinsi, "
                         "tur_d, tur_y, mtm_d, mtm_y, mat_d, mat_y, fiz_d, fiz_y, fen_d, fen_y, tar_d, sos_d, sos_y, dil_d, "
                         "dil_y, DinKulturu_d, DinKulturu_Y, Toplampuan) values "
                         "(1, 1, 'Ali Can', 'A', '8', 'B', 4, 0, 3, 0, 3, 0, 3, 0, 3, 0, 2, 2, 0, 2, 0, 2, 0, 999)"));
    // Counts that come from no answer string (no answers row), a blank sheet in booklet A, and a
    // blank sheet without a booklet, which no booklet could mark: left as it stands, and no reason
    // to refuse the others' marking.
    s.sql(QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogradsoyad, cev_Sube, cev_ogrsnf, kitapcinsi, "
                         "tur_d, tur_y, Toplampuan) values (1, 2, 'Ece Su', 'A', '8', 'A', 3, 1, 999), "
                         "(1, 3, 'Can Öz', 'A', '8', '', 2, 2, 999), (1, 4, 'Nur Ak', 'A', '8', '', 1, 1, 999)"));
    s.sql(QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap, KitapcikTuruTurkce, "
                         "KitapcikTuruMatematik, KitapcikTuruFen, KitapcikTuruSosyal, KitapcikTuruYabanciDil, "
                         "KitapcikTuruDinKulturu) values (1, ?, ?, ?, ?, ?, ?, ?, ?), (3, ?, 'A', '', '', '', '', '', ''), "
                         "(4, ?, '', '', '', '', '', '', '')"),
          {cevap, kitap, turkceKitap, kitap, kitap, kitap, kitap, kitap, QString(17, QLatin1Char(' ')),
           QString(17, QLatin1Char(' '))});
    GetHesaplamaKatSayilariFromSinavDb();
    QVERIFY(PuanSabitleriniOku());
    VeriDosyalariniAc(SINAV_DB);
    QString red;
    QCOMPARE(SonuclariYenidenHesapla(sinavDb(), CalismaAyarlari(false), 1, &red), hesaplandi);
    VeriDosyalariniKapat(SINAV_DB);
    QCOMPARE(red.isEmpty(), hesaplandi);
    if (!hesaplandi)
        QVERIFY2(red.contains(QStringLiteral("Kitapçık bilgisi boş")) && red.contains(QStringLiteral(": 1."))
                     && !red.contains(QStringLiteral("4")),
                 qPrintable(red));
    const QString sutunlar = QStringLiteral("cev_ogrno, tur_d, tur_y, mtm_d, mtm_y, mat_d, mat_y, fiz_d, fiz_y, fen_d, fen_y, "
                                            "tar_d, sos_d, sos_y, dil_d, dil_y, DinKulturu_d, DinKulturu_Y");
    QCOMPARE(s.cevrimSatiri(sutunlar, 1), birinci);
    QCOMPARE(s.cevrimSatiri(sutunlar, 2), QStringLiteral("2|3|1|null|null|null|null|null|null|null|null|null|null|null|null|null|null|null"));
    // The blank sheet gains Türkçe's third question, right for every answer, once it is marked.
    QCOMPARE(s.cevrimSatiri(sutunlar, 3), hesaplandi ? QStringLiteral("3|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0")
                                                     : QStringLiteral("3|2|2|null|null|null|null|null|null|null|null|null|null|null|null|null|null|null"));
    QCOMPARE(s.cevrimSatiri(sutunlar, 4), QStringLiteral("4|1|1|null|null|null|null|null|null|null|null|null|null|null|null|null|null|null"));
    // Scored and ranked after the marking, or not at all.
    QCOMPARE(s.cevrimSatiri(QStringLiteral("Toplampuan"), 1) == QLatin1String("999"), !hesaplandi);
}

QTEST_GUILESS_MAIN(TstYenidenHesaplama)
#include "tst_yenidenhesaplama.moc"
