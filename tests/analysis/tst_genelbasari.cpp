#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "analysis/GenelBasari.h"
#include "analysis/KonuSinifGrafigi.h"
#include "core/CoreTestRoot.h"
#include "core/GridHelpers.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "scoring/OgrenciBakis.h"
#include "support/CalismaSirasinda.h"

namespace ag = analizgrid;
namespace bg = basarigrid;

class TstGenelBasari : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void classSuccess();
    void feedbackLists();
    void placeZeroAndEmptyKeyCountNowhere();
    void topicSuccessByClass_data();
    void topicSuccessByClass();
    void topicRowsSortedAndCharted();
    void lowerCaseKeyLetter_data();
    void lowerCaseKeyLetter();
    void studentsReadOnceLoadAsTheClassQuery();
    void oneAnswerPerPlace_data();
    void oneAnswerPerPlace();
    void countsAsTheStudentsReadWhole_data();
    void countsAsTheStudentsReadWhole();
};

namespace {

struct Soru {
    const char* ders;
    int kod;
    const char* konu;
    int yerA, yerB;
    const char* anahtar;
};

// The question grid in course-code order.
void sorulariYaz(GridTable& spread, std::initializer_list<Soru> sorular)
{
    SoruGridiHazirla(spread);
    for (const Soru& s : sorular) {
        const int r = spread.maxRows() + 1;
        spread.setMaxRows(r);
        spread.setCellText(r, ag::DersAdi, QString::fromUtf8(s.ders));
        spread.setCellText(r, ag::DersKodu, QString::number(s.kod));
        spread.setCellText(r, ag::Konu, QString::fromUtf8(s.konu));
        spread.setCellText(r, ag::YerSutunu(1), QString::number(s.yerA));
        spread.setCellText(r, ag::YerSutunu(2), QString::number(s.yerB));
        spread.setCellText(r, ag::AnahtarSutunu(1), QString::fromUtf8(s.anahtar));
        spread.setCellText(r, ag::AnahtarSutunu(2), QString::fromUtf8(s.anahtar));
        spread.setCellText(r, ag::DersSiraNo, QString::number(s.kod));
    }
}

// Students (number, class, answers) and their booklets stored in an exam database.
struct Ogrenciler {
    CoreTestRoot kok;
    GridTable grid;
    KitapcikTurleri kitapciklar;

    Ogrenciler(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> liste)
    {
        const QString sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
        OgrenciGridiHazirla(grid);
        for (const auto& [no, sinif, cevap, kitap] : liste) {
            const int r = grid.maxRows() + 1;
            grid.setMaxRows(r);
            grid.setCellText(r, ag::No, QString::number(no));
            grid.setCellText(r, ag::Sinif, QString::fromUtf8(sinif));
            grid.setCellText(r, ag::Cevaplar, QString::fromUtf8(cevap));
            CoreTestRoot::sql(sinav, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                    "values (?, ?, ?)"),
                              {no, QString::fromUtf8(cevap), QString::fromLatin1(kitap)});
        }
        kitapciklar = KitapcikTurleri::oku(*db::Database::open(sinav));
    }
};

QStringList satir(const GridTable& g, int r, int ilk, int son)
{
    QStringList m;
    for (int c = ilk; c <= son; ++c)
        m << g.cellText(r, c);
    return m;
}

} // namespace

void TstGenelBasari::workedExample()
{
    GridTable spread, konular, sprgrafik;
    sorulariYaz(spread, {{"Türkçe", 1, "Paragraf", 1, 2, "B"}, {"Türkçe", 1, "Paragraf", 2, 1, "X"},
                         {"Matematik", 2, "Sayılar", 1, 1, "A"}});
    Ogrenciler o{{1, "8A", "BAA", "A"}, {2, "8A", "CAB", "A"}, {3, "8A", "  A", "A"}, {4, "8B", "*A*", "a"}};
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    GenelBasariHesapla(spread, o.grid, o.kitapciklar, konular, sprgrafik, {.netDegeri = 3});
    QCOMPARE(konular.maxRows(), 4);
    QCOMPARE(satir(konular, 1, bg::Ders, bg::DersSiraNo),
             (QStringList{"Türkçe", "Paragraf", "5", "2", "1", "2", "1,25", "0,50", "1,08", "62,50", "9936,500", "1", "",
                          "1"}));
    QVERIFY(qAbs(konular.cellValue(1, bg::Net).toDouble() - 1.08) < 1e-9);
    // The course total comes last in its course.
    QCOMPARE(satir(konular, 2, bg::Ders, bg::DersSiraNo),
             (QStringList{"Türkçe", "Genel Toplam", "", "", "", "2", "1,25", "0,50", "1,08", "62,50", "10000,000", "1", "",
                          "1"}));
    QCOMPARE(satir(konular, 3, bg::Ders, bg::Yuzde),
             (QStringList{"Matematik", "Sayılar", "2", "2", "0", "1", "0,50", "0,50", "0,33", "50,00"}));
    QCOMPARE(konular.cellText(4, bg::Konu), QStringLiteral("Genel Toplam"));
    QCOMPARE(sprgrafik.maxRows(), 2);
    QCOMPARE(satir(sprgrafik, 1, bg::Ders, bg::Konu), (QStringList{"Türkçe", "% Başarı"}));
    QCOMPARE(sprgrafik.cellText(1, bg::Yuzde), QStringLiteral("62,50"));
    QCOMPARE(sprgrafik.cellText(2, bg::Sinif), QStringLiteral("2"));
}

void TstGenelBasari::classSuccess()
{
    GridTable spread, sprgrafik;
    sorulariYaz(spread, {{"Türkçe", 1, "Paragraf", 1, 2, "B"}, {"Türkçe", 1, "Paragraf", 2, 1, "X"},
                         {"Matematik", 2, "Sayılar", 1, 1, "I"}});
    const QString uzun(60, QLatin1Char('S'));
    Ogrenciler o{{1, "8A", "BAA", "A"}, {2, "8A", "CAB", "A"}, {3, "8A", "  A", "A"}, {4, "8A", "*A*", "A"},
                 {5, "8B", "BXA", "A"}};
    SprGrafikHazirla(sprgrafik);
    DersSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, sprgrafik);
    QCOMPARE(sprgrafik.maxRows(), 2);
    // The student count is the grid's; only the class's students are marked.
    QCOMPARE(satir(sprgrafik, 1, bg::Ders, bg::Dogru), (QStringList{"Türkçe", "8A", "5"}));
    QCOMPARE(sprgrafik.cellValue(1, bg::Yuzde).toDouble(), 62.5);
    QCOMPARE(sprgrafik.cellText(1, bg::Sinif), QStringLiteral("1"));
    // A course whose only question is cancelled.
    QCOMPARE(sprgrafik.cellValue(2, bg::Yuzde).toDouble(), 0.0);
    GridTable bos;
    OgrenciGridiHazirla(bos);
    DersSinifBasariEkle(spread, bos, QStringLiteral("8C"), o.kitapciklar, sprgrafik);
    QCOMPARE(sprgrafik.maxRows(), 2);
}

void TstGenelBasari::feedbackLists()
{
    GridTable spread, konular, sprgrafik;
    // Six questions of one topic; booklet B holds question n at place n + 2 (wrapping round).
    sorulariYaz(spread, {{"Türkçe", 1, "Sayılar", 1, 3, "A"}, {"Türkçe", 1, "Sayılar", 2, 4, "A"},
                         {"Türkçe", 1, "Sayılar", 3, 5, "A"}, {"Türkçe", 1, "Sayılar", 4, 6, "A"},
                         {"Türkçe", 1, "Paragraf", 5, 1, "A"}, {"Türkçe", 1, "Paragraf", 6, 2, "A"}});
    // Both get question 3 wrong, the second in booklet B (place 5); the first also question 4, and
    // is named once.
    Ogrenciler o{{1, "8A", "AABCAA", "A"}, {2, "8A", "AAAABA", "B"}};
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    QStringList sorulan;
    GenelBasariSecenekleri s;
    s.geriBesleme = true;
    s.adSoyad = [&](const QString& no) {
        sorulan << no;
        return no == QLatin1String("1") ? QStringLiteral("ALİ AK") : QStringLiteral("CAN UÇ");
    };
    GenelBasariHesapla(spread, o.grid, o.kitapciklar, konular, sprgrafik, s);
    QCOMPARE(sprgrafik.maxRows(), 0);
    // No course totals; topics by name.
    QCOMPARE(konular.maxRows(), 2);
    QCOMPARE(konular.cellText(1, bg::Konu), QStringLiteral("Paragraf"));
    QCOMPARE(satir(konular, 2, bg::YanlisSorular, bg::YanlisOgrenciler),
             (QStringList{"A-3, B-5, A-4", "ALİ AK, CAN UÇ"}));
    QCOMPARE(sorulan, (QStringList{"1", "2"}));
}

void TstGenelBasari::placeZeroAndEmptyKeyCountNowhere()
{
    GridTable spread, konular, sprgrafik;
    sorulariYaz(spread, {{"Türkçe", 1, "Paragraf", 1, 0, "A"}, {"Türkçe", 1, "Paragraf", 2, 2, ""}});
    Ogrenciler o{{1, "8A", "AA", "B"}, {2, "8A", "B ", "A"}};
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    GenelBasariHesapla(spread, o.grid, o.kitapciklar, konular, sprgrafik, {.netDegeri = 0});
    // Only student 2's answer to question 1 counts, as wrong.
    QCOMPARE(satir(konular, 1, bg::Dogru, bg::Yuzde), (QStringList{"0", "1", "0", "0,5", "0,00", "0,50", "0,00", "0,00"}));
}

void TstGenelBasari::topicSuccessByClass_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("net");
    QTest::newRow("k = 3") << 3 << "5,00";
    QTest::newRow("k = 0") << 0 << "6,00";
}

// Two students, 12 right and 6 wrong on a topic of nine questions.
void TstGenelBasari::topicSuccessByClass()
{
    QFETCH(int, k);
    QFETCH(QString, net);
    GridTable spread, konular;
    sorulariYaz(spread, {{"Türkçe", 3, "Paragraf", 1, 1, "A"}, {"Türkçe", 3, "Paragraf", 2, 2, "A"},
                         {"Türkçe", 3, "Paragraf", 3, 3, "A"}, {"Türkçe", 3, "Paragraf", 4, 4, "A"},
                         {"Türkçe", 3, "Paragraf", 5, 5, "A"}, {"Türkçe", 3, "Paragraf", 6, 6, "A"},
                         {"Türkçe", 3, "Paragraf", 7, 7, "A"}, {"Türkçe", 3, "Paragraf", 8, 8, "A"},
                         {"Türkçe", 3, "Paragraf", 9, 9, "A"}});
    Ogrenciler o{{1, "8A", "AAAAAABBB", "A"}, {2, "8A", "BBBAAAAAA", "A"}};
    KonularGridiHazirla(konular);
    int grup = 4;
    KonuSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, qint16(k), konular, grup);
    QCOMPARE(konular.maxRows(), 1);
    QCOMPARE(satir(konular, 1, bg::Ders, bg::DersSiraNo),
             (QStringList{"Türkçe", "Paragraf", "12", "6", "0", "9", "6,00", "3,00", net, "66,67", "9932,333", "5", "8A",
                          "3"}));
    QCOMPARE(grup, 5);
    // The bar's value is the cell as it reads.
    QCOMPARE(KonuSinifGrafikleri(konular).at(0).siniflar.at(0).degerler, QList<double>{66.67});
}

// Two classes, a course whose topic comes back, and course orders 9 and 10 that sort as numbers.
void TstGenelBasari::topicRowsSortedAndCharted()
{
    GridTable spread, konular;
    sorulariYaz(spread, {{"Türkçe", 1, "Sözcük", 1, 1, "A"}, {"Türkçe", 1, "Paragraf", 2, 2, "A"},
                         {"Türkçe", 1, "Sözcük", 3, 3, "I"}, {"Matematik", 2, "Sayılar", 1, 1, "X"}});
    spread.setCellText(1, ag::DersSiraNo, QStringLiteral("10"));
    spread.setCellText(4, ag::DersSiraNo, QStringLiteral("9"));
    Ogrenciler o{{1, "8B", "AB A", "A"}, {2, "8A", "B AB", "A"}, {3, "8A", "", "A"}};
    KonularGridiHazirla(konular);
    int grup = 0;
    for (const char* sinif : {"8B", "8A", "8C"})
        KonuSinifBasariEkle(spread, o.grid, QString::fromLatin1(sinif), o.kitapciklar, 3, konular, grup);
    QCOMPARE(konular.maxRows(), 8);
    SprUcAnahtarSirala(konular, bg::DersSiraNo, bg::Sinif, bg::Konu, 1, 1, 1, 1);
    QStringList sirali;
    for (int r = 1; r <= konular.maxRows(); ++r)
        sirali << satir(konular, r, bg::DersSirasi, bg::Sinif).join(QLatin1Char(' ')) + QLatin1Char(' ') +
                      konular.cellText(r, bg::Konu) + QLatin1Char(' ') + konular.cellText(r, bg::Yuzde);
    // Divided by the grid's three students; the cancelled Sözcük question counts for nobody.
    QCOMPARE(sirali, (QStringList{"4 8A Sayılar 100,00", "2 8B Sayılar 100,00", "3 8A Paragraf 0,00",
                                  "3 8A Sözcük 0,00", "3 8A Sözcük 0,00", "1 8B Paragraf 0,00", "1 8B Sözcük 100,00",
                                  "1 8B Sözcük 0,00"}));
    const QList<KonuSinifGrafigi> grafikler = KonuSinifGrafikleri(konular);
    QCOMPARE(grafikler.size(), 2);
    QCOMPARE(grafikler.at(0).ders, QStringLiteral("Matematik"));
    QCOMPARE(grafikler.at(1).konular, (QStringList{"Paragraf", "Sözcük", "Sözcük"}));
    QCOMPARE(grafikler.at(1).siniflar.size(), 2);
    QCOMPARE(grafikler.at(1).siniflar.at(1).ad, QStringLiteral("8B"));
    QCOMPARE(grafikler.at(1).siniflar.at(1).degerler, (QList<double>{0, 100, 0}));
    std::mt19937 renk(7);
    const QList<QImage> resimler = KonuSinifGrafigiCiz(grafikler.at(1), renk);
    QCOMPARE(resimler.size(), 1);
    QCOMPARE(resimler.at(0).size(), QSize(1065, 400));
}

void TstGenelBasari::oneAnswerPerPlace_data()
{
    QTest::addColumn<QString>("cevap");
    QTest::addColumn<QString>("sayilar");  // per topic: right/wrong/blank
    QTest::newRow("sharp s") << QString::fromUtf8("ßAC") << "0/1/0 1/0/0 1/0/0";
    QTest::newRow("dotted capital") << QString::fromUtf8("İAC") << "0/1/0 1/0/0 1/0/0";
    QTest::newRow("dotless i") << QString::fromUtf8("ıAC") << "0/1/0 1/0/0 1/0/0";
    QTest::newRow("sharp s later") << QString::fromUtf8("BßC") << "1/0/0 0/1/0 1/0/0";
}

// Each answer is marked at its own place in all three computations, whatever letter stands
// before it.
void TstGenelBasari::oneAnswerPerPlace()
{
    QFETCH(QString, cevap);
    QFETCH(QString, sayilar);
    GridTable spread, konular, sprgrafik;
    sorulariYaz(spread, {{"Türkçe", 1, "K1", 1, 1, "B"}, {"Türkçe", 1, "K2", 2, 2, "A"}, {"Türkçe", 1, "K3", 3, 3, "C"}});
    const QByteArray utf8 = cevap.toUtf8();
    Ogrenciler o{{1, "8A", utf8.constData(), "A"}};
    // The counts of topics K1 to K3, wherever their rows are sorted.
    const auto konuSayilari = [&konular] {
        QStringList m(3);
        for (int r = 1; r <= konular.maxRows(); ++r)
            for (int k = 1; k <= 3; ++k)
                if (konular.cellText(r, bg::Konu) == QStringLiteral("K%1").arg(k))
                    m[k - 1] = satir(konular, r, bg::Dogru, bg::Bos).join(QLatin1Char('/'));
        return m.join(QLatin1Char(' '));
    };
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    GenelBasariHesapla(spread, o.grid, o.kitapciklar, konular, sprgrafik, {.netDegeri = 3});
    QCOMPARE(konuSayilari(), sayilar);
    QCOMPARE(sprgrafik.cellText(1, bg::Yuzde), QStringLiteral("66,67"));
    sprgrafik.setMaxRows(0);
    DersSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, sprgrafik);
    QCOMPARE(sprgrafik.cellText(1, bg::Yuzde), QStringLiteral("66,67"));
    konular.setMaxRows(0);
    int grup = 0;
    KonuSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, 3, konular, grup);
    QCOMPARE(konuSayilari(), sayilar);
}

QTEST_MAIN(TstGenelBasari)
#include "tst_genelbasari.moc"

void TstGenelBasari::lowerCaseKeyLetter_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QStringList>("sayilar");  // right, wrong, blank
    QTest::addColumn<double>("yuzde");
    QTest::newRow("b") << "b" << QStringList{"2", "1", "1"} << 50.0;
    QTest::newRow("x") << "x" << QStringList{"4", "0", "0"} << 100.0;
    QTest::newRow("ı cancels") << "ı" << QStringList{"0", "0", "0"} << 0.0;
}

// A key letter stored in lower case marks as its capital in all three computations: the answers
// "B", "b", "C" and a blank.
void TstGenelBasari::lowerCaseKeyLetter()
{
    QFETCH(QString, anahtar);
    QFETCH(QStringList, sayilar);
    QFETCH(double, yuzde);
    GridTable spread, konular, sprgrafik;
    sorulariYaz(spread, {{"Türkçe", 1, "Paragraf", 1, 1, "A"}});
    spread.setCellText(1, ag::AnahtarSutunu(1), anahtar);
    Ogrenciler o{{1, "8A", "B", "A"}, {2, "8A", "b", "A"}, {3, "8A", "C", "A"}, {4, "8A", " ", "A"}};
    KonularGridiHazirla(konular);
    SprGrafikHazirla(sprgrafik);
    GenelBasariHesapla(spread, o.grid, o.kitapciklar, konular, sprgrafik, {.netDegeri = 3});
    QCOMPARE(satir(konular, 1, bg::Dogru, bg::Bos), sayilar);
    QCOMPARE(sprgrafik.cellValue(1, bg::Yuzde).toDouble(), yuzde);
    sprgrafik.setMaxRows(0);
    DersSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, sprgrafik);
    QCOMPARE(sprgrafik.cellValue(1, bg::Yuzde).toDouble(), yuzde);
    konular.setMaxRows(0);
    int grup = 0;
    KonuSinifBasariEkle(spread, o.grid, QStringLiteral("8A"), o.kitapciklar, 3, konular, grup);
    QCOMPARE(satir(konular, 1, bg::Dogru, bg::Bos), sayilar);
}

// A class-by-class run reads the students once; each class must still get the students its own
// class query gives (Turkish, without regard to case; a Null class in none), and a run over all
// classes the students of the query by class, in its order.
void TstGenelBasari::studentsReadOnceLoadAsTheClassQuery()
{
    CoreTestRoot kok;
    const QString sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
    const QList<std::pair<int, QVariant>> ogrenciler{
        {1, "8A"}, {2, "8a"}, {3, "8B"}, {4, "ÇA"}, {5, "ça"}, {6, QVariant()}, {7, "8A"}, {8, "9İ"}, {9, "9i"}};
    for (const auto& [no, sinif] : ogrenciler) {
        CoreTestRoot::sql(sinav, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (1, ?, ?)"),
                          {no, sinif});
        CoreTestRoot::sql(sinav, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, 'AB', 'A')"),
                          {no});
    }
    const auto vt = db::Database::open(sinav);
    const QStringList isaretli{"8A", "8a", "8B", "ÇA", "9İ", "9i"};
    const auto secili = [&](const QString& ad) { return isaretli.contains(ad); };
    const auto numaralar = [](const QVector<BasariOgrencisi>& liste) {
        QStringList n;
        for (const BasariOgrencisi& o : liste)
            n << o.numara;
        return n;
    };
    const auto griddekiler = [](const GridTable& g) {
        QStringList n;
        for (int r = 1; r <= g.maxRows(); ++r)
            n << g.cellText(r, ag::No);
        return n;
    };

    const QStringList siniflar{"8A", "ÇA", "8B", "9I", "9İ", "7Z", ""};
    QStringList gorulen;
    SinifSinifOgrenciGetir(*vt, siniflar, secili, [&](const QString& sinif, const QVector<BasariOgrencisi>& liste) {
        gorulen << sinif;
        GridTable grid;
        OgrenciGridiHazirla(grid);
        OgrenciGetir(*vt, grid, sinif + QLatin1Char('%'), secili);
        QCOMPARE(numaralar(liste), griddekiler(grid));
    });
    QCOMPARE(gorulen, siniflar);

    GridTable hepsi;
    OgrenciGridiHazirla(hepsi);
    OgrenciGetir(*vt, hepsi, QString(), secili);
    QCOMPARE(numaralar(BasariOgrencileriniGetir(*vt, secili, true)), griddekiler(hepsi));
    // The ticking is asked by the group's name, as every class list shows it: "ça" is ÇA's.
    QStringList okunan = numaralar(BasariOgrencileriniGetir(*vt, secili, false));
    okunan.sort();
    QCOMPARE(okunan, (QStringList{"1", "2", "3", "4", "5", "7", "8", "9"}));
}

void TstGenelBasari::countsAsTheStudentsReadWhole_data()
{
    // Each row adds to a few students of two classes and both booklets what one way of reading a
    // student's answers, booklet or class takes.
    QTest::addColumn<QStringList>("komutlar");
    QTest::newRow("plain") << QStringList{};
    QTest::newRow("a number with two answer rows in other booklets, in three classes")
        << QStringList{"insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (1, 9, '8A')",
                       "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (2, 9, '9Z')",
                       "insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (3, 9, '8B')",
                       "insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (9, 'CBADAB', 'B')",
                       "insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (9, 'ABCDAB', 'A')"};
    QTest::newRow("number 0, booklet A whatever is stored")
        << QStringList{"insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (1, 0, '8A')",
                       "insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (0, 'CBADAB', 'B')"};
    QTest::newRow("letters naming no booklet, blank and lower case")
        << QStringList{"update OgrenciCevaplari set ogr_kitap = 'E' where ogr_numara = 1",
                       "update OgrenciCevaplari set ogr_kitap = ' ' where ogr_numara = 2",
                       "update OgrenciCevaplari set ogr_kitap = null where ogr_numara = 3",
                       "update OgrenciCevaplari set ogr_kitap = 'b' where ogr_numara = 4"};
    QTest::newRow("course booklet columns, five-course family")
        << QStringList{"insert into SabitBilgiler (Sb_BesDers) values (1)",
                       "update OgrenciCevaplari set KitapcikTuruTurkce = 'B' where ogr_numara in (1, 3)",
                       "update OgrenciCevaplari set KitapcikTuruMatematik = 'A' where ogr_numara = 4",
                       "update OgrenciCevaplari set KitapcikTuruMatematik = ' ' where ogr_numara = 2"};
    QTest::newRow("course booklet columns, nine-course family")
        << QStringList{"insert into SabitBilgiler (Sb_BesDers) values (0)",
                       "update OgrenciCevaplari set KitapcikTuruTurkce = 'B' where ogr_numara in (1, 3)"};
    QTest::newRow("answers with letters beyond ASCII, short and long")
        << QStringList{"update OgrenciCevaplari set ogr_cevap = 'ıi̇bçDİ' where ogr_numara = 1",
                       "update OgrenciCevaplari set ogr_cevap = 'ßaB' where ogr_numara = 2",
                       "update OgrenciCevaplari set ogr_cevap = 'a' where ogr_numara = 3",
                       "update OgrenciCevaplari set ogr_cevap = null where ogr_numara = 4"};
    QTest::newRow("classes by case, spaces and Null, a class unticked")
        << QStringList{"update cevrim set cev_ogrsnf = '8a' where cev_ogrno = 1",
                       "update cevrim set cev_ogrsnf = ' 8A' where cev_ogrno = 2",
                       "update cevrim set cev_ogrsnf = null where cev_ogrno = 3",
                       "update cevrim set cev_ogrsnf = '9Z' where cev_ogrno = 4"};
    QTest::newRow("a student in two exams' results, one without results")
        << QStringList{"insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (2, 1, '8B')",
                       "insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) values (77, 'ABCDAB', 'A')"};
}

// The success counts taken while the students are read give every table the counts over the
// students read whole give: the same marking, booklets, classes and students.
void TstGenelBasari::countsAsTheStudentsReadWhole()
{
    QFETCH(QStringList, komutlar);
    CoreTestRoot kok;
    const QString sinav = kok.sinavOlustur(QStringLiteral("2026"), 1);
    const struct {
        int no;
        const char* sinif;
        const char* cevap;
        const char* kitap;
    } ogrenciler[] = {{1, "8A", "ABCDAB", "A"}, {2, "8A", "CBADA ", "B"}, {3, "8B", "AB*DAB", "A"},
                      {4, "8B", "CAADDB", "B"}, {5, "8A", "ABC", "A"},   {6, "8B", "DDDDDD", "B"}};
    for (const auto& o : ogrenciler) {
        CoreTestRoot::sql(sinav, QStringLiteral("insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (1, ?, ?)"),
                          {o.no, QString::fromUtf8(o.sinif)});
        CoreTestRoot::sql(sinav, QStringLiteral("insert into OgrenciCevaplari (ogr_numara, ogr_cevap, ogr_kitap) "
                                                "values (?, ?, ?)"),
                          {o.no, QString::fromUtf8(o.cevap), QString::fromUtf8(o.kitap)});
    }
    for (const QString& komut : komutlar)
        CoreTestRoot::sql(sinav, komut);
    const auto vt = db::Database::open(sinav);
    GridTable spread;
    sorulariYaz(spread, {{"Türkçe", 1, "Sözcük", 1, 3, "A"},
                         {"Türkçe", 1, "Sözcük", 2, 2, "b"},
                         {"Türkçe", 1, "Paragraf", 3, 1, "C"},
                         {"Matematik", 2, "Sayılar", 1, 2, "D"},
                         {"Matematik", 2, "Sayılar", 2, 1, "A"},
                         {"Matematik", 2, "Kesirler", 3, 3, "İ"}});
    const QStringList isaretli{"8A", "8a", "8B", "", " 8A"};
    const auto secili = [&](const QString& ad) { return isaretli.contains(ad); };
    const QStringList siniflar{"8A", "8a%", "8B", "9Z"};

    const KitapcikTurleri kitapciklar = KitapcikTurleri::oku(*vt);
    GridTable konular, sprgrafik, beklenenKonular, beklenenGrafik;
    KonularGridiHazirla(konular);
    KonularGridiHazirla(beklenenKonular);
    SprGrafikHazirla(sprgrafik);
    SprGrafikHazirla(beklenenGrafik);
    GenelBasariHesapla(spread, BasariOgrencileriniGetir(*vt, secili, false), kitapciklar, beklenenKonular,
                       beklenenGrafik, {.netDegeri = 3});
    const BasariSayimi sayim(*vt, BasariSorulariniOku(spread), secili);
    GenelBasariHesapla(spread, sayim.hepsi(), konular, sprgrafik, {.netDegeri = 3});
    QCOMPARE(tabloMetinleri(konular), tabloMetinleri(beklenenKonular));
    QCOMPARE(tabloMetinleri(sprgrafik), tabloMetinleri(beklenenGrafik));

    beklenenKonular.setMaxRows(0);
    beklenenGrafik.setMaxRows(0);
    int beklenenGrup = 0;
    SinifSinifOgrenciGetir(*vt, siniflar, secili, [&](const QString& sinif, const QVector<BasariOgrencisi>& liste) {
        DersSinifBasariEkle(spread, liste, sinif, kitapciklar, beklenenGrafik);
        KonuSinifBasariEkle(spread, liste, sinif, kitapciklar, 2, beklenenKonular, beklenenGrup);
    });
    konular.setMaxRows(0);
    sprgrafik.setMaxRows(0);
    int grup = 0;
    for (const QString& sinif : siniflar) {
        DersSinifBasariEkle(spread, sayim.sinif(sinif), sinif, sprgrafik);
        KonuSinifBasariEkle(spread, sayim.sinif(sinif), sinif, 2, konular, grup);
    }
    QCOMPARE(tabloMetinleri(sprgrafik), tabloMetinleri(beklenenGrafik));
    QCOMPARE(tabloMetinleri(konular), tabloMetinleri(beklenenKonular));
    QCOMPARE(grup, beklenenGrup);
    QVERIFY(konular.maxRows() > 0);
}
