#include "KarneSinavi.h"
#include "KartSayfasi.h"

#include "platform/report/Section.h"
#include "reports/CevapSatirlari.h"
#include "reports/KartCevapBlogu.h"
#include "reports/KartCercevesi.h"
#include "reports/KartPuanTablosu.h"
#include "scoring/OgrenciBakis.h"

using Toplam = PuanTablosuDuzeni::Toplam;

class TstKarnedik : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void scoreTable_data();
    void scoreTable();
    void answerCase_data();
    void answerCase();
    void rulerAndFit();
    void fiveCourseAnswerCard();
    void tenBlocksAcrossFoldedCourses();
    void nineCourseAnswerCard();
    void scoreOnlyCardsSideBySide();
    void buttonsPrintTheCards();
};

void TstKarnedik::scoreTable_data()
{
    QTest::addColumn<int>("toplam");
    QTest::addColumn<bool>("onde");
    QTest::addColumn<bool>("basilan");
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("sayilar");  // questions, right, wrong of two courses
    QTest::addColumn<QStringList>("ilk");     // right, wrong, blank, net, percentage of the first
    QTest::addColumn<QStringList>("ikinci");  // question count .. percentage of the second
    QTest::addColumn<QStringList>("toplamlar"); // questions .. percentage of the total
    const QStringList bos{"-", "-", "-", "-", "-", ""};
    QTest::newRow("five/six: 12 right, 3 wrong of 20, k 4")
        << int(Toplam::Sayilar) << false << false << 4 << QList<int>{20, 12, 3, 0, 0, 0}
        << QStringList{"12", "3", "5", "11,25", "56,25%"} << bos << QStringList{"20", "12", "3", "5", "11,25", "56,25%"};
    QTest::newRow("score table: the sign in front, k 3")
        << int(Toplam::Sayilar) << true << false << 3 << QList<int>{20, 15, 3, 0, 0, 0}
        << QStringList{"15", "3", "2", "14,00", "%70,00"} << bos << QStringList{"20", "15", "3", "2", "14,00", "%70,00"};
    QTest::newRow("negative net and percentage")
        << int(Toplam::Sayilar) << false << false << 3 << QList<int>{20, 2, 9, 0, 0, 0}
        << QStringList{"2", "9", "9", "-1,00", "-5,00%"} << bos << QStringList{"20", "2", "9", "9", "-1,00", "-5,00%"};
    QTest::newRow("nine courses: the printed net gives the percentage")
        << int(Toplam::NetlerToplami) << false << true << 3 << QList<int>{25, 10, 2, 0, 0, 0}
        << QStringList{"10", "2", "13", "9,33", "37,32%"} << bos << QStringList{"25", "10", "2", "13", "9,33", "37,32%"};
    QTest::newRow("nine courses: total net the sum of the printed nets")
        << int(Toplam::NetlerToplami) << false << true << 3 << QList<int>{20, 1, 1, 20, 1, 1}
        << QStringList{"1", "1", "18", "0,67", "3,35%"} << QStringList{"20", "1", "1", "18", "0,67", "3,35%"}
        << QStringList{"40", "2", "2", "36", "1,34", "3,35%"};
    QTest::newRow("score only: total net from the counts")
        << int(Toplam::SifirKontrollu) << false << true << 3 << QList<int>{20, 1, 1, 20, 1, 1}
        << QStringList{"1", "1", "18", "0,67", "3,35%"} << QStringList{"20", "1", "1", "18", "0,67", "3,35%"}
        << QStringList{"40", "2", "2", "36", "1,33", "3,33%"};
    QTest::newRow("score only: zero totals print a dash")
        << int(Toplam::SifirKontrollu) << false << true << 3 << QList<int>{20, 0, 0, 0, 0, 0}
        << QStringList{"-", "-", "20", "-", "0,00%"} << bos << QStringList{"20", "-", "-", "20", "-", "0,00%"};
    QTest::newRow("net of zero, totals as numbers")
        << int(Toplam::Sayilar) << false << false << 3 << QList<int>{20, 3, 9, 0, 0, 0}
        << QStringList{"3", "9", "8", "-", "0,00%"} << bos << QStringList{"20", "3", "9", "8", "-", "0,00%"};
}

void TstKarnedik::scoreTable()
{
    QFETCH(int, toplam);
    QFETCH(bool, onde);
    QFETCH(bool, basilan);
    QFETCH(int, k);
    QFETCH(QList<int>, sayilar);
    QFETCH(QStringList, ilk);
    QFETCH(QStringList, ikinci);
    QFETCH(QStringList, toplamlar);
    ctxSifirla();
    ctx().SinavNetDegeri = qint16(k);
    report::Report kart(QStringLiteral("tablo"));
    report::Section& d = kart.addSection(report::SectionKind::Detail, QStringLiteral("Detail"), 3000);
    PuanTablosuDuzeni duzen{.sutunlar = {{"A", {1}}, {"B", {2, 3}}},
                            .toplamOnek = "T",
                            .yuzdeOnde = onde,
                            .yuzdeBasilanNettan = basilan,
                            .toplam = Toplam(toplam)};
    PuanTablosuYeri yer{.koseAdi = "K",
                        .baslikAdlari = {"HA", "HB", "HT"},
                        .basliklar = {"A", "B", "T"},
                        .satirAdlari = {"S1", "S2", "S3", "S4", "S5", "S6"},
                        .satirBasliklari = {"1", "2", "3", "4", "5", "6"},
                        .sollar = {1000, 2000, 3000},
                        .genislikler = {1000, 1000, 1000}};
    PuanTablosuYerlestir(d, duzen, yer);
    GridTable dersler;
    dersler.setMaxCols(10);
    dersler.setMaxRows(1);
    dersler.setCellText(1, 1, QString::number(sayilar[0]));
    dersler.setCellText(1, 2, QString::number(sayilar[3]));
    // The list row: right and wrong of code c in columns 2c + 2 and 2c + 3.
    const QHash<int, double> satir{{4, sayilar[1]}, {5, sayilar[2]}, {6, sayilar[4]}, {7, sayilar[5]}};
    PuanTablosunuDoldur(kart, duzen, dersler, [&](int sutun) { return satir.value(sutun); });
    const QStringList satirAdlari{"Soru", "Dogru", "Yanlis", "Bos", "Net", "Yuzde"};
    for (int s = 1; s < 6; ++s)
        QCOMPARE(metin(kart, "A" + satirAdlari[s]), ilk[s - 1]);
    for (int s = 0; s < 6; ++s) {
        QCOMPARE(metin(kart, "B" + satirAdlari[s]), ikinci[s]);
        QCOMPARE(metin(kart, "T" + satirAdlari[s]), toplamlar[s]);
    }
}

void TstKarnedik::answerCase_data()
{
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("basilan");
    QTest::newRow("right") << "C" << "C" << "C";
    QTest::newRow("wrong") << "b" << "C" << "b";
    QTest::newRow("wrong in upper case") << "B" << "C" << "b";
    QTest::newRow("blank") << " " << "C" << " ";
    QTest::newRow("double mark") << "*" << "C" << "*";
    QTest::newRow("every answer right") << "b" << "X" << "B";
    QTest::newRow("cancelled") << "d" << "I" << "D";
    QTest::newRow("dotted capital is an ordinary key") << "A" << "İ" << "a";
    QTest::newRow("dotted capital against itself") << "İ" << "İ" << "İ";
    QTest::newRow("dotted capital, wrong") << "İ" << "A" << "i";
    QTest::newRow("no key, blank") << " " << " " << " ";
    QTest::newRow("no key, marked") << "E" << " " << "e";
    // One character for one, the Turkish i's as pairs.
    QTest::newRow("sharp s right") << QString::fromUtf8("ß") << "X" << QString::fromUtf8("ß");
    QTest::newRow("sharp s wrong") << QString::fromUtf8("ß") << "A" << QString::fromUtf8("ß");
    QTest::newRow("dotless i wrong") << QString::fromUtf8("ı") << "A" << QString::fromUtf8("ı");
    QTest::newRow("capital I wrong") << "I" << "A" << QString::fromUtf8("ı");
    QTest::newRow("small i right") << "i" << "X" << QString::fromUtf8("İ");
}

void TstKarnedik::answerCase()
{
    QFETCH(QString, cevap);
    QFETCH(QString, anahtar);
    QFETCH(QString, basilan);
    QCOMPARE(QString(CevapHarfi(cevap.front(), anahtar.front())), basilan);
}

void TstKarnedik::rulerAndFit()
{
    QCOMPARE(Cetvel(25, true), QStringLiteral("1234567890 1234567890 12345"));
    QCOMPARE(Cetvel(20, true), QStringLiteral("1234567890 1234567890"));
    QCOMPARE(Cetvel(12, false), QStringLiteral("123456789012"));
    report::Section s(report::SectionKind::Detail, QStringLiteral("Detail"), 500);
    report::Control& kutu = s.addTextBox(QStringLiteral("rich"), {0, 0, 3696, 200});
    kutu.setFont(QStringLiteral("Courier New"), 8);
    SabitYaziyiSigdir({&kutu}, 35, 8);
    QCOMPARE(kutu.font.pointSizeF(), 8.0); // 35 places fit at 8 pt
    SabitYaziyiSigdir({&kutu}, 50, 8);
    QCOMPARE(kutu.font.pointSizeF(), 6.0); // 50 places need 6 pt (3,600 of 3,696 twips)
    SabitYaziyiSigdir({&kutu}, 200, 8);
    QCOMPARE(kutu.font.pointSizeF(), 6.0); // never below 6 pt
}

void TstKarnedik::fiveCourseAnswerCard()
{
    KarneSinavi s(true, 4);
    s.ogrencileriEkle();
    s.ozelAnahtarlar();
    s.karisikKitapcik(QStringLiteral("ABCDDDDABCABABAB"));
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap='' where ogr_numara=104"));
    // The list card is the card looked at: its pages as the press shows them.
    report::PageList sayfalar;
    auto w = listeli(s, &sayfalar);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karnedik4"));
    QCOMPARE(sayfalar.count(), 3); // five students, two cards to a page
    const report::Page& p = sayfalar.at(0);
    resimSakla(p, QStringLiteral("ar_karnedik4"));
    constexpr double Sol = 777, Ust = 350, Kart2 = Ust + 7095;
    QCOMPARE(yerdeki(p, Sol, Ust + 15),
             QStringLiteral("Sınav No : 1 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı"));
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + 765), QStringLiteral("Ali Veli"));
    QCOMPARE(yerdeki(p, Sol + 1305, Kart2 + 765), QStringLiteral("Ayşe Nur Yılmaz Öztürk Kaya"));
    // The score table of the first card: Türkçe keeps two keyed questions ("X" and "D").
    const double sutunlar[] = {1380, 2680, 3980, 5280, 6580, 7880, 9180};
    const QList<std::pair<double, QStringList>> tablo{
        {1830, {"Türkçe", "Matematik", "Fen Bilgisi", "Sosyal Bilgiler", "Yabancı Dil", "Din Kültürü", "Toplam"}},
        {2130, {"2", "3", "3", "2", "2", "2", "14"}},
        {2400, {"4", "2", "2", "2", "-", "-", "10"}},
        {2670, {"-", "-", "1", "-", "-", "2", "3"}},
        {2940, {"-2", "1", "-", "-", "2", "-", "1"}},
        {3210, {"4,00", "2,00", "1,75", "2,00", "-", "-0,50", "9,25"}},
        {3480, {"200,00%", "66,67%", "58,33%", "100,00%", "0,00%", "-25,00%", "66,07%"}},
    };
    for (const auto& [ust, degerler] : tablo)
        for (int c = 0; c < 7; ++c)
            QCOMPARE(yerdeki(p, Sol + sutunlar[c], Ust + ust), degerler[c]);
    QCOMPARE(yerdeki(p, Sol + 2055, Ust + 4170),
             QStringLiteral("1234567890 1234567890 1234567890 1234567890 1234567890 1234567890"));
    // Key and answer lines on the page: "X", "I" and an empty key in Türkçe.
    const QList<std::pair<double, QString>> satirlar{
        {4380, "XI D"}, {4590, "ABcD"}, {4800, "ABC"}, {5010, "AB "}, {5220, "ABC"}, {5430, "AcC"},
        {5640, "AB"},   {5850, "AB"},   {6045, "AB"},  {6435, "AB"},  {6645, "ba"},
    };
    for (const auto& [ust, beklenen] : satirlar)
        QCOMPARE(yerdeki(p, Sol + 2055, Ust + ust), beklenen);
    QCOMPARE(yerdeki(p, Sol + 120, Ust + 4380), QStringLiteral("Türkçe  Y.A."));
    QCOMPARE(yerdeki(p, Sol + 120, Ust + 4590), QStringLiteral("Öğrenci Cevap"));
    // Booklet B from the list's letter "b": Türkçe keys of row 11.
    QCOMPARE(yerdeki(p, Sol + 2055, Kart2 + 4380), QStringLiteral("XI B"));
    QCOMPARE(yerdeki(p, Sol + 2055, Kart2 + 4590), QStringLiteral("ADca"));

    // The student with an empty sheet and without a booklet: no booklet's key is printed for him
    // and no answer, a blank per question on both lines.
    kart.setTekSatir(4);
    kart.run();
    QCOMPARE(metin(kart, "numara"), QStringLiteral("104"));
    QCOMPARE(metin(kart, "cvp1"), QStringLiteral("    "));
    QCOMPARE(metin(kart, "cvp11"), QStringLiteral("    "));
    for (const auto& [anahtar, cevap] : {std::pair{"cvp2", "cvp22"}, {"cvp3", "cvp33"}, {"cvp4", "cvp44"},
                                        {"cvp5", "cvp55"}, {"cvp6", "cvp66"}}) {
        QVERIFY(!metin(kart, anahtar).isEmpty());
        QCOMPARE(metin(kart, cevap), metin(kart, anahtar));
        QVERIFY(metin(kart, cevap).trimmed().isEmpty());
    }
    // Türkçe in booklet A (row 1), Matematik in booklet C (row 22), Geometri and Fen in A.
    kart.setTekSatir(5);
    kart.run();
    QCOMPARE(metin(kart, "numara"), QStringLiteral("106"));
    QCOMPARE(metin(kart, "cvp1"), QStringLiteral("XI D"));
    QCOMPARE(metin(kart, "cvp2"), QStringLiteral("DDD"));
    QCOMPARE(metin(kart, "cvp22"), QStringLiteral("DDD"));
    QCOMPARE(metin(kart, "cvp3"), QStringLiteral("ABC"));
    // The key grid is left as the window built it.
    QCOMPARE(w->kaynak().cevaplar.cellText(1, 3), QString());
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarnedik::tenBlocksAcrossFoldedCourses()
{
    // Matematik 7 and Geometri 5: one line of 12 places, the blank after the tenth.
    KarneSinavi s(true, 4, {4, 7, 5, 3, 0, 0, 2, 0, 2, 2});
    s.ekle({7, "Tek Öğrenci", "8-A", "A", {}, 0, 0, 1, 1, QStringLiteral("ABCD") + QStringLiteral("ABCDABCABCDb") + QString(9, QLatin1Char(' '))});
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karnedik4"));
    kart.run();
    QCOMPARE(metin(kart, "cvp2"), QStringLiteral("ABCDABCABC DA"));
    QCOMPARE(metin(kart, "cvp22"), QStringLiteral("ABCDABCABC Db"));
    QCOMPARE(kart.control(QStringLiteral("cvp2"))->font.pointSizeF(), 10.0);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarnedik::nineCourseAnswerCard()
{
    KarneSinavi s(false, 3, {25, 3, 2, 2, 2, 2, 2, 2, 2, 0});
    const QString turkce = QStringLiteral("ABCDABCDABDA") + QString(13, QLatin1Char(' '));
    s.ekle({7, "Tek Öğrenci", "9-C", "A", {10, 2}, 0, 0, 1, 1, turkce + QString(17, QLatin1Char(' '))});
    s.ekle({8, "Satırsız Öğrenci", "9-C", "B", {}, 0, 0, 2, 2, QString(42, QLatin1Char(' '))});
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_cevap='' where ogr_numara=8"));
    report::PageList sayfalar;
    auto w = listeli(s, &sayfalar);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karnedik"));
    QCOMPARE(sayfalar.count(), 1);
    const report::Page& p = sayfalar.at(0);
    resimSakla(p, QStringLiteral("ar_karnedik"));
    constexpr double Sol = 500, Ust = 350;
    // 10 right, 2 wrong of 25 with k 3: the printed net 9,33 gives 37,32%.
    const QList<std::pair<double, QString>> turkceSutunu{{1755, "Türkçe"}, {2055, "25"},   {2325, "10"},
                                                         {2595, "2"},      {2865, "13"},   {3135, "9,33"},
                                                         {3405, "37,32%"}};
    for (const auto& [ust, beklenen] : turkceSutunu)
        QCOMPARE(yerdeki(p, Sol + 1365, Ust + ust), beklenen);
    QCOMPARE(yerdeki(p, Sol + 9495, Ust + 3135), QStringLiteral("9,33"));
    const QString anahtar = QStringLiteral("ABCDABCDABCDABCDABCDABCDA");
    // Each line on its own at the labels' pitch, under the 35-place ruler.
    QCOMPARE(yerdeki(p, Sol + 1500, Ust + 4080), QStringLiteral("12345678901234567890123456789012345"));
    QCOMPARE(yerdeki(p, Sol + 1500, Ust + 4290), anahtar);
    QCOMPARE(yerdeki(p, Sol + 1500, Ust + 4290 + 2 * 195), QStringLiteral("ABC"));
    QCOMPARE(yerdeki(p, Sol + 795, Ust + 4290 + 2 * 195), QStringLiteral("MAT.YA"));
    QCOMPARE(yerdeki(p, Sol + 5940, Ust + 4290), QStringLiteral("AB"));
    QCOMPARE(yerdeki(p, Sol + 5235, Ust + 4290 + 8 * 195), QStringLiteral("DİL.YA"));
    kart.setTekSatir(1);
    kart.run();
    QCOMPARE(metin(kart, "rich"), anahtar + "\r\nABCDABCDABda" + QString(13, QLatin1Char(' ')) +
                                      "\r\nABC\r\n   \r\nAB\r\n  \r\nAB\r\n  \r\n");
    // Booklet B for every course, and an empty sheet: a blank per question under each key line.
    kart.setTekSatir(2);
    kart.run();
    QCOMPARE(metin(kart, "rich2"), QStringLiteral("CB\r\n  \r\nCB\r\n  \r\nCB\r\n  \r\nCB\r\n  \r\nCB\r\n  \r\n"));
    // A number that is no whole number, or with leading zeros, as the routine takes it.
    VeriDosyalariniAc(SINAV_DB);
    const CevapSatiriDuzeni dokuz{.satirlar = {{1}}};
    const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(sinavDb());
    QCOMPARE(CevapSatirlariniGetir(dokuz, w->kaynak().cevaplar, kitapciklar, "abc").front().cevap, QString());
    QCOMPARE(CevapSatirlariniGetir(dokuz, w->kaynak().cevaplar, kitapciklar, "").front().anahtar, anahtar);
    QCOMPARE(CevapSatirlariniGetir(dokuz, w->kaynak().cevaplar, kitapciklar, "007").front().cevap.left(12),
             QStringLiteral("ABCDABCDABda"));
    VeriDosyalariniKapat(SINAV_DB);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarnedik::scoreOnlyCardsSideBySide()
{
    KarneSinavi s(false, 4);
    s.ogrencileriEkle();
    auto w = listeli(s);
    s.toolbarKurulur();
    KartCercevesi& kart = *w->kart(QStringLiteral("ar_karne_Yan"));
    kart.run();
    QCOMPARE(kart.pages().count(), 1);
    const report::Page& p = kart.pages().at(0);
    resimSakla(p, QStringLiteral("ar_karne_Yan"));
    QVERIFY(p.size.width() > p.size.height());
    constexpr double Sol = 325, Ust = 200, Sutun = 8145, Satir = 3525;
    // Across first: cards 1 and 2 side by side, then 3 and 4.
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + 765), QStringLiteral("Ali Veli"));
    QCOMPARE(yerdeki(p, Sol + Sutun + 1305, Ust + 765), QStringLiteral("Ayşe Nur Yılmaz Öztürk Kaya"));
    QCOMPARE(yerdeki(p, Sol + 1305, Ust + Satir + 765), QStringLiteral("Can Demir"));
    QCOMPARE(yerdeki(p, Sol + Sutun + 1305, Ust + Satir + 765), QStringLiteral("Deniz"));
    QCOMPARE(yerdeki(p, Sol + 780 + 727 * 9, Ust + 2040 + 4 * 225), QStringLiteral("9,75"));
    // The first card's table: totals as dashes or counts, the total net from the counts.
    const QStringList adlar{"FldFizNet", "FldFizYuzde", "FldTrkBos", "FldTopSoru", "FldTopDogru",
                            "FldTopYanlis", "FldTopBos", "FldTopNet", "FldTopYuzde"};
    const QStringList degerler{"1,75", "87,50%", "-", "21", "10", "1", "10", "9,75", "46,43%"};
    kart.setTekSatir(1);
    kart.run();
    for (int i = 0; i < adlar.size(); ++i)
        QCOMPARE(metin(kart, adlar[i]), degerler[i]);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

void TstKarnedik::buttonsPrintTheCards()
{
    KarneSinavi s(false, 4);
    s.ogrencileriEkle();
    frm_sinav_sonuc_belgesi w;
    w.show();
    s.toolbarKurulur(2);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("liste_al"), QStringLiteral("ar_karnedik")), 2);
    QCOMPARE(dugmeyeBas(w, QStringLiteral("Yatay"), QStringLiteral("ar_karne_Yan")), 1);
    QVERIFY(!ctx().SinavDbAcik);
    QVERIFY2(s.boxes.verifyDone(), qPrintable(s.boxes.report()));
}

QTEST_MAIN(TstKarnedik)
#include "tst_karnedik.moc"
