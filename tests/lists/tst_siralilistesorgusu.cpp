#include "ListTestRoot.h"

#include "core/Databases.h"
#include "lists/SiraliListeSorgusu.h"

namespace sl = siraliliste;

namespace {

// Six students of the exam, one of another exam; 106 has no answer record.
void ornekSinav(const ListTestRoot& k)
{
    k.ogrenci(101, QStringLiteral("ALİ CAN"), QStringLiteral("8A"), {{"Toplampuan", 350.5}, {"Fenpuan", 300}});
    k.ogrenci(102, QStringLiteral("AYŞE NUR KAYA"), QStringLiteral(" 8B "), {{"Toplampuan", 420}, {"Fenpuan", 410}});
    k.ogrenci(103, QStringLiteral("CEM ÖZ"), QStringLiteral("8B"), {{"Toplampuan", 280}, {"Fenpuan", 350.5}});
    k.ogrenci(104, QStringLiteral("DENİZ AK"), QStringLiteral("8C"), {{"Toplampuan", 500}, {"Fenpuan", 200}});
    k.ogrenci(500, QStringLiteral("EGE SU"), QStringLiteral("8Ç"), {{"Toplampuan", 100}, {"Fenpuan", 100}});
    k.ogrenci(106, QStringLiteral("FUAT ER"), QStringLiteral("8A"), {{"Toplampuan", 450}}, false);
    k.ogrenci(107, QStringLiteral("BAŞKA SINAV"), QStringLiteral("8A"), {{"Toplampuan", 450}}, true, 4);
}

QList<int> numaralar(const GridTable& g)
{
    QList<int> s;
    for (const QString& t : sutunMetinleri(g, sl::No))
        s << t.toInt();
    std::sort(s.begin(), s.end());
    return s;
}

// A fully stored student for the column checks.
const QVariantMap tamSatir{{"cev_Sube", " Şube-2 "}, {"cev_OKUL", " Merkez Okulu "}, {"Telefon", "05321112233"},
                           {"tur_d", 18}, {"tur_y", 2}, {"sos_d", 7}, {"sos_y", 1}, {"mat_d", 15}, {"mat_y", 4},
                           {"fen_d", 12}, {"fen_y", 3}, {"dil_d", 9}, {"dil_y", 1}, {"DinKulturu_d", 8},
                           {"DinKulturu_Y", 2}, {"tar_d", 4}, {"tar_y", 0}, {"cog_d", 3}, {"cog_y", 1},
                           {"mtm_d", 11}, {"mtm_y", 3}, {"geo_d", 4}, {"geo_y", 1}, {"fiz_d", 5}, {"fiz_y", 1},
                           {"kim_d", 4}, {"kim_y", 1}, {"bio_d", 3}, {"bio_y", 1}, {"Toplampuan", 412.3456},
                           {"Fenpuan", 398.1}, {"KTTPuan", 95.5}, {"OZLPuan", 88.25}, {"cev_der_top", 5},
                           {"cev_der_fen", 7}, {"cev_sube_top", 2}, {"cev_sube_fen", 3}, {"cev_sin_top", 1},
                           {"cev_sin_fen", 4}};

} // namespace

class TstSiraliListeSorgusu : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void filters_data();
    void filters();
    void columns_data();
    void columns();
    void emptyResultRow();
    void totalNet_data();
    void totalNet();
    void phone_data();
    void phone();
    void failureIsReportedAndKeepsTheRowsSoFar();
};

void TstSiraliListeSorgusu::filters_data()
{
    QTest::addColumn<QStringList>("kutular"); // start/end number, start/end class, start/end score
    QTest::addColumn<bool>("fm");
    QTest::addColumn<bool>("girmeyen");
    QTest::addColumn<bool>("filtresiz");
    QTest::addColumn<QList<int>>("beklenen");
    const QStringList bos(6, QString());
    QTest::newRow("no bounds: answer records only") << bos << false << false << false << QList<int>{101, 102, 103, 104, 500};
    QTest::newRow("non-takers too") << bos << false << true << false << QList<int>{101, 102, 103, 104, 106, 500};
    QTest::newRow("without filters every box is ignored")
        << QStringList{"102", "103", "8B", "8B", "400,000", "450,000"} << false << false << true
        << QList<int>{101, 102, 103, 104, 500};
    QTest::newRow("start 0, end 500") << QStringList{"0", "500", "", "", "", ""} << false << false << false
                                      << QList<int>{101, 102, 103, 104, 500};
    QTest::newRow("end number only") << QStringList{"", "103", "", "", "", ""} << false << false << false
                                     << QList<int>{101, 102, 103};
    // The window refuses such a text by its field's name; what reaches the query lists nobody.
    QTest::newRow("a number that is no student number lists nobody")
        << QStringList{"abc", "102", "", "", "", ""} << false << false << false << QList<int>{};
    QTest::newRow("a grouped number") << QStringList{"1.000", "", "", "", "", ""} << false << false << false << QList<int>{};
    QTest::newRow("a grouped end") << QStringList{"", "1.000", "", "", "", ""} << false << false << false
                                   << QList<int>{101, 102, 103, 104, 500};
    QTest::newRow("start above end") << QStringList{"104", "101", "", "", "", ""} << false << false << false
                                     << QList<int>{};
    QTest::newRow("start class upwards, Turkish order") << QStringList{"", "", "8C", "", "", ""} << false << false
                                                        << false << QList<int>{104, 500};
    QTest::newRow("class range, stored class trimmed") << QStringList{"", "", "8B", "8B", "", ""} << false << false
                                                       << false << QList<int>{102, 103};
    QTest::newRow("TM score with decimal comma") << QStringList{"", "", "", "", "350,500", ""} << false << false
                                                 << false << QList<int>{101, 102, 104};
    QTest::newRow("FM score upper bound only") << QStringList{"", "", "", "", "000,000", "350,500"} << true << false
                                               << false << QList<int>{101, 103, 104, 500};
    QTest::newRow("all bounds together") << QStringList{"101", "104", "8A", "8B", "300,000", "420,000"} << false
                                         << false << false << QList<int>{101, 102};
}

void TstSiraliListeSorgusu::filters()
{
    QFETCH(QStringList, kutular);
    QFETCH(bool, fm);
    QFETCH(bool, girmeyen);
    QFETCH(bool, filtresiz);
    QFETCH(QList<int>, beklenen);
    ListTestRoot k;
    ornekSinav(k);
    GridTable g;
    SiraliListeTablosuHazirla(g);
    SiraliListeSecimi s;
    s.basNo = kutular[0];
    s.bitNo = kutular[1];
    s.basSinif = kutular[2];
    s.bitSinif = kutular[3];
    s.basPuan = kutular[4];
    s.bitPuan = kutular[5];
    s.fmPuani = fm;
    s.tmPuani = !fm;
    s.sinavaGirmeyenler = girmeyen;
    int adim = 0;
    Ogrencigetir(g, s, filtresiz, [&] { ++adim; });
    QCOMPARE(numaralar(g), beklenen);
    QCOMPARE(adim, beklenen.size());
    QVERIFY(!ctx().SinavDbAcik);
    k.dogrula();
}

void TstSiraliListeSorgusu::columns_data()
{
    QTest::addColumn<bool>("sekiz");
    QTest::addColumn<bool>("soyadOnce");
    QTest::addColumn<bool>("genelSiraYok");
    QTest::addColumn<QStringList>("beklenen"); // columns 1 to 43
    const QStringList dort{"102", "8B", "AYŞE NUR KAYA", "18", "2", "7", "1", "", "", "15", "4", "398,100",
                           "412,346", "66,1", "", "", "", "", "4", "7", "1", "5", "Merkez Okulu", "KAYA", "95,500",
                           "3", "2", "Şube-2", "", "", "12", "3", "", "", "", "", "88,250", "05321112233", "9",
                           "1", "8", "2", ""};
    QStringList sekiz = dort;
    for (auto [c, t] : std::initializer_list<std::pair<int, const char*>>{
             {6, "4"}, {7, "0"}, {8, "3"}, {9, "1"}, {10, "11"}, {11, "3"}, {29, "4"}, {30, "1"}, {31, "5"},
             {32, "1"}, {33, "4"}, {34, "1"}, {35, "3"}, {36, "1"}, {41, ""}, {42, ""}})
        sekiz[c - 1] = QString::fromUtf8(t);
    QStringList soyadli = dort;
    soyadli[2] = QStringLiteral("KAYA AYŞE NUR");
    QStringList siraYok = dort;
    for (int c : {20, 22, 26, 27})
        siraYok[c - 1].clear();
    QTest::newRow("four courses") << false << false << false << dort;
    QTest::newRow("eight courses") << true << false << false << sekiz;
    QTest::newRow("surname first") << false << true << false << soyadli;
    QTest::newRow("no exam ranks") << false << false << true << siraYok;
}

void TstSiraliListeSorgusu::columns()
{
    QFETCH(bool, sekiz);
    QFETCH(bool, soyadOnce);
    QFETCH(bool, genelSiraYok);
    QFETCH(QStringList, beklenen);
    ListTestRoot k;
    k.ogrenci(102, QStringLiteral("AYŞE NUR KAYA"), QStringLiteral("8B"), tamSatir);
    GridTable g;
    SiraliListeTablosuHazirla(g);
    SiraliListeSecimi s;
    s.sekizDers = sekiz;
    s.soyadOnce = soyadOnce;
    s.genelSiraYok = genelSiraYok;
    Ogrencigetir(g, s, false);
    QCOMPARE(g.maxRows(), 1);
    QStringList satir;
    for (int c = 1; c <= sl::SutunSayisi; ++c)
        satir << g.cellText(1, c);
    QCOMPARE(satir, beklenen);
    k.dogrula();
}

void TstSiraliListeSorgusu::emptyResultRow()
{
    ListTestRoot k;
    k.ogrenci(7, QStringLiteral("TEK"), QString(), {}, false);
    GridTable g;
    SiraliListeTablosuHazirla(g);
    SiraliListeSecimi s;
    s.sinavaGirmeyenler = true;
    Ogrencigetir(g, s, false);
    QCOMPARE(g.maxRows(), 1);
    QCOMPARE(g.cellText(1, 3), QStringLiteral("TEK"));
    QCOMPARE(g.cellText(1, sl::Soyad), QString()); // one word: no surname
    for (int c : {4, 5, 6, 7, 10, 11, 19, 20, 21, 22, 26, 27, 31, 32, 39, 40, 41, 42})
        QCOMPARE(g.cellText(1, c), QStringLiteral("0"));
    QCOMPARE(g.cellText(1, sl::FmPuan), QStringLiteral("0,000"));
    QCOMPARE(g.cellText(1, sl::TmPuan), QStringLiteral("0,000"));
    QCOMPARE(g.cellText(1, sl::ToplamNet), QStringLiteral("0,0"));
    QCOMPARE(g.cellText(1, sl::KttPuan), QStringLiteral("000"));
    QCOMPARE(g.cellText(1, sl::OzelPuan), QString());
    for (int c : {8, 9, 15, 16, 17, 18, 29, 30, 33, 34, 35, 36})
        QCOMPARE(g.cellText(1, c), QString());
    k.dogrula();
}

void TstSiraliListeSorgusu::totalNet_data()
{
    QTest::addColumn<int>("netDegeri");
    QTest::addColumn<QVariantMap>("alanlar");
    QTest::addColumn<QString>("beklenen");
    QTest::newRow("each net rounded before adding") << 3 << QVariantMap{{"tur_d", 10}, {"tur_y", 1}, {"geo_d", 10}, {"geo_y", 1}}
                                                    << "19,4";
    QTest::newRow("no deduction below 1") << 0 << QVariantMap{{"tur_d", 10}, {"tur_y", 9}, {"dil_d", 5}, {"DinKulturu_Y", 5}}
                                          << "15,"; // the pattern keeps its decimal comma
    QTest::newRow("negative net lowers the total") << 4 << QVariantMap{{"mtm_d", 1}, {"mtm_y", 8}, {"bio_d", 6}}
                                                   << "5,";
    QTest::newRow("group columns are not added") << 4 << QVariantMap{{"mat_d", 20}, {"fen_d", 20}, {"sos_d", 20}, {"DinKulturu_d", 2}, {"DinKulturu_Y", 2}}
                                                 << "1,5";
}

void TstSiraliListeSorgusu::totalNet()
{
    QFETCH(int, netDegeri);
    QFETCH(QVariantMap, alanlar);
    QFETCH(QString, beklenen);
    const auto sayi = [&](const QString& ad) { return alanlar.value(ad).toDouble(); };
    QCOMPARE(ToplamNetMetni(sayi, netDegeri), beklenen);
}

void TstSiraliListeSorgusu::phone_data()
{
    QTest::addColumn<bool>("bagli");
    QTest::addColumn<bool>("dosya");
    QTest::addColumn<bool>("secimGorunur");
    QTest::addColumn<int>("kaynak");
    QTest::addColumn<QStringList>("beklenen"); // students 1 (in the linked table) and 2 (not)
    QTest::newRow("parent mobile") << true << true << true << 2 << QStringList{"V-CEP", "S2"};
    QTest::newRow("student mobile") << true << true << true << 8 << QStringList{"O-CEP", "S2"};
    QTest::newRow("phone stored with the exam") << true << true << true << 9 << QStringList{"S1", "S2"};
    QTest::newRow("no item chosen") << true << true << true << -1 << QStringList{"S1", "S2"};
    QTest::newRow("choice hidden") << true << true << false << 2 << QStringList{"S1", "S2"};
    QTest::newRow("linked file missing") << true << false << true << 2 << QStringList{"S1", "S2"};
    QTest::newRow("exam not linked") << false << true << true << 2 << QStringList{"S1", "S2"};
}

void TstSiraliListeSorgusu::phone()
{
    QFETCH(bool, bagli);
    QFETCH(bool, dosya);
    QFETCH(bool, secimGorunur);
    QFETCH(int, kaynak);
    QFETCH(QStringList, beklenen);
    ListTestRoot k;
    k.ogrenci(1, QStringLiteral("BİR"), QStringLiteral("8A"), {{"Telefon", "S1"}, {"VeliTelefon", "VELI1"}});
    k.ogrenci(2, QStringLiteral("İKİ"), QStringLiteral("8A"), {{"Telefon", "S2"}});
    k.dersane({{1, {"V-EV", "V-IS", "V-CEP", "A-IS", "A-CEP", "B-IS", "B-CEP", "O-EV", "O-CEP"}}});
    if (!dosya)
        QVERIFY(QFile::remove(ctx().DersaneYolu + QStringLiteral("/Zuvorid.Mdb")));
    ctx().DersaneBaglantisi = bagli;
    GridTable g;
    SiraliListeTablosuHazirla(g);
    SiraliListeSecimi s;
    s.telefonSecimi = secimGorunur;
    s.telefonKaynagi = kaynak;
    Ogrencigetir(g, s, false);
    g.sort(1, -1, {SortKey{sl::No, 1}});
    QCOMPARE(sutunMetinleri(g, sl::Telefon), beklenen);
    k.dogrula();
}

void TstSiraliListeSorgusu::failureIsReportedAndKeepsTheRowsSoFar()
{
    ListTestRoot k;
    k.ogrenci(1, QStringLiteral("BİR"), QStringLiteral("8A"));
    k.dersane({{1, {}}});
    // A linked table without the index the phone lookup seeks on.
    CoreTestRoot::sql(ctx().DersaneYolu + QStringLiteral("/Zuvorid.Mdb"), QStringLiteral("drop index OgrenciGenel__indexim"));
    k.kutular.expect({.textContains = QStringLiteral("Rutin Adi      : Ogrencigetir"), .title = QStringLiteral("Genel HATA")});
    GridTable g;
    SiraliListeTablosuHazirla(g);
    g.setMaxRows(3);
    SiraliListeSecimi s;
    s.telefonSecimi = true;
    s.telefonKaynagi = 0;
    Ogrencigetir(g, s, false);
    QCOMPARE(g.maxRows(), 0); // the lookup fails before the first row is written
    k.dogrula();

    // A later run starts afresh and finds the student again.
    ctx().DersaneBaglantisi = false;
    Ogrencigetir(g, s, false);
    QCOMPARE(sutunMetinleri(g, sl::No), QStringList{"1"});
}

QTEST_MAIN(TstSiraliListeSorgusu)
#include "tst_siralilistesorgusu.moc"
