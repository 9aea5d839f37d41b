#include "ListTestRoot.h"
#include "Onizleme.h"

#include "lists/SinifKarsilastirma.h"
#include "lists/frm_mukayeseli_listeler.h"
#include "platform/report/Render.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "support/CalismaSirasinda.h"

#include <QPushButton>

namespace {

// The five/six-course exam (divisor 4) of one branch: 8.A and 8B, and two students without a
// score who count nowhere. (Classes within several branches are the class sweep's.)
void dersler(ListTestRoot& k, bool besDers)
{
    ctx().BesDers = besDers ? 1 : 0;
    const QList<std::pair<int, QString>> dersler{{1, "Türkçe"}, {2, "Matematik"}, {3, "Geometri"}, {4, "Fen Bilgisi"},
                                                 {5, "Kimya"},  {6, "Biyoloji"},  {7, "Sosyal"},   {8, "Coğrafya"},
                                                 {9, "Yabancı Dil"}, {10, "Din Kültürü"}};
    k.sql("delete from SoruSayilari");
    for (const auto& [kod, ad] : dersler)
        k.sql("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) values (?, ?, 20, ?)",
              {kod, ad, kod});
}

void sinif(ListTestRoot& k, bool besDers = true)
{
    dersler(k, besDers);
    const QString mat = besDers ? "mat_d" : "mtm_d";
    k.ogrenci(1, "A", "8.A", {{"cev_Sube", "A"}, {"Toplampuan", 300}, {"tur_d", 10}, {"tur_y", 4}, {mat, 8}, {"geo_d", 4}});
    k.ogrenci(2, "B", "8.A", {{"cev_Sube", "A"}, {"Toplampuan", 310}, {"tur_d", 6}, {mat, 10}});
    k.ogrenci(3, "C", "8B", {{"cev_Sube", "A"}, {"Toplampuan", 320}, {"tur_d", 12}, {mat, 2}});
    k.ogrenci(4, "D", "8B", {{"cev_Sube", "A"}, {"Toplampuan", 0}, {"tur_d", 20}});
    k.ogrenci(5, "E", "8C", {{"cev_Sube", "A"}, {"tur_d", 20}});
}

QStringList satir(GridTable& g, int r)
{
    QStringList s;
    for (int c = 1; c <= g.maxCols(); ++c)
        s << g.cellText(r, c);
    return s;
}

} // namespace

class TstFrmMukayeseliListeler : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void opensOrderedByTurkce();
    void otherCourseReorders();
    void nineCourseColumnsByCode();
    void printsTheClassGrid();
    void closingRowMeansTheClassRows_data();
    void closingRowMeansTheClassRows();
    void pressesDuringACalculationWait_data();
    void pressesDuringACalculationWait();
};

void TstFrmMukayeseliListeler::opensOrderedByTurkce()
{
    ListTestRoot k;
    sinif(k);
    frm_mukayeseli_listeler w;
    GridTable& g = w.sprSekizDers();
    QCOMPARE(w.SeciliDers, QStringLiteral("TÜRKÇE"));
    QCOMPARE(g.maxRows(), 3);
    // One row per class; the dot left out; every column ranked.
    // Equal values take consecutive ranks.
    QCOMPARE(satir(g, 1), (QStringList{"8B", "12,00 (1)", "2,00 (2)", "0,00 (2)", "0,00 (2)", "0,00 (2)", "0,00 (2)",
                                       "14,00 (2)"}));
    // Geometri (code 3) has no column but counts in the total: (7,5 + 9 + 2) for 8A.
    QCOMPARE(satir(g, 2), (QStringList{"8A", "7,50 (2)", "9,00 (1)", "0,00 (1)", "0,00 (1)", "0,00 (1)", "0,00 (1)",
                                       "18,50 (1)"}));
    QCOMPARE(satir(g, 3), (QStringList{"Ortalama Net", "9,75", "5,50", "0,00", "0,00", "0,00", "0,00", "16,25"}));
    QCOMPARE(g.cellText(0, 7), QStringLiteral("Din K."));
    k.dogrula();
}

void TstFrmMukayeseliListeler::otherCourseReorders()
{
    ListTestRoot k;
    sinif(k);
    frm_mukayeseli_listeler w;
    w.show();
    tikla(&w, "OPT_Ders(11)");
    QCOMPARE(w.SeciliDers, QStringLiteral("MATEMATİK"));
    QCOMPARE(sutunMetinleri(w.sprSekizDers(), 1), (QStringList{"8A", "8B", "Ortalama Net"}));
    QCOMPARE(w.sprSekizDers().cellText(1, 3), QStringLiteral("9,00 (1)"));
    k.dogrula();
}

void TstFrmMukayeseliListeler::nineCourseColumnsByCode()
{
    ListTestRoot k;
    sinif(k, false);
    frm_mukayeseli_listeler w;
    GridTable& g = w.sprSekizDers();
    QCOMPARE(g.maxCols(), 11);
    QVERIFY(kontrol<QWidget>(&w, "frmButonDortDers")->isHidden());
    // Geometri in its own column; Matematik from the single column.
    QCOMPARE(g.cellText(2, 1), QStringLiteral("8A"));
    QCOMPARE(g.cellText(2, 3), QStringLiteral("9,00 (1)"));
    QCOMPARE(g.cellText(2, 4), QStringLiteral("2,00 (1)"));
    QCOMPARE(g.cellText(2, 11), QStringLiteral("18,50 (1)"));
    k.dogrula();
}

void TstFrmMukayeseliListeler::printsTheClassGrid()
{
    ListTestRoot k;
    sinif(k);
    frm_mukayeseli_listeler w;
    w.show();
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    QStringList metinler;
    QString ad;
    onizlemeyiOku(w, [&](report::Report& r) {
        ad = r.objectName();
        metinler = sayfaMetinleri(r.pages().at(0));
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG_MUKAYESE"); !png.isEmpty())
            report::renderPageImage(r.pages().at(0), 110).save(png);
    });
    tikla(&w, "CmdPrint");
    QCOMPARE(ad, QStringLiteral("AR_Mukayeseli_Liste4"));
    for (const char* m : {"Ortalama Ders Netlerine Göre Sınıf Başarı Listesi", "TÜRKÇE", "SINIF", "Din K.",
                          "Toplam Net", "12,00 (1)", "Ortalama Net", "16,25"})
        QVERIFY2(metinler.contains(QString::fromUtf8(m)), m);
    QVERIFY(metinler.indexOf(QStringLiteral("8B")) < metinler.indexOf(QStringLiteral("Ortalama Net")));
    k.dogrula();
}

void TstFrmMukayeseliListeler::closingRowMeansTheClassRows_data()
{
    QTest::addColumn<QStringList>("siniflar");  // of three students with 10, 6 and 2 right in Türkçe
    QTest::addColumn<QStringList>("satirlar");
    QTest::addColumn<QString>("ortalama");
    // A trailing blank and letter case make no other class, on the grid and in the closing row.
    QTest::newRow("blank") << QStringList{"8A", "8A ", "8B"} << QStringList{"8A", "8B", "Ortalama Net"} << "5,00";
    QTest::newRow("case") << QStringList{"8A", "8a", "8B"} << QStringList{"8A", "8B", "Ortalama Net"} << "5,00";
    QTest::newRow("case first") << QStringList{"8a", "8A", "8B"} << QStringList{"8A", "8B", "Ortalama Net"} << "5,00";
}

void TstFrmMukayeseliListeler::closingRowMeansTheClassRows()
{
    QFETCH(QStringList, siniflar);
    QFETCH(QStringList, satirlar);
    QFETCH(QString, ortalama);
    ListTestRoot k;
    dersler(k, true);
    const int dogru[] = {10, 6, 2};
    for (int i = 0; i < 3; ++i)
        k.ogrenci(i + 1, QStringLiteral("Ö%1").arg(i), siniflar.at(i), {{"Toplampuan", 300}, {"tur_d", dogru[i]}});
    frm_mukayeseli_listeler w;
    GridTable& g = w.sprSekizDers();
    QCOMPARE(sutunMetinleri(g, 1), satirlar);
    QCOMPARE(g.cellText(g.maxRows(), 2), ortalama);
    k.dogrula();
}

void TstFrmMukayeseliListeler::pressesDuringACalculationWait_data()
{
    QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
    QTest::newRow("another course") << "OPT_Ders(11)";
    QTest::newRow("calculate again") << "Command1";
    QTest::newRow("print") << "CmdPrint";
    QTest::newRow("exit") << "Command3";
    QTest::newRow("Esc") << "Esc";
}

// The class rows are sorted with events let through. What the user presses meanwhile must
// neither start a second calculation over the half-ranked table, nor print it: the table comes
// out as one calculation's, and the window stays open under it.
void TstFrmMukayeseliListeler::pressesDuringACalculationWait()
{
    QFETCH(QString, basilan);
    ListTestRoot k;
    sinif(k);
    frm_mukayeseli_listeler w;
    w.show();
    const QList<QStringList> birHesap = tabloMetinleri(w.sprSekizDers());
    const auto onizlemeler = onizlemeleriKapat(w);
    {
        const CalisirkenBasan basan(&w, basilan, 1);
        tikla(&w, "Command1");
        QVERIFY(basan.pencereAcikKaldi());
    }
    QCOMPARE(tabloMetinleri(w.sprSekizDers()), birHesap);
    QCOMPARE(w.SeciliDers, QStringLiteral("TÜRKÇE"));
    QCOMPARE(*onizlemeler, QStringList());
    QVERIFY(w.isVisible());
    // Once the calculation is over, the buttons answer again.
    tikla(&w, "OPT_Ders(11)");
    QCOMPARE(w.SeciliDers, QStringLiteral("MATEMATİK"));
    QCOMPARE(sutunMetinleri(w.sprSekizDers(), 1), (QStringList{"8A", "8B", "Ortalama Net"}));
    tikla(&w, "Command3");
    QVERIFY(!w.isVisible());
    k.dogrula();
}

QTEST_MAIN(TstFrmMukayeseliListeler)
#include "tst_frm_mukayeseli_listeler.moc"
