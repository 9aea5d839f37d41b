#include "analysis/AnalizYukleme.h"
#include "analysis/BasariIsaretleme.h"
#include "analysis/BasariSayimi.h"
#include "analysis/GenelBasari.h"
#include "core/CoreTestRoot.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "scoring/OgrenciBakis.h"

#include <QtTest>

namespace ag = analizgrid;

// The success counts taken while the students are read give every table the counts over the
// students read whole give: the same marking, booklets, classes and students.
class TstBasariSayimi : public QObject {
    Q_OBJECT
private slots:
    void countsAsTheStudentsReadWhole_data();
    void countsAsTheStudentsReadWhole();
};

namespace {

// Two courses of three questions: Türkçe (code 1) and Matematik (code 2), with other places and
// keys in booklet B.
void sorulariYaz(GridTable& spread)
{
    SoruGridiHazirla(spread);
    const struct {
        const char* ders;
        int kod;
        const char* konu;
        int yerA, yerB;
        const char *anahtarA, *anahtarB;
    } sorular[] = {
        {"Türkçe", 1, "Sözcük", 1, 3, "A", "C"},    {"Türkçe", 1, "Sözcük", 2, 2, "B", "b"},
        {"Türkçe", 1, "Paragraf", 3, 1, "C", "A"},  {"Matematik", 2, "Sayılar", 1, 2, "D", "A"},
        {"Matematik", 2, "Sayılar", 2, 1, "A", "D"}, {"Matematik", 2, "Kesirler", 3, 3, "İ", "B"},
    };
    for (const auto& s : sorular) {
        const int r = spread.maxRows() + 1;
        spread.setMaxRows(r);
        spread.setCellText(r, ag::DersAdi, QString::fromUtf8(s.ders));
        spread.setCellText(r, ag::DersKodu, QString::number(s.kod));
        spread.setCellText(r, ag::Konu, QString::fromUtf8(s.konu));
        spread.setCellText(r, ag::YerSutunu(1), QString::number(s.yerA));
        spread.setCellText(r, ag::YerSutunu(2), QString::number(s.yerB));
        spread.setCellText(r, ag::AnahtarSutunu(1), QString::fromUtf8(s.anahtarA));
        spread.setCellText(r, ag::AnahtarSutunu(2), QString::fromUtf8(s.anahtarB));
        spread.setCellText(r, ag::DersSiraNo, QString::number(s.kod));
    }
}

QList<QStringList> metinler(const GridTable& g)
{
    QList<QStringList> m;
    for (int r = 1; r <= g.maxRows(); ++r) {
        QStringList s;
        for (int c = 1; c <= g.maxCols(); ++c)
            s << g.cellText(r, c);
        m << s;
    }
    return m;
}

} // namespace

void TstBasariSayimi::countsAsTheStudentsReadWhole_data()
{
    // Each row adds to a few students of two classes and both booklets what one way of reading a
    // student's answers, booklet or class takes.
    QTest::addColumn<QStringList>("komutlar");
    QTest::newRow("plain") << QStringList{};
    QTest::newRow("a number with two answer rows in other booklets")
        << QStringList{"insert into cevrim (cev_sinavno, cev_ogrno, cev_ogrsnf) values (1, 9, '8A')",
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

void TstBasariSayimi::countsAsTheStudentsReadWhole()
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
    sorulariYaz(spread);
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
    QCOMPARE(metinler(konular), metinler(beklenenKonular));
    QCOMPARE(metinler(sprgrafik), metinler(beklenenGrafik));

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
    QCOMPARE(metinler(sprgrafik), metinler(beklenenGrafik));
    QCOMPARE(metinler(konular), metinler(beklenenKonular));
    QCOMPARE(grup, beklenenGrup);
    QVERIFY(konular.maxRows() > 0);
}

QTEST_MAIN(TstBasariSayimi)
#include "tst_basarisayimi.moc"
