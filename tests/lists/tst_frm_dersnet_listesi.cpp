#include "ListTestRoot.h"
#include "Onizleme.h"

#include "lists/DersNetListesi.h"
#include "lists/ar_grafik_NET.h"
#include "lists/frm_DersNet_Listesi.h"
#include "core/GrupAdlari.h"
#include "platform/chart/ChartModel.h"
#include "platform/grid/GridView.h"
#include "platform/report/Render.h"
#include "reports/OgrenciArama.h"
#include "reports/RaporGrafigi.h"
#include "support/CizilenMetinler.h"
#include "support/GorunenMetinler.h"
#include "support/GrafikOkuma.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"
#include "support/UzunDegerler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A course's box in the course list clicked until it shows `isaretli`, as the user ticks or clears it.
void dersIsaretle(frm_DersNet_Listesi& w, int r, bool isaretli)
{
    if (!w.isVisible())
        w.show();
    if ((w.sprDersler().cellText(r, 1) == QLatin1String("1")) != isaretli)
        kutucugaTikla(kontrol<GridView>(&w, "sprDersler"), r, 1);
    QCOMPARE(w.sprDersler().cellText(r, 1), isaretli ? QStringLiteral("1") : QStringLiteral("0"));
}

struct Ders {
    int kod;
    QString ad;
    int soru;
    int sira;
};

void dersler(const ListTestRoot& k, const QList<Ders>& d)
{
    k.sql("delete from SoruSayilari");
    for (const Ders& x : d)
        k.sql("insert into SoruSayilari (Sr_DersKodu, Sr_DersAdi, Sr_SoruSayisi, Sr_SiraNo) values (?, ?, ?, ?)",
              {x.kod, x.ad, x.soru, x.sira});
}

// A scored student of the five/six-course exam with the given answers; his sheet was read.
void puanli(const ListTestRoot& k, int no, const QString& sinif, QVariantMap alanlar, const QString& sube = "A")
{
    alanlar.insert({{"Toplampuan", 300}, {"Fenpuan", 280}, {"cev_Sube", sube}});
    k.ogrenci(no, QStringLiteral("Öğrenci %1").arg(no), sinif, alanlar);
}

QStringList satir(GridTable& g, int r, int son)
{
    QStringList s;
    for (int c = 1; c <= son; ++c)
        s << g.cellText(r, c);
    return s;
}

void sec(QWidget* w, const char* ad)
{
    fareyleBas(kontrol<QRadioButton>(w, ad));
}

// Presses "Y&azdır" and reads the page texts of the layout that opens.
struct Baski {
    QString ad;
    QString pdf;
    QList<QStringList> sayfalar;
    report::Page ilk;
};
Baski yazdir(frm_DersNet_Listesi& w, ListTestRoot& k, const char* png = nullptr)
{
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    Baski b;
    onizlemeyiOku(w, [&](report::Report& r) {
        b.ad = r.objectName();
        b.pdf = pdfAdi(r, k.dosyalar);
        for (const report::Page& s : r.pages())
            b.sayfalar << sayfaMetinleri(s);
        if (!r.pages().isEmpty())
            b.ilk = r.pages().at(0);
        if (png)
            if (const QString yol = qEnvironmentVariable(png); !yol.isEmpty())
                report::renderPageImage(r.pages().at(0), 110).save(yol);
    });
    tikla(&w, "liste_al");
    return b;
}

// Türkçe and Matematik, and 25 students of 8A with right answers in Türkçe only.
void yirmiBesOgrenci(const ListTestRoot& k)
{
    dersler(k, {{1, "Türkçe", 20, 1}, {2, "Matematik", 20, 2}});
    for (int i = 1; i <= 25; ++i)
        k.ogrenci(100 + i, QStringLiteral("Ö%1").arg(i), "8A", {{"tur_d", 1 + i % 9}});
}

// As the course save stores them: the used courses numbered in course-code order.
const QList<Ders> UcDers{{1, "Türkçe", 20, 1}, {2, "Matematik", 15, 2}, {3, "Geometri", 0, 0}, {4, "Fen", 20, 3}};

} // namespace

class TstFrmDersNetListesi : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted ")));
        ctx().SinavSekli = 0;
    }
    void opensWithTheCoursesTicked();
    void thresholdOnRightAnswers_data();
    void thresholdOnRightAnswers();
    void typedThresholdKeepsDigitsOnly();
    void noCourseNoList();
    void generalListByCourseCode();
    void perClassListGroupsByClass();
    void classesEqualButForCaseAreOne();
    void linesComeAsTheDatabaseSortsThem_data();
    void linesComeAsTheDatabaseSortsThem();
    void classNetListClosesEachCourse();
    void classNetListKeepsCoursesEqualButForCaseApart();
    void classNetChart();
    void classNetChartCutsBarsBeyondTheAxis_data();
    void classNetChartCutsBarsBeyondTheAxis();
    void classNetChartAtTheMostClassesAndCourses();
    void classNetChartNamesEachClassItsOwnBars();
    void nineCourseMatematikAlone();
    void intersection_data();
    void intersection();
    void intersectionPagesAndRollCall();
    void searchPopupFillsTheEndNumber();
    void intersectionPageCountPastThirtyTwoBits();
    void aTypedClassTakesWhatItsNameTakes_data();
    void aTypedClassTakesWhatItsNameTakes();
};

void TstFrmDersNetListesi::opensWithTheCoursesTicked()
{
    ListTestRoot k;
    dersler(k, UcDers);
    puanli(k, 1, "8.A", {});
    puanli(k, 2, "8B", {});
    frm_DersNet_Listesi w;
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("3"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavTarih")->text(), QStringLiteral("12.12.2026"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
    GridTable& g = w.sprDersler();
    // Geometri has no questions; the rest in course-code order, all ticked.
    QCOMPARE(g.maxRows(), 3);
    QCOMPARE(satir(g, 1, 4), (QStringList{"1", "Türkçe", "20", "1"}));
    QCOMPARE(sutunMetinleri(g, 2), (QStringList{"Türkçe", "Matematik", "Fen"}));
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "1", "1"}));
    QCOMPARE(kontrol<QComboBox>(&w, "cmb_sinifbas")->currentText(), QString());
    QCOMPARE(kontrol<QComboBox>(&w, "cmb_sinifbit")->findText("8.A"), 1);
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinir")->text(), QStringLiteral("50"));
    QVERIFY(kontrol<QRadioButton>(&w, "optKucukDeger")->isChecked());
    QVERIFY(kontrol<QRadioButton>(&w, "Option3")->isChecked());
    QCOMPARE(w.sprDersKesisim().maxCols(), 7);
    QCOMPARE(w.sprDersKesisim().cellText(0, 6), QStringLiteral("Matematik"));
    // A click on a course row flips its tick.
    w.show();
    auto* gorunum = kontrol<GridView>(&w, "sprDersler");
    const QRect hucre = gorunum->visualRect(gorunum->model()->index(1, 1));
    QTest::mouseClick(gorunum->viewport(), Qt::LeftButton, {}, hucre.center());
    QCOMPARE(g.cellText(2, 1), QStringLiteral("0"));
    // The course and its question count, which set the thresholds, take no typing.
    for (int c : {2, 3}) {
        hucreyeTikla(gorunum, 1, c);
        klavyeyleYaz(&w, QStringLiteral("1.000"));
        tusaBas(&w, Qt::Key_Return);
    }
    QCOMPARE(satir(g, 1, 4), (QStringList{"1", "Türkçe", "20", "1"}));
    QVERIFY(!ctx().SinavDbAcik);
    k.dogrula();
}

void TstFrmDersNetListesi::thresholdOnRightAnswers_data()
{
    QTest::addColumn<QString>("sinir");
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<int>("sekil");
    QTest::addColumn<QStringList>("numaralar");
    // Matematik has 15 questions: 50 % is 7.5 right answers.
    QTest::newRow("below 7.5") << "50" << "optKucukDeger" << 0 << QStringList{"2"};
    QTest::newRow("7.5 and above") << "50" << "optBuyukDeger" << 0 << QStringList{"4", "1"};
    QTest::newRow("no threshold") << "" << "optBuyukDeger" << 0 << QStringList{"4", "1", "2"};
    QTest::newRow("no one") << "0" << "optKucukDeger" << 0 << QStringList{};
    // An exam form without scores lists the student without a score too.
    QTest::newRow("form without scores") << "" << "optKucukDeger" << 2 << QStringList{"4", "1", "2", "3"};
}

void TstFrmDersNetListesi::thresholdOnRightAnswers()
{
    QFETCH(QString, sinir);
    QFETCH(QString, secenek);
    QFETCH(int, sekil);
    QFETCH(QStringList, numaralar);
    ListTestRoot k;
    ctx().SinavSekli = quint8(sekil);
    dersler(k, UcDers);
    puanli(k, 1, "8A", {{"mat_d", 8}, {"mat_y", 4}});
    puanli(k, 2, "8A", {{"mat_d", 7}, {"mat_y", 0}});
    puanli(k, 4, "8A", {{"mat_d", 12}, {"mat_y", 12}});
    // No score: never listed, whatever its answers.
    k.ogrenci(3, "Puansız", "8A", {{"mat_d", 1}, {"Toplampuan", 300}, {"Fenpuan", 0}, {"cev_Sube", "A"}});
    frm_DersNet_Listesi w;
    for (int r : {1, 3})   // Matematik alone
        dersIsaretle(w, r, false);
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), sinir);
    sec(&w, qPrintable(secenek));
    if (numaralar.isEmpty()) {
        k.kutular.expect({.textContains = QStringLiteral("Listelenecek öğrenci bulunamadı.")});
        tikla(&w, "liste_al");  // nothing to print: said, and no list
    } else {
        yazdir(w, k);
    }
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 1), numaralar);
    if (numaralar.contains("4")) {
        // 12 right, 12 wrong, divisor 4: net 9.
        const int r = numaralar.indexOf("4") + 1;
        QCOMPARE(satir(w.sprOgrenci(), r, 9),
                 (QStringList{"4", "Öğrenci 4", "8A", "15", "12", "12", "9,00", "Matematik", "97"}));
    }
    k.dogrula();
}

void TstFrmDersNetListesi::typedThresholdKeepsDigitsOnly()
{
    ListTestRoot k;
    dersler(k, UcDers);
    frm_DersNet_Listesi w;
    auto* kutu = kontrol<QLineEdit>(&w, "txtSinir");
    odakla(&w, kutu);
    kutu->selectAll();
    klavyeyleYaz(&w, "4a5,5.x");
    QCOMPARE(kutu->text(), QStringLiteral("45,5."));
    k.dogrula();
}

void TstFrmDersNetListesi::noCourseNoList()
{
    ListTestRoot k;
    dersler(k, UcDers);
    puanli(k, 1, "8A", {{"mat_d", 2}});
    frm_DersNet_Listesi w;
    for (int r = 1; r <= w.sprDersler().maxRows(); ++r)
        dersIsaretle(w, r, false);
    tikla(&w, QStringLiteral("chkKesisim"));
    QVERIFY(kontrol<QCheckBox>(&w, "chkKesisim")->isChecked());
    k.kutular.expect({.textContains = QStringLiteral("Ders seçimi yapmadan liste alamazsınız."),
                      .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
    tikla(&w, "liste_al");
    QCOMPARE(w.rapor(), nullptr);
    k.dogrula();
}

void TstFrmDersNetListesi::generalListByCourseCode()
{
    ListTestRoot k;
    dersler(k, UcDers);
    puanli(k, 1, "8.A", {{"tur_d", 5}, {"mat_d", 3}, {"fen_d", 2}});
    puanli(k, 2, "8B", {{"tur_d", 9}, {"tur_y", 2}, {"mat_d", 6}, {"fen_d", 9}});
    frm_DersNet_Listesi w;
    w.show();
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtbaslik"), QStringLiteral("Veli Toplantısı"));
    const Baski b = yazdir(w, k, "SINAV_RAPOR_PNG_DERSNET");
    QCOMPARE(b.ad, QStringLiteral("ar_dersnetleri"));
    QCOMPARE(b.pdf, QStringLiteral("GenelSiraliListe"));
    // Courses by code, students by net.
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 8), (QStringList{"Türkçe", "Türkçe", "Matematik", "Matematik", "Fen", "Fen"}));
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 1), (QStringList{"2", "1", "2", "1", "2", "1"}));
    QCOMPARE(satir(w.sprOgrenci(), 1, 9), (QStringList{"2", "Öğrenci 2", "8B", "20", "9", "2", "8,50", "Türkçe", "98"}));
    QCOMPARE(w.sprOgrenci().cellText(2, 3), QStringLiteral("8.A"));
    const QStringList& s = b.sayfalar.at(0);
    for (const char* m : {"Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı", "Veli Toplantısı",
                          "Ders Adı :", "Tarih : ", "12.12.2026", "Numara", "Ad Soyad", "Soru Sayısı", "Dogru", "Yanlış", "Net",
                          "8,50"})
        QVERIFY2(s.contains(QString::fromUtf8(m)), m);
    QVERIFY(s.indexOf("Türkçe") < s.indexOf("Matematik"));
    QVERIFY(s.indexOf("Matematik") < s.indexOf("Fen"));
    k.dogrula();
}

void TstFrmDersNetListesi::perClassListGroupsByClass()
{
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 20, 1}});
    puanli(k, 1, "8B", {{"tur_d", 5}});
    puanli(k, 2, "8A", {{"tur_d", 3}});
    puanli(k, 3, "8A", {{"tur_d", 4}});
    frm_DersNet_Listesi w;
    w.show();
    sec(&w, "Option4");
    const Baski b = yazdir(w, k);
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 1), (QStringList{"3", "2", "1"}));
    const QStringList& s = b.sayfalar.at(0);
    QVERIFY(s.contains("Türkçe (Sınıf: 8A )"));
    QVERIFY(s.indexOf("Türkçe (Sınıf: 8A )") < s.indexOf("Türkçe (Sınıf: 8B )"));
    k.dogrula();
}

// Classes stored in other letter cases (8A 8a, 8I 8ı, 8İ 8i), their students' nets interleaved:
// each class is one group of the per-class list and one line of the class net list, named by its
// capitals.
void TstFrmDersNetListesi::classesEqualButForCaseAreOne()
{
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 20, 1}});
    const QStringList siniflar{"8a", "8A", "8ı", "8I", "8i", "8İ"};
    int no = 0;
    for (int d : {9, 8, 7, 6, 5, 4})
        for (const QString& sinif : siniflar)
            puanli(k, ++no, sinif, {{"tur_d", d - int(siniflar.indexOf(sinif)) % 2}});
    frm_DersNet_Listesi w;
    w.show();
    sec(&w, "Option4");
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    // The groups' own captions (5805 twips wide), not the page header's copy of the current one.
    QStringList basliklar;
    onizlemeyiOku(w, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::TextItem* t : p.texts())
                if (t->text.startsWith(QStringLiteral("Türkçe (Sınıf: ")) && qAbs(t->rect.width() - 5805) < 0.5)
                    basliklar << t->text;
    });
    tikla(&w, "liste_al");
    QCOMPARE(basliklar, (QStringList{"Türkçe (Sınıf: 8A )", "Türkçe (Sınıf: 8I )", "Türkçe (Sınıf: 8İ )"}));
    QStringList satirSiniflari;
    for (const QString& sinif : {"8A", "8I", "8İ"})
        for (int i = 0; i < 12; ++i)
            satirSiniflari << sinif;
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 3), satirSiniflari);

    sec(&w, "Option2");
    yazdir(w, k);
    // 6,00 each (6,50 of the small letters' students, 5,50 of the capitals'), as the classes came.
    QCOMPARE(sutunMetinleri(w.vaSpread1(), 1), (QStringList{"8A", "8I", "8İ", "Ortalama Net"}));
    QCOMPARE(sutunMetinleri(w.vaSpread1(), 2), (QStringList{"6,00", "6,00", "6,00", "6,00"}));
    QCOMPARE(sutunMetinleri(w.vaSpread1(), 3), (QStringList{"12", "12", "12", "36"}));
    k.dogrula();
}

// A course's lines by branch, class, right answers down and wrong answers up, equal lines as
// stored, over spellings of one class and branch, Null and fractional counts: the order the
// database's own sort gives the same rows (the class net list leaves the lines as they came).
void TstFrmDersNetListesi::linesComeAsTheDatabaseSortsThem_data()
{
    QTest::addColumn<QStringList>("subeler");
    QTest::addColumn<QStringList>("siniflar");
    QTest::addColumn<QVariantList>("dogrular");
    QTest::addColumn<QVariantList>("yanlislar");
    const QVariantList sayilar{5, 3, 5, 9, 0, 3};
    QTest::newRow("letter cases and blanks")
        << QStringList{"A"} << QStringList{"8a", "8A ", "\t8A", "8ı", "8I", "8İ", "8i", "8B", "", "8Ç", "8c"} << sayilar
        << QVariantList{1, 0, 2};
    QTest::newRow("branches") << QStringList{"B", "a", "A ", " b", "", "Ç"} << QStringList{"8A", "8a", "8B"} << sayilar
                              << QVariantList{0, 1};
    QTest::newRow("null and fractional counts") << QStringList{"A", "B"} << QStringList{"8A", "8B"}
                                                << QVariantList{QVariant(), 7.5, 7, 12, QVariant(), 7.25, 0}
                                                << QVariantList{QVariant(), 2, 1.5, 0};
}

void TstFrmDersNetListesi::linesComeAsTheDatabaseSortsThem()
{
    QFETCH(QStringList, subeler);
    QFETCH(QStringList, siniflar);
    QFETCH(QVariantList, dogrular);
    QFETCH(QVariantList, yanlislar);
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 20, 1}});
    // Numbers falling as the rows are stored, so that equal lines in number order would show.
    for (int i = 0; i < 90; ++i)
        puanli(k, 500 - i, siniflar.at((i * 7) % siniflar.size()),
               {{"tur_d", dogrular.at((i * 5) % dogrular.size())}, {"tur_y", yanlislar.at((i * 3) % yanlislar.size())}},
               subeler.at((i * 11) % subeler.size()));
    frm_DersNet_Listesi w;
    w.show();
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), QString());
    sec(&w, "Option2");
    yazdir(w, k);
    const QString sirali = k.deger(QStringLiteral("select group_concat(cev_ogrno, ',') from (select cev_ogrno from cevrim "
                                                  "order by %1, tur_d desc, tur_Y, rowid)")
                                       .arg(SinifSutunlari(QStringLiteral("cev_Sube"), QStringLiteral("cev_ogrsnf"))))
                               .toString();
    QCOMPARE(sutunMetinleri(w.sprOgrenci(), 1).join(QLatin1Char(',')), sirali);
    k.dogrula();
}

// 8.A: 30 students of net 10 in Türkçe; 8B: 2 students of net 20, one of them in branch B
// under another class name too. The plain mean of the class averages closes the course.
void TstFrmDersNetListesi::classNetListClosesEachCourse()
{
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 40, 1}, {9, "Yabancı Dil", 20, 2}});
    for (int i = 0; i < 30; ++i)
        puanli(k, 100 + i, "8.A", {{"tur_d", 10}, {"dil_d", 5}});
    puanli(k, 1, "8B", {{"tur_d", 20}, {"dil_d", 8}});
    puanli(k, 2, "8B", {{"tur_d", 20}, {"dil_d", 8}});
    frm_DersNet_Listesi w;
    w.show();
    kontrol<QLineEdit>(&w, "txtSinir")->clear();
    sec(&w, "Option2");
    const Baski b = yazdir(w, k, "SINAV_RAPOR_PNG_SINIFNET");
    QCOMPARE(b.ad, QStringLiteral("ar_topluSINIFNETanalizi"));
    QCOMPARE(b.pdf, QStringLiteral("KonuAnalizi"));
    GridTable& v = w.vaSpread1();
    QCOMPARE(v.maxRows(), 6);
    // Course names from Z to A, the classes by average down.
    QCOMPARE(satir(v, 1, 4), (QStringList{"8B", "8,00", "2", "Yabancı Dil"}));
    QCOMPARE(satir(v, 2, 4), (QStringList{"8A", "5,00", "30", "Yabancı Dil"}));
    QCOMPARE(satir(v, 3, 4), (QStringList{"Ortalama Net", "6,50", "32", "Yabancı Dil"}));
    QCOMPARE(satir(v, 4, 4), (QStringList{"8B", "20,00", "2", "Türkçe"}));
    QCOMPARE(satir(v, 6, 4), (QStringList{"Ortalama Net", "15,00", "32", "Türkçe"}));
    const QStringList& s = b.sayfalar.at(0);
    for (const char* m : {"Sınıfların Dersler Bazında % Başarıları", "% Başarı", "Öğrenci Sayısı", "15,00", "Ortalama Net",
                          "Sınav Tarihi : 12.12.2026"})
        QVERIFY2(s.contains(QString::fromUtf8(m)), m);
    k.dogrula();
}

// Two courses named alike but for letter case, their class averages interleaved: each course
// lists its own classes and closes with its own average line.
void TstFrmDersNetListesi::classNetListKeepsCoursesEqualButForCaseApart()
{
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 40, 1}, {9, "TÜRKÇE", 40, 2}});
    puanli(k, 1, "8A", {{"tur_d", 10}, {"dil_d", 12}});
    puanli(k, 2, "8B", {{"tur_d", 15}, {"dil_d", 5}});
    frm_DersNet_Listesi w;
    w.show();
    sec(&w, "Option2");
    yazdir(w, k);
    GridTable& v = w.vaSpread1();
    QCOMPARE(v.maxRows(), 6);
    QCOMPARE(satir(v, 1, 4), (QStringList{"8B", "15,00", "1", "Türkçe"}));
    QCOMPARE(satir(v, 2, 4), (QStringList{"8A", "10,00", "1", "Türkçe"}));
    QCOMPARE(satir(v, 3, 4), (QStringList{"Ortalama Net", "12,50", "2", "Türkçe"}));
    QCOMPARE(satir(v, 4, 4), (QStringList{"8A", "12,00", "1", "TÜRKÇE"}));
    QCOMPARE(satir(v, 5, 4), (QStringList{"8B", "5,00", "1", "TÜRKÇE"}));
    QCOMPARE(satir(v, 6, 4), (QStringList{"Ortalama Net", "8,50", "2", "TÜRKÇE"}));
    k.dogrula();
}

void TstFrmDersNetListesi::classNetChart()
{
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 40, 1}, {9, "Yabancı Dil", 20, 2}});
    puanli(k, 1, "8A", {{"tur_d", 12}, {"dil_d", 5}});
    puanli(k, 2, "8B", {{"tur_d", 20}, {"dil_d", 2}});
    puanli(k, 3, "8C", {{"tur_d", 4}, {"dil_d", 1}});
    frm_DersNet_Listesi w;
    w.show();
    kontrol<QLineEdit>(&w, "txtSinir")->clear();
    sec(&w, "Option1");
    const Baski b = yazdir(w, k, "SINAV_RAPOR_PNG_NETGRAFIGI");
    QCOMPARE(b.ad, QStringLiteral("ar_grafik_NET"));
    QCOMPARE(b.pdf, QStringLiteral("BasariGrafigi"));
    const chart::ChartModel& m = static_cast<ar_grafik_NET*>(w.rapor())->kart().model();
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.rowLabel(2), QStringLiteral("Yabancı Dil"));
    QCOMPARE(m.columnLabel(2), QStringLiteral("8B"));
    QCOMPARE(m.value(1, 2), 20.0);
    QCOMPARE(m.value(2, 1), 5.0);
    QCOMPARE(m.valueAxis.minimum, -10.0);
    QCOMPARE(m.valueAxis.maximum, 50.0);
    QVERIFY(b.sayfalar.at(0).contains("Sınıfların Ders Net Ortalamalarına Göre Başarı Grafiği"));
    k.dogrula();
}

void TstFrmDersNetListesi::classNetChartCutsBarsBeyondTheAxis_data()
{
    QTest::addColumn<int>("besDers");
    QTest::newRow("five/six-course family") << 1;
    QTest::newRow("nine-course family") << 0;
}

// Class averages of -15 and 60 on the axis from -10 to 50: their bars end at the plot's edges,
// each crossed by a cut mark inside it; nothing lies outside the plot or off the paper.
void TstFrmDersNetListesi::classNetChartCutsBarsBeyondTheAxis()
{
    QFETCH(int, besDers);
    ListTestRoot k;
    ctx().BesDers = quint8(besDers);
    k.sql("update SabitBilgiler set Sb_BesDers = ?", {besDers});
    dersler(k, {{1, "Türkçe", 60, 1}});
    puanli(k, 1, "8A", {{"tur_y", 60}});
    puanli(k, 2, "8B", {{"tur_d", 60}});
    puanli(k, 3, "8C", {{"tur_d", 20}});
    frm_DersNet_Listesi w;
    w.show();
    kontrol<QLineEdit>(&w, "txtSinir")->clear();
    sec(&w, "Option1");
    const Baski b = yazdir(w, k, "SINAV_RAPOR_PNG_NETGRAFIGI_KESIK");
    QCOMPARE(b.ad, QStringLiteral("ar_grafik_NET"));
    const chart::ChartModel& m = static_cast<ar_grafik_NET*>(w.rapor())->kart().model();
    QCOMPARE(m.value(1, 1), -15.0);
    QCOMPARE(m.value(1, 2), 60.0);
    QCOMPARE(m.value(1, 3), 20.0);

    // The plot is the span of the value axis' grey lines; the bars are the coloured boxes over it
    // (the legend's boxes stand right of it).
    const QRectF kagit(QPointF(), b.ilk.size);
    QRectF cizim;
    QList<QRectF> cubuklar;
    QList<QLineF> kesikler;
    for (const report::PageItem& o : b.ilk.items) {
        if (const auto* t = std::get_if<report::TextItem>(&o))
            QVERIFY2(kagit.contains(t->rect), qPrintable(t->text));
        if (const auto* c = std::get_if<report::LineItem>(&o)) {
            QVERIFY(kagit.contains(c->line.p1()) && kagit.contains(c->line.p2()));
            if (c->color == QColor(0xc0, 0xc0, 0xc0))
                cizim = cizim.united(QRectF(c->line.p1(), c->line.p2()).normalized());
            if (c->color == QColor(Qt::white))
                kesikler << c->line;
        }
        if (const auto* s = std::get_if<report::ShapeItem>(&o)) {
            QVERIFY(kagit.contains(s->rect));
            if (s->fillColor.isValid() && s->fillColor != QColor(Qt::white))
                cubuklar << s->rect;
        }
    }
    QVERIFY(cizim.width() > 0 && cizim.height() > 0);
    QList<QRectF> kesilen;
    for (const QRectF& c : std::as_const(cubuklar)) {
        if (c.center().x() > cizim.right())
            continue;
        QVERIFY2(c.top() >= cizim.top() - 0.5 && c.bottom() <= cizim.bottom() + 0.5,
                 qPrintable(QStringLiteral("bar from %1 to %2 outside the plot from %3 to %4")
                                .arg(c.top()).arg(c.bottom()).arg(cizim.top()).arg(cizim.bottom())));
        if (qAbs(c.top() - cizim.top()) < 0.5 || qAbs(c.bottom() - cizim.bottom()) < 0.5)
            kesilen << c;
    }
    // The two bars beyond the axis are cut, each by a mark inside it, the one in range is not.
    QCOMPARE(kesilen.size(), 2);
    QCOMPARE(kesikler.size(), 2);
    for (const QRectF& c : std::as_const(kesilen))
        QVERIFY(std::any_of(kesikler.cbegin(), kesikler.cend(), [&](const QLineF& l) {
            return c.contains(l.p1()) && c.contains(l.p2()) && l.length() > c.width() / 3;
        }));
    k.dogrula();
}

// The nine courses of 40 classes, under their longest names: every class has its entry in the
// legend and every course its name under its bars, each whole or shortened with "…", within
// the chart's area on the paper, none over another.
void TstFrmDersNetListesi::classNetChartAtTheMostClassesAndCourses()
{
    ListTestRoot k;
    const QStringList dersAdlari{"TÜRKÇE", "MATEMATİK", "FEN VE TEKNOLOJİ", "T.C. İNKILAP TARİHİ VE ATATÜRKÇÜLÜK",
                                 "DİN KÜLTÜRÜ VE AHLAK BİLGİSİ", "YABANCI DİL", "SOSYAL BİLGİLER", "GEOMETRİ", "BİLİŞİM"};
    GridTable dersler, siniflar;
    dersler.setMaxCols(2);
    dersler.setMaxRows(int(dersAdlari.size()));
    siniflar.setMaxCols(dersnet::VaSutunSayisi);
    siniflar.setMaxRows(int(dersAdlari.size()) * 40);
    int r = 0;
    for (int d = 1; d <= dersAdlari.size(); ++d) {
        dersler.setCellText(d, 1, QStringLiteral("1"));
        dersler.setCellText(d, 2, dersAdlari[d - 1]);
        for (int s = 1; s <= 40; ++s) {
            siniflar.setCellText(++r, dersnet::VaDers, dersAdlari[d - 1]);
            siniflar.setCellText(r, dersnet::VaSinif, uzun::Sinif + QString::number(s));
            siniflar.setCellText(r, dersnet::VaOrtalama, QStringLiteral("25,00"));
        }
    }
    ar_grafik_NET rapor(dersler, siniflar, QStringLiteral("Başlık"));
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    rapor.run();
    QCOMPARE(rapor.pages().count(), 1);
    const report::Page& sayfa = rapor.pages().at(0);
    const QRectF alan(rapor.pageSetup.leftMargin, 0, 15960 + 0.5, sayfa.size.height());
    const auto adi = [](QString metin, const QString& tam) {
        metin.replace(QLatin1Char('\n'), QLatin1Char(' ')); // a course's name set in lines under its bars
        return metin == tam || (metin.endsWith(QChar(0x2026)) && tam.startsWith(metin.chopped(1)));
    };
    QStringList hatalar;
    int lejant = 0, dersler9 = 0;
    const std::vector<const report::TextItem*> metinler = sayfa.texts();
    for (const report::TextItem* t : metinler) {
        if (t->text.isEmpty())
            continue;
        bool sinif = false;
        for (int s = 1; s <= 40; ++s)
            sinif = sinif || adi(t->text, uzun::Sinif + QString::number(s));
        const bool ders = std::any_of(dersAdlari.begin(), dersAdlari.end(), [&](const QString& d) { return adi(t->text, d); });
        lejant += sinif;
        dersler9 += ders;
        if (!QRectF(QPointF(), sayfa.size).contains(t->rect) || ((sinif || ders) && !alan.contains(t->rect)))
            hatalar << QStringLiteral("\"%1\" off the chart's area").arg(t->text);
        if (sinif)
            for (const report::TextItem* u : metinler) {
                const QRectF ortak = t->rect.intersected(u->rect);
                if (u != t && !u->text.isEmpty() && ortak.width() >= 1 && ortak.height() >= 1)
                    hatalar << QStringLiteral("\"%1\" over \"%2\"").arg(t->text, u->text);
            }
    }
    hatalar << tasanMetinler(sayfa);
    QCOMPARE(lejant, 40);
    QCOMPARE(dersler9, 9);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 10).join('\n')));
    k.dogrula();
}

// Below the limit Türkçe lists 8B and 8C, Matematik 8A and 8B: each class is one series, named
// and coloured in the legend as its bars are, and a class with no row in a course has no bar
// there; the printed legend and bars read back the same.
void TstFrmDersNetListesi::classNetChartNamesEachClassItsOwnBars()
{
    ListTestRoot k;
    GridTable dersler, siniflar;
    dersler.setMaxCols(2);
    dersler.setMaxRows(2);
    siniflar.setMaxCols(dersnet::VaSutunSayisi);
    siniflar.setMaxRows(4);
    const std::tuple<const char*, const char*, const char*> satirlar[] = {
        {"Türkçe", "8B", "4,00"}, {"Türkçe", "8C", "2,00"}, {"Matematik", "8A", "2,00"}, {"Matematik", "8B", "4,00"}};
    for (int d = 1; d <= 2; ++d) {
        dersler.setCellText(d, 1, QStringLiteral("1"));
        dersler.setCellText(d, 2, QString::fromUtf8(std::get<0>(satirlar[2 * d - 2])));
    }
    for (int r = 1; r <= 4; ++r) {
        siniflar.setCellText(r, dersnet::VaDers, QString::fromUtf8(std::get<0>(satirlar[r - 1])));
        siniflar.setCellText(r, dersnet::VaSinif, QString::fromUtf8(std::get<1>(satirlar[r - 1])));
        siniflar.setCellText(r, dersnet::VaOrtalama, QString::fromUtf8(std::get<2>(satirlar[r - 1])));
    }
    ar_grafik_NET rapor(dersler, siniflar, QStringLiteral("Başlık"));
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    rapor.run();
    const chart::ChartModel& m = rapor.kart().model();
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.columnLabel(1), QStringLiteral("8B"));
    QCOMPARE(m.columnLabel(2), QStringLiteral("8C"));
    QCOMPARE(m.columnLabel(3), QStringLiteral("8A"));
    QCOMPARE(m.value(1, 1), 4.0);
    QCOMPARE(m.value(1, 2), 2.0);
    QVERIFY(!m.hasValue(1, 3));
    QCOMPARE(m.value(2, 3), 2.0);
    QCOMPARE(m.value(2, 1), 4.0);
    QVERIFY(!m.hasValue(2, 2));

    const report::Page& sayfa = rapor.pages().at(0);
    std::vector<MetinKaydedici::Kutu> kutular;
    for (const report::PageItem& o : sayfa.items)
        if (const auto* s = std::get_if<report::ShapeItem>(&o); s && s->fillColor.isValid() && s->rect.isValid())
            kutular.push_back({s->rect, s->fillColor});
    const QStringList hatalar = grafikokuma::denetle(m, kutular, okunanSatirlar(sayfa), rapor.kart().yatay());
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join('\n')));
    k.dogrula();
}

// A nine-course Matematik line counts Matematik alone, not the Geometri answers as well.
void TstFrmDersNetListesi::nineCourseMatematikAlone()
{
    ListTestRoot k;
    ctx().BesDers = 0;
    dersler(k, {{2, "MATEMATİK", 20, 1}, {3, "GEOMETRİ", 10, 2}});
    puanli(k, 1, "8A", {{"mtm_d", 6}, {"mtm_y", 4}, {"geo_d", 5}, {"mat_d", 11}, {"mat_y", 4}});
    frm_DersNet_Listesi w;
    w.show();
    dersIsaretle(w, 2, false);
    yazdir(w, k);
    QCOMPARE(satir(w.sprOgrenci(), 1, 7), (QStringList{"1", "Öğrenci 1", "8A", "20", "6", "4", "5,00"}));
    // The intersection list reads the same columns.
    dersIsaretle(w, 2, true);
    tikla(&w, QStringLiteral("chkKesisim"));
    QVERIFY(kontrol<QCheckBox>(&w, "chkKesisim")->isChecked());
    kontrol<QLineEdit>(&w, "txtSinir")->clear();
    sec(&w, "optBuyukDeger");
    yazdir(w, k);
    QCOMPARE(satir(w.sprOgrenci(), 1, 9), (QStringList{"1", "Öğrenci 1", "8A", "20", "6", "4", "5", "MATEMATİK", "2"}));
    QCOMPARE(satir(w.sprOgrenci(), 2, 9), (QStringList{"1", "Öğrenci 1", "8A", "10", "5", "0", "5", "GEOMETRİ", "3"}));
    k.dogrula();
}

void TstFrmDersNetListesi::intersection_data()
{
    QTest::addColumn<QString>("sinir");
    QTest::addColumn<QString>("secenek");
    QTest::addColumn<QStringList>("satirlar"); // number:course:net
    // Türkçe and Matematik ticked, Fen not; 20 questions each.
    QTest::newRow("below half") << "50" << "optKucukDeger" << QStringList{"1:Türkçe:7", "4:Türkçe:5", "1:Matematik:9", "4:Matematik:5"};
    QTest::newRow("empty limit, at least one right") << "" << "optBuyukDeger" << QStringList{"6:Türkçe:20", "4:Türkçe:5", "4:Matematik:5", "6:Matematik:3"};
    QTest::newRow("no side chosen") << "50" << "" << QStringList{};
}

void TstFrmDersNetListesi::intersection()
{
    QFETCH(QString, sinir);
    QFETCH(QString, secenek);
    QFETCH(QStringList, satirlar);
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 20, 1}, {2, "Matematik", 20, 2}, {4, "Fen", 20, 3}});
    // 1 qualifies: Fen reached. 2: Fen below half. 3: no right answer in Türkçe. 4: none in Fen.
    k.ogrenci(1, "A", "8A", {{"tur_d", 8}, {"tur_y", 4}, {"mat_d", 9}, {"fen_d", 12}});
    k.ogrenci(2, "B", "8A", {{"tur_d", 8}, {"mat_d", 9}, {"fen_d", 5}});
    k.ogrenci(3, "C", "8A", {{"tur_d", 0}, {"mat_d", 9}, {"fen_d", 12}});
    k.ogrenci(4, "D", "8B", {{"tur_d", 5}, {"mat_d", 5}, {"fen_d", 0}});
    // All right in two courses, none in Fen; outside the number bounds and without a score.
    k.ogrenci(6, "F", "8B", {{"tur_d", 20}, {"mat_d", 3}});
    // Outside the class bounds.
    k.ogrenci(7, "G", "9A", {{"tur_d", 1}, {"mat_d", 1}});
    frm_DersNet_Listesi w;
    w.show();
    dersIsaretle(w, 3, false);
    tikla(&w, QStringLiteral("chkKesisim"));
    QVERIFY(kontrol<QCheckBox>(&w, "chkKesisim")->isChecked());
    kutuyaYaz(kontrol<QLineEdit>(&w, "txtSinir"), sinir);
    kutuyaYaz(kontrol<QLineEdit>(&w, "text_1(0)"), "1");
    kutuyaYaz(kontrol<QLineEdit>(&w, "text_1(1)"), "4");
    kutuyaYaz(kontrol<QComboBox>(&w, "cmb_sinifbit"), "8B");
    if (secenek.isEmpty()) {
        kontrol<QRadioButton>(&w, "optKucukDeger")->setAutoExclusive(false);
        kontrol<QRadioButton>(&w, "optKucukDeger")->setChecked(false);
    } else {
        fareyleBas(kontrol<QRadioButton>(&w, qPrintable(secenek)));
    }
    if (satirlar.isEmpty()) {
        // Nobody in the intersection: said, and no list.
        k.kutular.expect({.textContains = QStringLiteral("Listelenecek öğrenci bulunamadı.")});
        tikla(&w, "liste_al");
    } else {
        const Baski b = yazdir(w, k);
        QCOMPARE(b.ad, QStringLiteral("ar_dersnetlerikesisim"));
        QCOMPARE(b.pdf, QStringLiteral("GenelSiraliListe"));
    }
    QStringList bulunan;
    for (int r = 1; r <= w.sprOgrenci().maxRows(); ++r)
        bulunan << w.sprOgrenci().cellText(r, 1) + ":" + w.sprOgrenci().cellText(r, 8) + ":" + w.sprOgrenci().cellText(r, 7);
    QCOMPARE(bulunan, satirlar);
    QCOMPARE(w.sprDersKesisim().maxRows(), 5);
    if (!satirlar.isEmpty())
        QVERIFY(KesisimeGirdi(w.sprDersKesisim(), satirlar.first().section(':', 0, 0) == "6" ? 5 : 1));
    QVERIFY(!KesisimeGirdi(w.sprDersKesisim(), 2));
    k.dogrula();
}

// 25 students in Türkçe at 20 a page: 20 lines, then 5 on the next page. The roll-call form
// prints only number and name.
void TstFrmDersNetListesi::intersectionPagesAndRollCall()
{
    ListTestRoot k;
    yirmiBesOgrenci(k);
    frm_DersNet_Listesi w;
    w.show();
    dersIsaretle(w, 2, false);
    tikla(&w, QStringLiteral("chkKesisim"));
    QVERIFY(kontrol<QCheckBox>(&w, "chkKesisim")->isChecked());
    isaretiAyarla(kontrol<QCheckBox>(&w, "chkYoklama"), true);
    const Baski b = yazdir(w, k, "SINAV_RAPOR_PNG_KESISIM");
    QCOMPARE(w.sprOgrenci().maxRows(), 25);
    QCOMPARE(b.sayfalar.size(), 2);
    const auto ogrenciler = [](const QStringList& s) {
        return int(std::count_if(s.cbegin(), s.cend(), [](const QString& t) { return t.startsWith(u'Ö'); }));
    };
    QCOMPARE(ogrenciler(b.sayfalar.at(0)), 20);
    QCOMPARE(ogrenciler(b.sayfalar.at(1)), 5);
    QVERIFY(b.sayfalar.at(0).contains("Ad Soyad"));
    QVERIFY(!b.sayfalar.at(0).contains("Soru Sayısı"));
    QVERIFY(!b.sayfalar.at(0).contains("8A"));
    k.dogrula();
}

void TstFrmDersNetListesi::searchPopupFillsTheEndNumber()
{
    ListTestRoot k;
    dersler(k, UcDers);
    puanli(k, 120, "8A", {});
    puanli(k, 150, "8B", {});
    puanli(k, 90, "8B", {});
    frm_DersNet_Listesi w;
    w.show();
    kutuyaYaz(kontrol<QLineEdit>(&w, "text_1(1)"), "100");
    tikla(&w, "Command2(1)");
    QVERIFY(w.Frame6().isVisible());
    QVERIFY(!kontrol<QWidget>(&w, "Frame1")->isEnabled());
    QCOMPARE(sutunMetinleri(w.Frame6().ogrenciler(), 1), (QStringList{"120", "150"}));
    hucreyeTikla(kontrol<GridView>(&w, "ogrenciler"), 2, 1);
    tikla(&w, "tamam");
    QCOMPARE(kontrol<QLineEdit>(&w, "text_1(1)")->text(), QStringLiteral("150"));
    QCOMPARE(kontrol<QLineEdit>(&w, "text_1(0)")->text(), QString());
    QVERIFY(kontrol<QWidget>(&w, "Frame1")->isEnabled());
    k.dogrula();
}

// A lines-a-page count typed past the range of a whole number still means "no break".
void TstFrmDersNetListesi::intersectionPageCountPastThirtyTwoBits()
{
    ListTestRoot k;
    yirmiBesOgrenci(k);
    frm_DersNet_Listesi w;
    auto* kutu = kontrol<QLineEdit>(&w, "txtOgrenciSayisi");
    odakla(&w, kutu);
    kutu->selectAll();
    klavyeyleYaz(&w, "99999999999");
    dersIsaretle(w, 2, false);
    tikla(&w, QStringLiteral("chkKesisim"));
    QVERIFY(kontrol<QCheckBox>(&w, "chkKesisim")->isChecked());
    const Baski b = yazdir(w, k);
    QCOMPARE(kutu->text(), QStringLiteral("99999999999"));
    QCOMPARE(w.sprOgrenci().maxRows(), 25);
    // Only the paper breaks the 25 lines, not a count gone wrong (a break before every line).
    QCOMPARE(b.sayfalar.size(), 2);
    k.dogrula();
}

QTEST_MAIN(TstFrmDersNetListesi)
#include "tst_frm_dersnet_listesi.moc"

// Over branches A and B that share their class names, a class typed into both class boxes as a
// user types it: a class alone takes it in every branch, as the search by class does; a listed
// name in other letters takes what picking it from the list takes.
void TstFrmDersNetListesi::aTypedClassTakesWhatItsNameTakes_data()
{
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QStringList>("numaralar");
    QTest::newRow("a class alone") << "8c" << QStringList{"1", "3", "4"};
    QTest::newRow("a listed class within its branch") << "b / 8c " << QStringList{"3"};
    QTest::newRow("the listed name as listed") << "A / 8C" << QStringList{"1", "4"};
}

void TstFrmDersNetListesi::aTypedClassTakesWhatItsNameTakes()
{
    QFETCH(QString, yazilan);
    QFETCH(QStringList, numaralar);
    ListTestRoot k;
    dersler(k, {{1, "Türkçe", 20, 1}});
    puanli(k, 1, "8C", {{"tur_d", 5}}, "A");
    puanli(k, 2, "8B", {{"tur_d", 6}}, "A");
    puanli(k, 3, "8C", {{"tur_d", 7}}, "B");
    puanli(k, 4, "8c ", {{"tur_d", 8}}, "a");
    frm_DersNet_Listesi w;
    w.show();
    QCOMPARE(kontrol<QComboBox>(&w, "cmb_sinifbas")->findText("A / 8C"), 2);
    for (const char* kutu : {"cmb_sinifbas", "cmb_sinifbit"})
        kutuyaYaz(kontrol<QComboBox>(&w, kutu), yazilan);
    yazdir(w, k);
    QStringList alinan = sutunMetinleri(w.sprOgrenci(), 1);
    alinan.sort();
    QCOMPARE(alinan, numaralar);
    k.dogrula();
}
