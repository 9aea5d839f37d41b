#include "MaddeTestRoot.h"

#include "analysis/AyirtEtmeGucu.h"
#include "analysis/DagitimPlani.h"
#include "analysis/MaddeAnahtari.h"
#include "analysis/MaddeOgrencileri.h"
#include "analysis/MaddeSayimi.h"

// The counting, difficulty and discrimination routines of the item analysis, on the fixture
// exam of MaddeTestRoot counted by hand.
class TstMaddeSayimi : public QObject {
    Q_OBJECT

    struct Ornek {
        MaddeTestRoot kok;
        std::unique_ptr<db::Database> vt;
        MaddeAnahtari anahtar;
        Ornek()
        {
            kok.ornek();
            vt = db::Database::open(kok.sinav);
            anahtar = CevapAnahtariOku(*vt, 2);
        }
    };

private slots:
    void keyPerBooklet()
    {
        Ornek o;
        QCOMPARE(o.anahtar.yerSayisi, 4);
        QCOMPARE(o.anahtar.harfler[1], (QStringList{"B", "X", "I", "A"}));
        QCOMPARE(o.anahtar.harfler[2], (QStringList{"X", "C", "A", "E"}));
        QCOMPARE(o.anahtar.harfler[3], (QStringList{"", "A", "D", "X"}));
        QVERIFY(o.anahtar.harfler[4].isEmpty());
        QCOMPARE(o.anahtar.yer(3, 1), 3);
        QCOMPARE(o.anahtar.yer(2, 4), 3);
        QCOMPARE(KonuNe(*o.vt, 2, 2), QStringLiteral("Kesirler"));
        QCOMPARE(KonuNe(*o.vt, 2, 3), QString());
        QCOMPARE(DersBaslangici(*o.vt, 2), 5);
        QCOMPARE(DersSoruSayisi(*o.vt, 2), 4);
    }

    // Questions 1 and 4 in booklets A and B, question 1 in C, counted by hand: booklet A holds
    // 101-104 (104 with a lower-case booklet), B 106-108, C 109, 110 and 112 (class "7a").
    // 105 and 111 are in 7C, 199 has no sheet.
    void countsByHand()
    {
        Ornek o;
        const MaddeOgrencileri ogr = MaddeOgrencileriniOku(*o.vt, 3, 2, {"7A", "7B"});
        QCOMPARE(int(ogr.sayilan.size()), 10);
        QCOMPARE(int(ogr.ayirtEtme.size()), 10);
        const std::vector<SoruSayimi> s = MaddeleriSay(o.anahtar, 5, ogr.sayilan);
        QCOMPARE(int(s.size()), 4);
        using Beklenen = std::tuple<int, int, int, int, int, std::array<qint32, 4>>;  // q, b, D, Y, B, A-D
        const QList<Beklenen> beklenen{
            {1, 1, 2, 2, 0, {0, 2, 1, 0}},  // key B: b right, "*" and C wrong
            {1, 2, 2, 1, 0, {0, 0, 2, 1}},  // key c read as C
            {1, 3, 2, 0, 1, {0, 0, 0, 2}},  // key D, a lower-case d right; C counted though place 1 has no key
            {4, 1, 3, 1, 0, {3, 0, 0, 1}},
            {4, 2, 1, 1, 1, {1, 0, 0, 0}},  // "E" wrong and outside the options
            {2, 1, 4, 0, 0, {1, 1, 0, 1}},  // key X: every answer right, a blank too
            {3, 1, 0, 0, 1, {1, 1, 1, 0}},  // key I: nothing right or wrong, the blank counted
            {3, 2, 1, 2, 0, {0, 1, 0, 0}},  // key E: "*" wrong
            {3, 3, 0, 2, 1, {1, 0, 0, 0}},  // no key letter: "A" and "E" wrong, the blank counted
        };
        for (const auto& [q, b, d, y, bos, secenek] : beklenen) {
            const KitapSayimi& k = s[q - 1].kitap[b];
            QCOMPARE(std::tuple(q, b, k.dogru, k.yanlis, k.bos, k.secenek), std::tuple(q, b, d, y, bos, secenek));
        }
        QCOMPARE(s[0].p(), 60);
        QCOMPARE(s[1].p(), 100);
        QCOMPARE(s[2].p(), 14);
        QCOMPARE(s[3].p(), 50);
    }

    // The marks under a key that the scoring engine does not score: the item analysis still
    // counts them; a null mark is one missing from a short answer text.
    void unscoredKeys_data()
    {
        QTest::addColumn<QString>("anahtar");
        QTest::addColumn<QString>("isaret");  // empty: missing
        QTest::addColumn<int>("sonuc");
        const int D = int(Isaret::Dogru), Y = int(Isaret::Yanlis), B = int(Isaret::Bos), S = int(Isaret::Sayilmaz);
        QTest::newRow("I: I right") << "I" << "I" << D;
        QTest::newRow("I: ı right") << "I" << "ı" << D;
        QTest::newRow("I: X right") << "I" << "X" << D;
        QTest::newRow("I: x right") << "I" << "x" << D;
        QTest::newRow("I: blank") << "I" << " " << B;
        QTest::newRow("I: A nothing") << "I" << "A" << S;
        QTest::newRow("I: missing nothing") << "I" << "" << S;
        QTest::newRow("İ: i right") << "İ" << "i" << D;
        QTest::newRow("İ: A wrong") << "İ" << "A" << Y;
        QTest::newRow("İ: blank") << "İ" << " " << B;
        QTest::newRow("none: A wrong") << "" << "A" << Y;
        QTest::newRow("none: X right") << "" << "X" << D;
        QTest::newRow("none: blank") << "" << " " << B;
        QTest::newRow("none: missing right") << "" << "" << D;
        QTest::newRow("B: b right") << "B" << "b" << D;
        QTest::newRow("B: X wrong") << "B" << "X" << Y;
        QTest::newRow("X: blank right") << "X" << " " << D;
    }
    void unscoredKeys()
    {
        QFETCH(QString, anahtar);
        QFETCH(QString, isaret);
        QFETCH(int, sonuc);
        QCOMPARE(int(MaddeIsaretle(anahtar, isaret.isEmpty() ? QChar() : isaret.at(0))), sonuc);
    }

    // The counts over many students and marks outside ASCII equal the marks counted one by one.
    void countsEqualMarkByMark()
    {
        MaddeAnahtari a;
        a.harfler[1] = QStringList{"A", "I", "", "İ", "X", "c"};
        a.yerler[1] = {1, 2, 3, 4, 5, 6};
        a.harfler[2] = QStringList{"B", "D", "I", "A", "", "C"};
        a.yerler[2] = {6, 5, 4, 3, 2, 1};
        a.yerSayisi = a.soruSayisi = 6;
        const QString isaretler = QStringLiteral("ABCDabcdXxIıİi *E");
        std::vector<MaddeOgrencisi> ogrenciler;
        for (int i = 0; i < 300; ++i) {
            QString cevap = QStringLiteral("TR");
            for (int q = 0; q < 6 - i % 3; ++q)
                cevap += isaretler.at((i * 7 + q * 5 + i / 17) % isaretler.size());
            ogrenciler.push_back({i, 1 + i % 3, cevap, 0});  // booklet 3 has no key: not counted
        }
        const std::vector<SoruSayimi> s = MaddeleriSay(a, 3, ogrenciler);
        for (int b = 1; b <= 2; ++b)
            for (int q = 1; q <= 6; ++q) {
                KitapSayimi beklenen;
                const int konum = 3 + a.yer(b, q) - 2;
                for (const MaddeOgrencisi& o : ogrenciler) {
                    if (o.kitap != b)
                        continue;
                    const QChar c = konum < o.cevap.size() ? o.cevap.at(konum) : QChar();
                    switch (MaddeIsaretle(a.harf(b, a.yer(b, q)), c)) {
                    case Isaret::Dogru: ++beklenen.dogru; break;
                    case Isaret::Yanlis: ++beklenen.yanlis; break;
                    case Isaret::Bos: ++beklenen.bos; break;
                    case Isaret::Sayilmaz: break;
                    }
                    if (const int h = QStringLiteral("ABCD").indexOf(c.toUpper()); !c.isNull() && h >= 0)
                        ++beklenen.secenek[h];
                }
                const KitapSayimi& k = s[q - 1].kitap[b];
                QCOMPARE(std::tuple(b, q, k.dogru, k.yanlis, k.bos, k.secenek),
                         std::tuple(b, q, beklenen.dogru, beklenen.yanlis, beklenen.bos, beklenen.secenek));
            }
        QCOMPARE(s[0].kitap[3].satirVar(), false);
    }

    void halfToEven_data()
    {
        QTest::addColumn<int>("pay");
        QTest::addColumn<int>("payda");
        QTest::addColumn<int>("p");
        QTest::newRow("1 of 8") << 1 << 8 << 12;
        QTest::newRow("7 of 8") << 7 << 8 << 88;
        QTest::newRow("1 of 3") << 1 << 3 << 33;
        QTest::newRow("none") << 0 << 0 << 0;
    }
    void halfToEven()
    {
        QFETCH(int, pay);
        QFETCH(int, payda);
        QFETCH(int, p);
        QCOMPARE(YuzdeYuvarla(pay, payda), p);
    }

    void difficultyBands_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<QString>("bant");
        const QList<std::pair<int, const char*>> kenarlar{{0, "Çok Zor"},    {5, "Çok Zor"},    {6, "Zor"},
                                                          {20, "Zor"},       {21, "Orta Üstü"}, {50, "Orta Üstü"},
                                                          {51, "Orta Altı"}, {80, "Orta Altı"}, {81, "Kolay"},
                                                          {95, "Kolay"},     {96, "Çok Kolay"}, {100, "Çok Kolay"}};
        for (const auto& [p, b] : kenarlar)
            QTest::addRow("%d", p) << p << QString::fromUtf8(b);
    }
    void difficultyBands()
    {
        QFETCH(int, p);
        QFETCH(QString, bant);
        QCOMPARE(ZorlukMetni(ZorlukBandi(p)), bant);
    }

    void discriminationBands_data()
    {
        QTest::addColumn<int>("d");
        QTest::addColumn<QString>("bant");
        const QList<std::pair<int, const char*>> kenarlar{{-100, "Zayıf Soru"}, {19, "Zayıf Soru"}, {20, "Orta Soru"},
                                                          {29, "Orta Soru"},    {30, "İyi Soru"},   {39, "İyi Soru"},
                                                          {40, "Çok İyi Soru"}, {100, "Çok İyi Soru"}};
        for (const auto& [d, b] : kenarlar)
            QTest::addRow("%d", d) << d << QString::fromUtf8(b);
    }
    void discriminationBands()
    {
        QFETCH(int, d);
        QFETCH(QString, bant);
        QCOMPARE(AyirtEtmeMetni(AyirtEtmeBandi(d)), bant);
    }

    void summaries()
    {
        std::array<QStringList, 6> zorluk;
        zorluk[1] = QStringList{"3", "7", "12"};
        zorluk[5] = QStringList{"2"};
        QCOMPARE(ZorlukOzeti(zorluk), QStringLiteral("%0 - %5 :  (Çok Zor)\r\n%6- %20 : 3,7,12 (Zor)\r\n"
                                                     "%21- %50 :  (Orta Üstü)\r\n%51- %80 :  (Orta Altı)\r\n"
                                                     "%80- %95 :  (Kolay)\r\n%96- %100: 2 (Çok kolay)"));
        // D of 45, 12, 33, 25 and 8.
        std::array<QStringList, 4> ayirt;
        const int d[] = {45, 12, 33, 25, 8};
        for (int i = 0; i < 5; ++i)
            ayirt[AyirtEtmeBandi(d[i])] << QString::number(i + 1);
        QCOMPARE(AyirtEtmeOzeti(ayirt), QStringLiteral("Çok iyi soru: 1\r\nİyi soru. Soru mümkünse geliştirilmeli: 3\r\n"
                                                       "Orta Soru. Soru mutlaka geliştirilmeli: 4\r\n"
                                                       "Zayıf soru. Soru iptal edilmeli: 2,5"));
    }

    void groupSize_data()
    {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("n");
        for (const auto& [N, n] : QList<std::pair<int, int>>{{3, 0}, {4, 1}, {10, 2}, {11, 2}, {37, 9}, {100, 27}})
            QTest::addRow("%d", N) << N << n;
    }
    void groupSize()
    {
        QFETCH(int, N);
        QFETCH(int, n);
        QCOMPARE(GrupBuyuklugu(N), n);
    }

    // Ten students of booklet A, one question keyed "A": the two best right and the two weakest
    // wrong give 100; the other way round -100. Equal counts go by student number.
    void discriminationExtremes_data()
    {
        QTest::addColumn<QString>("isaretler");  // by rank, best first
        QTest::addColumn<int>("d");
        QTest::newRow("best right") << "AABBBBBBCC" << 100;
        QTest::newRow("weakest right") << "CCBBBBBBAA" << -100;
        QTest::newRow("one each") << "ACBBBBBBCA" << 0;
    }
    void discriminationExtremes()
    {
        QFETCH(QString, isaretler);
        QFETCH(int, d);
        MaddeAnahtari a;
        a.harfler[1] = QStringList{"A"};
        a.yerler[1] = {1};
        a.yerSayisi = a.soruSayisi = 1;
        std::vector<MaddeOgrencisi> ogr;
        // Listed weakest first with equal counts in the middle, so the order is the routine's.
        for (int i = 9; i >= 0; --i)
            ogr.push_back({100 + i, 1, QString(isaretler.at(i)), i < 2 ? 50.0 - i : (i >= 8 ? 9.0 - i : 10.0)});
        ogr.push_back({300, 5, QStringLiteral("A"), 99});  // booklet E: not in N
        const AyirtEtmeTablosu t = AyirtEtmeTablosuKur(a, 1, 1, ogr);
        QCOMPARE(t.satirSayisi(), 10);
        QCOMPARE(t.no.front(), 100);
        QCOMPARE(t.no.at(2), 102);
        QCOMPARE(AyirtEtmeGucleri(t), std::vector<int>{d});
    }

    // On the fixture: 101 and 106 lead, 103 and 107 trail.
    void discriminationOnFixture()
    {
        Ornek o;
        const MaddeOgrencileri ogr = MaddeOgrencileriniOku(*o.vt, 3, 2, {"7A", "7B"});
        const AyirtEtmeTablosu t = AyirtEtmeTablosuKur(o.anahtar, 5, 4, ogr.ayirtEtme);
        QCOMPARE(t.no.front(), 101);
        QCOMPARE(t.no.back(), 107);
        QCOMPARE(AyirtEtmeGucleri(t), (std::vector<int>{100, 0, 50, 50}));
    }

    void planClass_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("sinif");
        QTest::addColumn<bool>("bozuk");
        QTest::newRow("first entry") << "#7A&TÜRKÇE%~#7B&MATEMATİK%~#7C&MATEMATİK%~" << "7B" << false;
        QTest::newRow("Turkish case") << "#8c&matematik%~" << "8c" << false;
        QTest::newRow("blank around course") << "#8c& MATEMATİK%~" << "" << false;
        QTest::newRow("no #") << "7A&MATEMATİK%~" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
        QTest::newRow("# without &") << "#7A" << "" << true;
        QTest::newRow("& without %~") << "#7A&MATEMATİK" << "" << true;
    }
    void planClass()
    {
        QFETCH(QString, plan);
        QFETCH(QString, sinif);
        QFETCH(bool, bozuk);
        bool b = false;
        QCOMPARE(OgrSinifiNe(plan, QStringLiteral("MATEMATİK"), &b), sinif);
        QCOMPARE(b, bozuk);
    }

    // Classes as groups, numbers exact: 12 and 18 are placed in 7A, 123 is not; "7A B" is not 7A;
    // a Null text is empty; a class listed once, by its first spelling, blanks around removed.
    void planNumbers()
    {
        MaddeTestRoot kok;
        kok.plan(123, "#7C&MATEMATİK%~");
        kok.plan(12, "#7a&matematik%~");
        kok.plan(13, "#7A B&MATEMATİK%~");
        kok.plan(14, QVariant());
        kok.plan(15, "#7B&MATEMATİK");
        kok.plan(16, "#  &MATEMATİK%~");
        kok.plan(17, "#7B&MATEMATİK%~");
        kok.plan(18, "#7A &MATEMATİK%~");
        auto vt = db::Database::open(kok.sinav);
        bool bozuk = false;
        QCOMPARE(PlanliNumaralar(*vt, QStringLiteral("MATEMATİK"), {"7A", "7B", "  "}, bozuk), (QList<qint32>{12, 17, 18}));
        QVERIFY(bozuk);
        const SinifListesi l = SiniflariOku(*vt, 3);
        QVERIFY(l.planVar);
        QCOMPARE(l.siniflar, (QStringList{"7C", "7a", "7A B", "7B", ""}));
    }
};

QTEST_MAIN(TstMaddeSayimi)
#include "tst_maddesayimi.moc"
