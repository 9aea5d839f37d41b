#include "GecmisSinavKoku.h"
#include "Onizleme.h"

#include "core/GridHelpers.h"
#include "lists/ar_gecmisSinavListesi.h"
#include "lists/frm_gecmis.h"
#include "platform/chart/XYChart.h"
#include "platform/grid/GridView.h"
#include "platform/report/Render.h"
#include "platform/report/Viewer.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"
#include "support/GrafikOkuma.h"
#include "support/PencereTestleri.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

ExpectedBox acilisUyarisi()
{
    return {.textContains = QStringLiteral("Bu işlem biraz uzun sürebilir.Lütfen tamam butonuna bastıktan sonra bekleyiniz."),
            .title = QStringLiteral("Dikkat")};
}

// The students of the working year; 101 sat exams 1, 2 and 4, and exam 1 of 2025.
void ogrenciler(const GecmisSinavKoku& k)
{
    k.sonuc("2026", 4, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 1}, {"tur_y", 8}, {"toplampuan", 420.5}});
    k.sonuc("2026", 4, 102, "AYŞE KAYA", "8B", {{"tur_d", 5}, {"toplampuan", 300}});
    k.sonuc("2026", 4, 109, "SINIFSIZ", "", {{"tur_d", 2}, {"toplampuan", 250}});
    k.sonuc("2026", 1, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 10}, {"tur_y", 6}, {"toplampuan", 350.25}});
    k.sonuc("2026", 2, 101, "ALİ YILMAZ", "8.A", {{"mtm_d", 5}, {"geo_d", 3}, {"toplampuan", 380}});
    k.sonuc("2025", 1, 101, "ALİ YILMAZ", "8.A", {{"tur_d", 7}, {"toplampuan", 290}});
}

GridView* gorunum(QWidget& w, const QString& ad)
{
    return kontrol<GridView>(&w, ad);
}

// A left or right click on a cell of a grid, as the user makes it.
void hucreTikla(QWidget& w, const QString& ad, int satir, int sutun, Qt::MouseButton tus = Qt::LeftButton)
{
    GridView* v = gorunum(w, ad);
    const QRect yer = v->visualRect(v->model()->index(satir - 1, sutun - 1));
    QTest::mouseClick(v->viewport(), tus, {}, yer.center());
}

// A class ticked or cleared in the class list by a click on its box.
void sinifIsaretle(QWidget& w, int satir)
{
    kutucugaTikla(gorunum(w, QStringLiteral("sprS")), satir, 1);
}

void yaziciYok(GecmisSinavKoku& k)
{
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
}

// The texts of the line on which `ilk` stands, by their left edge.
QMap<double, QString> satirMetinleri(const report::Page& s, const QString& ilk)
{
    double y = -1;
    for (const report::TextItem* t : s.texts())
        if (t->text == ilk)
            y = t->rect.top();
    QMap<double, QString> m;
    for (const report::TextItem* t : s.texts())
        if (qAbs(t->rect.top() - y) < 0.5)
            m.insert(t->rect.left(), t->text);
    return m;
}

// The window opened over the students of the working year, shown; with `ali` class 8.A ticked and
// its student 101 fetched by a click.
struct AcikPencere {
    GecmisSinavKoku k;
    std::unique_ptr<frm_gecmis> w;

    explicit AcikPencere(bool ali = true, const std::function<void(GecmisSinavKoku&)>& once = {})
    {
        ogrenciler(k);
        if (once)
            once(k);
        k.kutular.expect(acilisUyarisi());
        w = std::make_unique<frm_gecmis>();
        w->show();
        if (ali) {
            sinifIsaretle(*w, 2);
            hucreTikla(*w, "spr1", 1, 1);
        }
    }
};

} // namespace

class TstFrmGecmis : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void opensWithTheStudentsWithoutAClass();
    void classTickRebuildsTheStudentList();
    void clickFetchesTheStudentAndDrawsTheChart();
    void blueBarsUnderTheMarkerFile();
    void listedYearsAndExamsTakeNoTyping();
    void workingYearStaysTicked();
    void examTicksRebuildTheTableButNotTheChart();
    void searchByNumberAndName();
    void studentRecordsOpenOneStudent();
    void f3DeletesAResultRow();
    void printsTheStudentOnScreen();
    void nineCourseExamShowsItsFirstCourses();
    void examWithoutAScore();
    void printsTheChartPage();
    void tenExamsEachDatedWhole();
    void markedStudentsStartNewPages();
    void numberHeaderSortsAsNumbers();
    void classesEqualButForCaseListedOnce();
    void nameWithABlankFindsEveryExam_data();
    void nameWithABlankFindsEveryExam();
};

void TstFrmGecmis::opensWithTheStudentsWithoutAClass()
{
    AcikPencere p(false);
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Geçmiş Sınavların Karşılaştırılması"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("4"));
    QCOMPARE(sutunMetinleri(w.sprS(), 2), (QStringList{"", "8.A", "8B"}));
    QCOMPARE(sutunMetinleri(w.spr1(), 2), QStringList{"SINIFSIZ"});
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 2), (QStringList{"2026-2027", "2025-2026"}));
    // The student of the active row was fetched.
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::No), QStringList{"109"});
    QVERIFY(w.ListeGorunur);
    k.dogrula();
}

void TstFrmGecmis::classTickRebuildsTheStudentList()
{
    AcikPencere p(false);
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    sinifIsaretle(w, 2);
    QCOMPARE(sutunMetinleri(w.spr1(), 1), QStringList{"101"});
    // The header box ticks every class without rebuilding the list.
    fareyleBas(kontrol<QCheckBox>(&w, "Check1"));
    QCOMPARE(sutunMetinleri(w.sprS(), 1), (QStringList{"1", "1", "1"}));
    QCOMPARE(sutunMetinleri(w.spr1(), 1), QStringList{"101"});
    sinifIsaretle(w, 3);
    QCOMPARE(sutunMetinleri(w.spr1(), 2), (QStringList{"ALİ YILMAZ", "SINIFSIZ"}));
    k.dogrula();
}

void TstFrmGecmis::clickFetchesTheStudentAndDrawsTheChart()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    // The working year: exams 1, 2 and 4; exam 1 nets with its own divisor 3, exam 4 with 4.
    QCOMPARE(sutunMetinleri(w.spr2(), 3), (QStringList{"1", "2", "4"}));
    QCOMPARE(sutunMetinleri(w.spr2(), 6), (QStringList{"350,250", "380,000", "420,500"}));
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::TurD + 2), (QStringList{"8,00", "", "-1,00"}));
    QCOMPARE(w.VPuan().cellText(2, vpuan::TurD + 3), QStringLiteral("5"));  // Matematik alone
    auto* cw = kontrol<chart::ChartViewer>(&w, "CW");
    QVERIFY(!cw->isHidden());
    QVERIFY(kontrol<QPushButton>(&w, "yazdir")->isEnabled());

    // Two years ticked: last year's exam follows.
    hucreTikla(w, "sprSinavYillari", 2, 2);
    QCOMPARE(sutunMetinleri(w.spr2(), 2), (QStringList{"2026-2027", "2026-2027", "2026-2027", "2025-2026"}));
    // The chart shows the list's exams left to right, dated, with a tooltip per bar.
    QStringList ipuclari;
    fareyleBas(kontrol<QPushButton>(&w, "Command1"));
    QVERIFY(!w.ListeGorunur);
    const QImage resim = w.grafikResmi();
    QCOMPARE(resim.size(), QSize(650, 250));
    for (int x = 50; x < 600; x += 2) {
        const QString ipucu = cw->toolTipAt(QPoint(x, 190));
        if (!ipucu.isEmpty() && (ipuclari.isEmpty() || ipuclari.last() != ipucu))
            ipuclari << ipucu;
    }
    QCOMPARE(ipuclari, (QStringList{"01.10.2026:350.25", "15.11.2026:380", "10.01.2027:420.5", "10.11.2025:290"}));
    // Red bars, half transparent, over the white background.
    const QColor cubuk = resim.pixelColor(50 + 550 / 8, 195);
    QVERIFY2(cubuk.red() > 200 && cubuk.blue() < 160, qPrintable(cubuk.name()));

    // A student without any exam: no chart and nothing to print.
    w.spr1().setMaxRows(1);
    w.spr1().setCellText(1, 1, QStringLiteral("999"));
    hucreTikla(w, "spr1", 1, 1);
    QCOMPARE(w.spr2().maxRows(), 0);
    QVERIFY(cw->isHidden());
    QVERIFY(!kontrol<QPushButton>(&w, "yazdir")->isEnabled());
    k.dogrula();
}

void TstFrmGecmis::blueBarsUnderTheMarkerFile()
{
    AcikPencere p(false, [](GecmisSinavKoku& k) {
        QFile v(k.kok.yol("v.ini"));
        QVERIFY(v.open(QIODevice::WriteOnly));
    });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    const QColor cubuk = w.grafikResmi().pixelColor(50 + 550 / 2, 195);
    QVERIFY2(cubuk.blue() > 200 && cubuk.red() < 160, qPrintable(cubuk.name()));
    k.dogrula();
}

// The year and exam lists show what the window read, and are read back by it: a number typed over
// a cell changes nothing of them or of the table built from them.
void TstFrmGecmis::listedYearsAndExamsTakeNoTyping()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    const QStringList yillar = sutunMetinleri(w.sprSinavYillari(), 2);
    const QStringList sinavlar = sutunMetinleri(w.spr2(), 3);
    const QStringList puanlar = sutunMetinleri(w.spr2(), 6);
    const QString tablo = w.VPuan().cellText(2, vpuan::TurD + 3);
    const struct {
        const char* izgara;
        int sutun;
    } hucreler[] = {{"sprSinavYillari", 2}, {"spr2", 2}, {"spr2", 3}, {"spr2", 4}, {"spr2", 6}};
    for (const auto& h : hucreler) {
        hucreTikla(w, QLatin1String(h.izgara), 1, h.sutun);
        klavyeyleYaz(&w, QStringLiteral("1.000"));
        tusaBas(&w, Qt::Key_Return);
    }
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 2), yillar);
    QCOMPARE(sutunMetinleri(w.spr2(), 3), sinavlar);
    QCOMPARE(sutunMetinleri(w.spr2(), 6), puanlar);
    QCOMPARE(w.VPuan().cellText(2, vpuan::TurD + 3), tablo);
    k.dogrula();
}

void TstFrmGecmis::workingYearStaysTicked()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    // The working year's tick does not come off by a click, nor by the button.
    const QStringList calismaYili = sutunMetinleri(w.VPuan(), vpuan::SinavNo);
    QVERIFY(!calismaYili.isEmpty());
    hucreTikla(w, "sprSinavYillari", 1, 1);
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "0"}));
    hucreTikla(w, "sprSinavYillari", 2, 1);
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "1"}));
    hucreTikla(w, "sprSinavYillari", 2, 1);
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "0"}));
    auto* yilSec = kontrol<QPushButton>(&w, "cmdYilSec");
    fareyleBas(yilSec);
    QCOMPARE(yilSec->text(), QStringLiteral("Tümü İşaretsiz"));
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "1"}));
    fareyleBas(yilSec);
    QCOMPARE(yilSec->text(), QStringLiteral("Tümü İşaretli"));
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "0"}));
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), calismaYili);
    hucreTikla(w, "sprSinavYillari", 1, 1);
    QCOMPARE(sutunMetinleri(w.sprSinavYillari(), 1), (QStringList{"1", "0"}));
    k.dogrula();
}

void TstFrmGecmis::examTicksRebuildTheTableButNotTheChart()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    const QImage once = w.grafikResmi();
    hucreTikla(w, "spr2", 2, 3);
    QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "0", "1"}));
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), (QStringList{"1", "4"}));
    // A click on the header changes no tick.
    QHeaderView* baslik = gorunum(w, "spr2")->horizontalHeader();
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {}, QPoint(baslik->sectionViewportPosition(0) + 3, 3));
    QCOMPARE(sutunMetinleri(w.spr2(), 1), (QStringList{"1", "0", "1"}));
    auto* sinavSec = kontrol<QPushButton>(&w, "cmdSinavSec");
    fareyleBas(sinavSec);
    QCOMPARE(sinavSec->text(), QStringLiteral("Tümü İşaretli"));
    QCOMPARE(w.VPuan().maxRows(), 0);
    QCOMPARE(w.grafikResmi(), once);
    fareyleBas(sinavSec);
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), (QStringList{"1", "2", "4"}));
    QCOMPARE(w.VPuan().cellText(1, vpuan::Aciklama), QStringLiteral("Deneme 2026/1"));
    k.dogrula();
}

void TstFrmGecmis::searchByNumberAndName()
{
    AcikPencere p(false);
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    for (int r = 1; r <= 3; ++r)
        sinifIsaretle(w, r);
    QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"101", "102", "109"}));
    auto* no = kontrol<QLineEdit>(&w, "txtNo");
    no->setFocus();
    QTest::keyClicks(no, QStringLiteral("10"));
    QCOMPARE(w.spr1().activeRow(), 1);
    QTest::keyClick(no, Qt::Key_2);
    QCOMPARE(w.spr1().activeRow(), 2);
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::No), QStringList{"102"});
    // Text that no row begins with changes nothing.
    QTest::keyClick(no, Qt::Key_7);
    QCOMPARE(w.spr1().activeRow(), 2);
    auto* ad = kontrol<QLineEdit>(&w, "txtAdSoyad");
    ad->setFocus();
    QTest::keyClicks(ad, QStringLiteral("SIN"));
    QCOMPARE(w.spr1().activeRow(), 3);
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::No), QStringList{"109"});
    k.dogrula();
}

void TstFrmGecmis::studentRecordsOpenOneStudent()
{
    AcikPencere p(false);
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    // As the student-records window does it: find the number, make its cell active, call spr_click.
    const int satir = SprDegerBul(w.spr1(), QStringLiteral("109"), 1, 0);
    QCOMPARE(satir, 1);
    SprHucreyeGit(w.spr1(), satir, 1);
    w.spr_click();
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::AdSoyad), QStringList{"SINIFSIZ"});
    // A click on the header sorts the list and fetches no student.
    w.VPuan().setMaxRows(0);
    basligaTikla(gorunum(w, QStringLiteral("spr1")), 1);
    QCOMPARE(w.VPuan().maxRows(), 0);
    k.dogrula();
}

void TstFrmGecmis::f3DeletesAResultRow()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    QCOMPARE(w.VPuan().maxRows(), 3);
    auto* v = gorunum(w, "VPuan");
    v->setFocus();
    SprHucreyeGit(w.VPuan(), 3, 5);
    k.kutular.expect({.textContains = QStringLiteral("3. satırdaki öğrenci bilgisini silmek istiyor musunuz?"),
                      .answer = Answer::No, .title = QStringLiteral("Dikkat"), .icon = Icon::Question,
                      .buttons = Buttons::YesNo, .defaultAnswer = Answer::No});
    QTest::keyClick(v, Qt::Key_F3);
    QCOMPARE(w.VPuan().maxRows(), 3);
    k.kutular.expect({.textContains = QStringLiteral("3. satırdaki"), .answer = Answer::Yes});
    QTest::keyClick(v, Qt::Key_F3);
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), (QStringList{"1", "2"}));
    QCOMPARE(w.VPuan().activeRow(), 2);
    QCOMPARE(w.VPuan().activeCol(), 1);
    // The exam list stays as it is.
    QCOMPARE(w.spr2().maxRows(), 3);
    k.kutular.expect({.textContains = QStringLiteral("1. satırdaki"), .answer = Answer::Yes});
    hucreTikla(w, "VPuan", 1, 4, Qt::RightButton);
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), QStringList{"2"});
    QCOMPARE(w.VPuan().activeCol(), 4);
    k.dogrula();
}

void TstFrmGecmis::printsTheStudentOnScreen()
{
    AcikPencere p;
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    yaziciYok(k);
    QStringList metinler;
    QMap<double, QString> ilkSatir;
    QString ad;
    onizlemeyiOku(w, [&](report::Report& r) {
        ad = r.objectName();
        QCOMPARE(r.pages().count(), 1);
        metinler = sayfaMetinleri(r.pages().at(0));
        ilkSatir = satirMetinleri(r.pages().at(0), QStringLiteral("2026-2027-1"));
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG"); !png.isEmpty())
            report::renderPageImage(r.pages().at(0), 110).save(png);
    });
    tikla(&w, "yazdir");
    QCOMPARE(ad, QStringLiteral("ar_gecmisSinavListesi"));
    for (const char* m : {"Daha Önceki Sınavlarda Alınan Puanlara Göre Öğrenci Başarı Tablosu", "ALİ YILMAZ",
                             "101", "2026-2027-1", "2026-2027-4", "-1,00", "420,500", "Lgs Puan"})
        QVERIFY2(metinler.contains(QString::fromUtf8(m)), m);
    // Exam 1: 10 right and 6 wrong in Türkçe make the totals; the nets are the table's.
    const double sol = 400;
    QCOMPARE(ilkSatir.value(sol + 1400), QStringLiteral("10"));
    QCOMPARE(ilkSatir.value(sol + 1750), QStringLiteral("6"));
    QCOMPARE(ilkSatir.value(sol + 2100), QStringLiteral("8,00"));
    QCOMPARE(ilkSatir.value(sol + 8600), QStringLiteral("10"));
    QCOMPARE(ilkSatir.value(sol + 8950), QStringLiteral("6"));
    QCOMPARE(ilkSatir.value(sol + 9300), QStringLiteral("8,00"));
    QCOMPARE(ilkSatir.value(sol + 9800), QStringLiteral("350,250"));
    QCOMPARE(w.rapor()->tag, QStringLiteral("Geçmiş Sınavların Listesi"));
    k.dogrula();
}

// Exam 2 of the working year is a nine-course exam: its Mat, Fen and Sos columns hold Matematik,
// Fizik and Tarih alone, and the printed D and Y totals add up the shown columns, while "Toplam
// Net" counts all nine courses (exam 2's empty divisor reads 3).
void TstFrmGecmis::nineCourseExamShowsItsFirstCourses()
{
    AcikPencere p(true, [](GecmisSinavKoku& k) {
        CoreTestRoot::sql(k.kok.sinav("2026", 2),
                          "update cevrim set tur_d = 3, mtm_d = 5, mtm_y = 2, geo_d = 3, geo_y = 1, fiz_d = 2, "
                          "kim_d = 2, bio_d = 2, bio_y = 3, tar_d = 4, cog_d = 1, cog_y = 3, DinKulturu_d = 1 "
                          "where cev_ogrno = 101");
    });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    QCOMPARE(sutunMetinleri(w.VPuan(), vpuan::SinavNo), (QStringList{"1", "2", "4"}));
    QStringList dersler;
    for (int c = vpuan::TurD; c < vpuan::ToplamNet; ++c)
        dersler << w.VPuan().cellText(2, c);
    QCOMPARE(dersler, (QStringList{"3", "", "3,00", "5", "2", "4,33", "2", "", "2,00", "4", "", "4,00", "", "", "", "1",
                                   "", "1,00"}));
    // 23 right and 9 wrong over the nine courses.
    QCOMPARE(w.VPuan().cellText(2, vpuan::ToplamNet), QStringLiteral("20,00"));

    yaziciYok(k);
    QMap<double, QString> satir;
    onizlemeyiOku(w, [&](report::Report& r) { satir = satirMetinleri(r.pages().at(0), QStringLiteral("2026-2027-2")); });
    tikla(&w, "yazdir");
    const double sol = 400;
    QCOMPARE(satir.value(sol + 3800), QStringLiteral("2"));     // Fen D: Fizik
    QCOMPARE(satir.value(sol + 5000), QStringLiteral("4"));     // Sosyal D: Tarih
    QCOMPARE(satir.value(sol + 8600), QStringLiteral("15"));    // D of the six columns
    QCOMPARE(satir.value(sol + 8950), QStringLiteral("2"));     // Y of the six columns
    QCOMPARE(satir.value(sol + 9300), QStringLiteral("20,00"));
    k.dogrula();
}

// An exam whose student has no score shows empty score cells and no bar; its place and date on
// the chart stay.
void TstFrmGecmis::examWithoutAScore()
{
    AcikPencere p(true, [](GecmisSinavKoku& k) {
        CoreTestRoot::sql(k.kok.sinav("2026", 2), "update cevrim set toplampuan = NULL where cev_ogrno = 101");
        CoreTestRoot::sql(k.kok.sinav("2026", 4), "update cevrim set fenpuan = 410.5 where cev_ogrno = 101");
    });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    QCOMPARE(sutunMetinleri(w.spr2(), 3), (QStringList{"1", "2", "4"}));
    QCOMPARE(sutunMetinleri(w.spr2(), 5), (QStringList{"", "", "410,500"}));
    QCOMPARE(sutunMetinleri(w.spr2(), 6), (QStringList{"350,250", "", "420,500"}));
    QCOMPARE(w.VPuan().cellText(2, vpuan::LgsPuan), QString());
    // Nothing dark inside the plot over exam 2's slot: no bar and no value label.
    const QImage resim = w.grafikResmi();
    const int dilim = 550 / 3;
    int koyu = 0;
    for (int x = 50 + dilim + 4; x < 50 + 2 * dilim - 4; ++x)
        for (int y = 52; y < 199; ++y) {
            const QColor c = resim.pixelColor(x, y);
            if (c.red() < 150 && c.green() < 150 && c.blue() < 150)
                ++koyu;
        }
    QCOMPARE(koyu, 0);
    QStringList ipuclari;
    auto* cw = kontrol<chart::ChartViewer>(&w, "CW");
    for (int x = 50; x < 600; x += 2) {
        const QString ipucu = cw->toolTipAt(QPoint(x, 190));
        if (!ipucu.isEmpty() && (ipuclari.isEmpty() || ipuclari.last() != ipucu))
            ipuclari << ipucu;
    }
    QCOMPARE(ipuclari, (QStringList{"01.10.2026:350.25", "10.01.2027:420.5"}));
    k.dogrula();
}

void TstFrmGecmis::printsTheChartPage()
{
    AcikPencere p(true, [](GecmisSinavKoku&) { ctx().AktifSinavKodu = QStringLiteral("ABC"); });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    tikla(&w, "Command1");
    yaziciYok(k);
    QStringList metinler;
    QString ad;
    int resimler = 0;
    onizlemeyiOku(w, [&](report::Report& r) {
        ad = r.objectName();
        QCOMPARE(r.pages().count(), 1);
        metinler = sayfaMetinleri(r.pages().at(0));
        for (const report::PageItem& o : r.pages().at(0).items)
            if (const auto* resim = std::get_if<report::ImageItem>(&o); resim && resim->image.size() == QSize(650, 250))
                ++resimler;
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG_GRAFIK"); !png.isEmpty())
            report::renderPageImage(r.pages().at(0), 110).save(png);
    });
    tikla(&w, "yazdir");
    QCOMPARE(ad, QStringLiteral("ar_oncekiler"));
    QVERIFY(metinler.contains(
        QStringLiteral("ABC - 4 ve Daha Önceki Sınavlarda Alınan Puanlara Göre Öğrenci Başarı Grafiği")));
    QVERIFY(metinler.contains(QStringLiteral("Öğrenci Numarası: 101      Öğrenci Adı ve Soyadı: ALİ YILMAZ")));
    QCOMPARE(resimler, 1);
    k.dogrula();
}

// A student with more exams than the chart shows: the last ten of the list, each date written
// whole under its own bar and clear of its neighbours, the picture as large as the chart drew it.
void TstFrmGecmis::tenExamsEachDatedWhole()
{
    AcikPencere p(true, [](GecmisSinavKoku& k) {
        for (int n = 2; n <= 9; ++n) {
            const QString yil = QStringLiteral("2025");
            k.sinavEkle(yil, n, QDate(2025, 11, 10).addDays(7 * n).toString(QStringLiteral("dd.MM.yyyy")), 1, 3);
            k.sonuc(yil, n, 101, QStringLiteral("ALİ YILMAZ"), QStringLiteral("8.A"),
                    {{"tur_d", n}, {"toplampuan", 250 + 30 * n}});
        }
    });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    hucreTikla(w, "sprSinavYillari", 2, 2);
    fareyleBas(kontrol<QPushButton>(&w, "Command1"));
    QCOMPARE(w.spr2().maxRows(), 12);
    // The chart read back against the table's last ten exams: their dates and scores.
    chart::ChartModel m;
    m.showLegend = true;
    const QString seri = QStringLiteral("SBS Puanı");
    m.addSeries(seri);
    for (int r = w.spr2().maxRows() - 9; r <= w.spr2().maxRows(); ++r)
        m.setValue(m.addCategory(w.spr2().cellText(r, 9)), seri, chart::ChartModel::parseRegional(w.spr2().cellText(r, 6)) - 100);
    auto* cw = kontrol<chart::ChartViewer>(&w, "CW");
    chart::XYChart c = cw->chart();
    QCOMPARE(c.xLabels().size(), 10);
    const QStringList hatalar = grafikokuma::denetle(c, m);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.join('\n')));
    QCOMPARE(w.grafikResmi().size(), c.size());
    k.dogrula();
}

void TstFrmGecmis::markedStudentsStartNewPages()
{
    // Print lists of 10, 30 and 5 exams as the marked-students command lays them out.
    GecmisSinavKoku k;
    GridTable liste;
    YazdirmaListesiHazirla(liste);
    YazdirmaListesi yazdirma(liste);
    for (const auto& [satirlar, no] : QList<std::pair<int, QString>>{{10, "1"}, {30, "2"}, {5, "3"}}) {
        GridTable VPuan;
        VPuanHazirla(VPuan);
        VPuan.setMaxRows(satirlar);
        for (int r = 1; r <= satirlar; ++r) {
            VPuan.setCellText(r, vpuan::SinavYili, "2026-2027");
            VPuan.setCellText(r, vpuan::SinavNo, QString::number(r));
            VPuan.setCellText(r, vpuan::No, no);
            VPuan.setCellText(r, vpuan::AdSoyad, "ÖĞRENCİ " + no);
        }
        yazdirma.blokEkle(VPuan, false);
    }
    ar_gecmisSinavListesi rapor(liste);
    yaziciYok(k);
    rapor.run();
    QCOMPARE(rapor.pages().count(), 2);
    const QStringList birinci = sayfaMetinleri(rapor.pages().at(0));
    const QStringList ikinci = sayfaMetinleri(rapor.pages().at(1));
    QVERIFY(birinci.contains(QStringLiteral("ÖĞRENCİ 1")));
    QVERIFY(!birinci.contains(QStringLiteral("ÖĞRENCİ 2")));
    QVERIFY(ikinci.contains(QStringLiteral("ÖĞRENCİ 2")));
    QVERIFY(ikinci.contains(QStringLiteral("ÖĞRENCİ 3")));
    QCOMPARE(birinci.count(QStringLiteral("2026-2027-10")), 1);
    k.dogrula();
}

// Numbers of one, two and three digits, listed by name first; the "No" header puts them in
// numeric order.
void TstFrmGecmis::numberHeaderSortsAsNumbers()
{
    AcikPencere p(false, [](GecmisSinavKoku& k) {
        k.sonuc("2026", 4, 312, "ATA", "9C", {{"toplampuan", 300}});
        k.sonuc("2026", 4, 120, "BORA", "9C", {{"toplampuan", 300}});
        k.sonuc("2026", 4, 5, "CEM", "9C", {{"toplampuan", 300}});
        k.sonuc("2026", 4, 40, "DENİZ", "9C", {{"toplampuan", 300}});
    });
    frm_gecmis& w = *p.w;
    sinifIsaretle(w, 4);
    QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"312", "120", "5", "40"}));
    QHeaderView* baslik = gorunum(w, "spr1")->horizontalHeader();
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {}, QPoint(baslik->sectionViewportPosition(0) + 3, 3));
    QCOMPARE(sutunMetinleri(w.spr1(), 1), (QStringList{"5", "40", "120", "312"}));
    p.k.dogrula();
}

// 8b between two students of 8B: the class grid lists each class once, 8b and 8B being one.
void TstFrmGecmis::classesEqualButForCaseListedOnce()
{
    AcikPencere p(false, [](GecmisSinavKoku& k) {
        k.sonuc("2026", 4, 103, "CAN UÇ", "8b", {{"tur_d", 3}, {"toplampuan", 310}});
        k.sonuc("2026", 4, 104, "EDA EN", "8B", {{"tur_d", 4}, {"toplampuan", 320}});
    });
    QCOMPARE(sutunMetinleri(p.w->sprS(), 2), (QStringList{"", "8.A", "8B"}));
    p.k.dogrula();
}

QTEST_MAIN(TstFrmGecmis)
#include "tst_frm_gecmis.moc"

// Searched by number and name, a name stored with a blank after it in some exams is still the
// same student in every exam, the working exam included.
// The name searched for is the name the student list shows, trimmed of all white space; so is the
// name each exam stores, whatever white space follows it there.
void TstFrmGecmis::nameWithABlankFindsEveryExam_data()
{
    QTest::addColumn<QString>("bosluk4");
    QTest::addColumn<QString>("bosluk2");
    QTest::newRow("blanks") << QStringLiteral(" ") << QStringLiteral("  ");
    QTest::newRow("tab and no-break space") << QStringLiteral("\t") << QStringLiteral("\u00a0");
}

void TstFrmGecmis::nameWithABlankFindsEveryExam()
{
    QFETCH(QString, bosluk4);
    QFETCH(QString, bosluk2);
    AcikPencere p(false, [&](GecmisSinavKoku& k) {
        k.sonuc("2026", 4, 120, QStringLiteral("BOŞLUKLU AD") + bosluk4, "8C", {{"toplampuan", 410}});
        k.sonuc("2026", 1, 120, "BOŞLUKLU AD", "8C", {{"toplampuan", 320}});
        k.sonuc("2026", 2, 120, QStringLiteral("BOŞLUKLU AD") + bosluk2, "8C", {{"toplampuan", 330}});
    });
    GecmisSinavKoku& k = p.k;
    frm_gecmis& w = *p.w;
    const int sinif = int(sutunMetinleri(w.sprS(), 2).indexOf(QStringLiteral("8C"))) + 1;
    QVERIFY(sinif > 0);
    sinifIsaretle(w, sinif);
    QCOMPARE(sutunMetinleri(w.spr1(), 1), QStringList{"120"});
    fareyleBas(kontrol<QRadioButton>(&w, "OpNumaraAdiSoyadi"));
    hucreTikla(w, "spr1", 1, 1);
    QCOMPARE(sutunMetinleri(w.spr2(), 3), (QStringList{"1", "2", "4"}));
    QCOMPARE(sutunMetinleri(w.spr2(), 6), (QStringList{"320,000", "330,000", "410,000"}));
    k.dogrula();
}
