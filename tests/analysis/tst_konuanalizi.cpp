#include "KonuAnalizSinavi.h"

#include "analysis/AnalizYukleme.h"
#include "analysis/KonuAnalizi.h"
#include "core/Databases.h"
#include "platform/grid/GridTable.h"

namespace ag = analizgrid;

namespace {

struct Yuklu {
    GridTable spread, ogrenciler, esGrid;
    Yuklu()
    {
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        VeriDosyalariniAc(SINAV_DB);
        SoruSayisiBul(sinavDb(), spread, &esGrid);
        CevapGetir(sinavDb(), spread);
        OgrenciGetir(sinavDb(), ogrenciler);
    }
    ~Yuklu() { VeriDosyalariniKapat(SINAV_DB); }
    KonuAnalizi analiz() const
    {
        return KonuAnalizi(spread, ogrenciler, KitapcikTurleri::oku(sinavDb()), ctx().SinavDersleri);
    }
};

QString satirMetni(const KonuSonucSatiri& k)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(k.numara, k.ders.trimmed(), k.konu)
        .arg(k.sayim.dogru)
        .arg(k.sayim.yanlis)
        .arg(k.sayim.bos);
}

// A one-question grid pair: the question in booklet A at place 1 with the key, one student.
struct TekSoru {
    GridTable spread, ogrenciler;
    TekSoru(const QString& anahtar, const QString& cevaplar, const QString& yer = QStringLiteral("1"))
    {
        SoruGridiHazirla(spread);
        OgrenciGridiHazirla(ogrenciler);
        spread.setMaxRows(1);
        const std::initializer_list<std::pair<int, QString>> hucreler{
            {ag::DersAdi, "Türkçe"}, {ag::DersKodu, "1"},        {ag::Konu, "Konu"},
            {ag::YerSutunu(1), yer}, {ag::AnahtarSutunu(1), anahtar}, {ag::DersSiraNo, "1"}};
        for (const auto& [c, t] : hucreler)
            spread.setCellText(1, c, t);
        ogrenciler.setMaxRows(1);
        ogrenciler.setCellText(1, ag::No, QStringLiteral("7"));
        ogrenciler.setCellText(1, ag::Cevaplar, cevaplar);
        ogrenciler.setCellText(1, ag::Kitapcik, QStringLiteral("A"));
    }
};

} // namespace

class TstKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void questionRowsAndColours();
    void keyColumns();
    void studentsWithAnswerRowsByClass();
    void perStudentTopicLines();
    void marking_data();
    void marking();
    void classPercentage_data();
    void classPercentage();
    void classRanking();
    void netAndPercentage_data();
    void netAndPercentage();
};

void TstKonuAnalizi::questionRowsAndColours()
{
    KonuAnalizSinavi s;
    Yuklu y;
    // Türkçe, Matematik, Sosyal in course-code order, numbered as the course save numbers them
    // whatever order numbers are stored; Fen has no questions.
    QCOMPARE(y.spread.maxRows(), 19);
    QCOMPARE(y.esGrid.maxRows(), 19);
    QCOMPARE(y.spread.cellText(1, ag::DersAdi), QStringLiteral("Türkçe"));
    QCOMPARE(y.spread.cellText(6, ag::DersAdi), QStringLiteral("Matematik"));
    QCOMPARE(y.spread.cellText(6, ag::DersSiraNo), QStringLiteral("2"));
    QCOMPARE(y.spread.cellText(14, ag::DersAdi), QStringLiteral("Sosyal"));
    QCOMPARE(y.spread.cellText(14, ag::DersSiraNo), QStringLiteral("3"));
    const QColor mavi(185, 209, 247), sari(255, 255, 200);
    for (int c : {1, 2, 3, 6, 8, 10, 12}) {
        QCOMPARE(y.spread.backColor(5, c), mavi);
        QCOMPARE(y.spread.backColor(6, c), sari);
    }
    QVERIFY(y.spread.isColHidden(ag::DersKodu) && y.spread.isColHidden(ag::KonuKod) && y.spread.isColHidden(13));
}

void TstKonuAnalizi::keyColumns()
{
    KonuAnalizSinavi s;
    Yuklu y;
    const auto satir = [&](int r) {
        QStringList h;
        for (int c = 2; c <= 8; ++c)
            h << y.spread.cellText(r, c);
        return h.join('|');
    };
    QCOMPARE(satir(1), QStringLiteral("1|Sözcükte Anlam|1|1|A|4|A"));
    // No place in booklet B: an empty place, the key still shown.
    QCOMPARE(satir(4), QStringLiteral("1|Paragraf|1|4|||D"));
    // No key row: the course columns only.
    QCOMPARE(satir(5), QStringLiteral("1||||||"));
    QCOMPARE(y.spread.cellText(5, 1), QStringLiteral("Türkçe"));
    QCOMPARE(satir(13), QStringLiteral("2|Sayılar|1|8|D|1|D"));
}

void TstKonuAnalizi::studentsWithAnswerRowsByClass()
{
    KonuAnalizSinavi s;
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = '' where ogr_numara = 101"));
    Yuklu y;
    QCOMPARE(y.ogrenciler.maxRows(), 3);
    QStringList satirlar;
    for (int r = 1; r <= 3; ++r)
        satirlar << QStringLiteral("%1|%2|%3|%4|%5").arg(y.ogrenciler.cellText(r, 1), y.ogrenciler.cellText(r, 2),
                                                         y.ogrenciler.cellText(r, 3), y.ogrenciler.cellText(r, 4),
                                                         y.ogrenciler.cellText(r, 5));
    // Each string as stored: Türkçe, Matematik, then Sosyal's six places left blank.
    const QString sosyal(6, QLatin1Char(' '));
    QCOMPARE(satirlar, (QStringList{"101|8A|ALİ AK|A C  ABCDBCD " + sosyal + "|A", "102|8B|BERK EN|CB a ********" + sosyal + "|B",
                                    "103|8C|CAN UÇ|     DCBADCB " + sosyal + "|B"}));
}

void TstKonuAnalizi::perStudentTopicLines()
{
    KonuAnalizSinavi s;
    Yuklu y;
    QList<int> ilerleme;
    QStringList satirlar;
    for (const KonuSonucSatiri& k : y.analiz().OgrenciKonulari([&](int i, int n) { ilerleme << i * 10 + n; }))
        satirlar << satirMetni(k);
    QCOMPARE(ilerleme, (QList<int>{13, 23, 33}));
    QCOMPARE(satirlar, (QStringList{
                           // Question 5 has no key row and so no place: its topic line counts nothing.
                           "101|Türkçe||0|0|0",
                           // "I" cancels; an empty key counts nowhere.
                           "101|Türkçe|Paragraf|0|0|0",
                           "101|Türkçe|Sözcükte Anlam|2|0|0",
                           "101|Matematik|Sayılar|4|3|1",
                           "101|Sosyal||0|0|6",
                           // Booklet B from ogr_kitap for Türkçe (a lower-case answer matches);
                           // booklet A for Matematik from its own column; "*" is wrong.
                           "102|Türkçe||0|0|0",
                           "102|Türkçe|Paragraf|0|0|0",
                           "102|Türkçe|Sözcükte Anlam|2|0|0",
                           "102|Matematik|Sayılar|0|8|0",
                           "102|Sosyal||0|0|6",
                           // The answer string ends before the last question of booklet B: blank.
                           "103|Türkçe||0|0|0",
                           "103|Türkçe|Paragraf|0|0|0",
                           "103|Türkçe|Sözcükte Anlam|1|0|1",
                           "103|Matematik|Sayılar|7|0|1",
                           "103|Sosyal||0|0|6",
                       }));
}

void TstKonuAnalizi::marking_data()
{
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("cevaplar");
    QTest::addColumn<QString>("yer");
    QTest::addColumn<QString>("sayim");
    QTest::newRow("X, blank answer") << "X" << " " << "1" << "1|0|0";
    QTest::newRow("I cancels") << "I" << "A" << "1" << "0|0|0";
    QTest::newRow("dotted I cancels") << "İ" << "A" << "1" << "0|0|0";
    QTest::newRow("empty key") << "" << " " << "1" << "0|0|0";
    QTest::newRow("lower-case answer") << "B" << "b" << "1" << "1|0|0";
    QTest::newRow("double mark") << "B" << "*" << "1" << "0|1|0";
    QTest::newRow("blank") << "B" << " " << "1" << "0|0|1";
    QTest::newRow("beyond the string") << "B" << "" << "1" << "0|0|1";
    QTest::newRow("no place") << "B" << "B" << "" << "0|0|0";
}

void TstKonuAnalizi::marking()
{
    QFETCH(QString, anahtar);
    QFETCH(QString, cevaplar);
    QFETCH(QString, yer);
    QFETCH(QString, sayim);
    TekSoru t(anahtar, cevaplar, yer);
    const KonuAnalizi a(t.spread, t.ogrenciler, {}, {DersKaydi{}});
    const QVector<KonuSonucSatiri> s = a.OgrenciKonulari();
    QCOMPARE(s.size(), 1);
    QCOMPARE(QStringLiteral("%1|%2|%3").arg(s[0].sayim.dogru).arg(s[0].sayim.yanlis).arg(s[0].sayim.bos), sayim);
}

void TstKonuAnalizi::netAndPercentage_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("net");
    QTest::newRow("k = 3") << 3 << 3.0;
    QTest::newRow("k = 0") << 0 << 4.0;
}

void TstKonuAnalizi::netAndPercentage()
{
    QFETCH(int, k);
    QFETCH(double, net);
    const KonuSayimi s{4, 3, 1};
    QCOMPARE(s.net(qint16(k)), net);
    QCOMPARE(s.basariYuzdesi(), 50.0);
    QCOMPARE(KonuSayimi{}.basariYuzdesi(), 0.0);
}

void TstKonuAnalizi::classPercentage_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<double>("yuzde");
    QTest::newRow("k = 3") << 3 << 40.0;
    QTest::newRow("k = 0") << 0 << 50.0;
    QTest::newRow("k = 4") << 4 << 42.5;
}

void TstKonuAnalizi::classPercentage()
{
    QFETCH(int, k);
    QFETCH(double, yuzde);
    // Two students of one class: 10 right, 6 wrong, 4 blank together.
    const QVector<KonuSonucSatiri> konular{{"Türkçe", 1, "Paragraf", {6, 2, 2}, "1", "A", "8A", 1},
                                      {"Türkçe", 1, "Paragraf", {4, 4, 2}, "2", "B", "8A", 1}};
    const QVector<SinifKonuSatiri> s = SinifKonulari(konular, qint16(k));
    QCOMPARE(s.size(), 1);
    QCOMPARE(s[0].sayim.dogru + s[0].sayim.yanlis + s[0].sayim.bos, 20);
    QCOMPARE(s[0].yuzde, yuzde);
}

void TstKonuAnalizi::classRanking()
{
    KonuAnalizSinavi s;
    s.sql(QStringLiteral("update cevrim set cev_ogrsnf = '8A' where cev_ogrno = 103"));
    Yuklu y;
    QStringList satirlar;
    for (const SinifKonuSatiri& k : SinifKonulari(y.analiz().OgrenciKonulari(), 3))
        satirlar << QStringLiteral("%1|%2|%3|%4").arg(k.ders, k.konu, k.sinif).arg(k.yuzde);
    // Courses in order, topics by name, classes by percentage down; equal ones by class.
    QCOMPARE(satirlar, (QStringList{"Türkçe||8A|0", "Türkçe||8B|0", "Türkçe|Paragraf|8A|0", "Türkçe|Paragraf|8B|0",
                                    "Türkçe|Sözcükte Anlam|8B|100", "Türkçe|Sözcükte Anlam|8A|75",
                                    "Matematik|Sayılar|8A|62.5", "Matematik|Sayılar|8B|-33.33", "Sosyal||8A|0",
                                    "Sosyal||8B|0"}));
}

QTEST_MAIN(TstKonuAnalizi)
#include "tst_konuanalizi.moc"
