#include "ListTestRoot.h"
#include "Onizleme.h"

#include "lists/ar_basarisiniflar.h"
#include "lists/frm_siniflar_arasi_basari.h"
#include "platform/chart/ChartModel.h"
#include "platform/grid/GridView.h"
#include "platform/report/Render.h"
#include "reports/RaporGrafigi.h"
#include "support/IzgaraFaresi.h"
#include "support/Klavye.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>

namespace {

const QString SinirYok = QStringLiteral("Karşılaştırma için Başarı sınırlarını girmeniz gerekmektedir.");

void bant(const ListTestRoot& k, double alt, double ust, const QString& aciklama, bool sinir)
{
    k.sql("insert into BasariSinirlari (altsinir, ustsinir, aciklama, sinir) values (?, ?, ?, ?)",
          {alt, ust, aciklama, sinir ? -1 : 0});
}

// Bands with 300-400 as the pass band. 8A: two of three inside (one on the lower limit); 8B: one
// of 64; 8C: no score at all; 8D: everyone inside.
void siniflar(ListTestRoot& k)
{
    bant(k, 100, 299.99, "Orta", false);
    bant(k, 300, 400, "İyi", true);
    k.ogrenci(1, "A", "8A", {{"Toplampuan", 300}});
    k.ogrenci(2, "B", "8A", {{"Toplampuan", 400}});
    k.ogrenci(3, "C", "8A", {{"Toplampuan", 450}});
    for (int i = 0; i < 64; ++i)
        k.ogrenci(100 + i, "D", "8B", {{"Toplampuan", i == 0 ? 350 : 200}});
    k.ogrenci(4, "E", "8C");
    k.ogrenci(5, "F", "8D", {{"Toplampuan", 350}});
}

QStringList satir(GridTable& g, int r)
{
    QStringList s;
    for (int c = 1; c <= 4; ++c)
        s << g.cellText(r, c);
    return s;
}

QCheckBox* kutu(QWidget* w, int i)
{
    return kontrol<QCheckBox>(w, QStringLiteral("op_kurum(%1)").arg(i));
}

QStringList bantlar(const ListTestRoot& k)
{
    QStringList s;
    for (int r = 1;; ++r) {
        const QVariant v = k.deger("select altsinir || '-' || ustsinir || ' ' || aciklama || ' ' || sinir "
                                   "from BasariSinirlari where rowid in (select rowid from BasariSinirlari limit 1 offset ?)",
                                   {r - 1});
        if (v.isNull())
            return s;
        s << v.toString();
    }
}

// The window shown with its band frame open.
std::unique_ptr<frm_siniflar_arasi_basari> bantCercevesiAcik(bool yazma)
{
    ctx().YazmaYetkisi = yazma;
    auto w = std::make_unique<frm_siniflar_arasi_basari>();
    w->show();
    tikla(w.get(), "Command4");
    return w;
}

} // namespace

class TstFrmSiniflarArasiBasari : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void countsEveryTickedClass();
    void untickingAClassDropsItsRow();
    void classesEqualButForCaseCountedTogether();
    void emptyBandsAsk();
    void bandLimitsInTheirFourDigitForm();
    void bandsTypedAndStored();
    void storedBandsStayUnlessSaved_data();
    void storedBandsStayUnlessSaved();
    void printsTheChartPage();
    void escapeCloses();
    void aLimitTypedWithADotCountsAsTyped_data();
    void aLimitTypedWithADotCountsAsTyped();
    void aLimitThatIsNoNumberIsRefusedByName_data();
    void aLimitThatIsNoNumberIsRefusedByName();
};

void TstFrmSiniflarArasiBasari::countsEveryTickedClass()
{
    ListTestRoot k;
    siniflar(k);
    frm_siniflar_arasi_basari w;
    QCOMPARE(kontrol<QLineEdit>(&w, "txt")->text(), QStringLiteral("300,000 - 400,000"));
    QCOMPARE(w.op_kurum().size(), 4);
    QCOMPARE(kutu(&w, 2)->text(), QStringLiteral("8C"));
    QVERIFY(kutu(&w, 0)->font().bold());
    GridTable& g = w.spread();
    QCOMPARE(g.maxRows(), 4);
    QCOMPARE(satir(g, 1), (QStringList{"8A", "2", "1", "66.667"}));
    QCOMPARE(satir(g, 2), (QStringList{"8B", "1", "63", "1.563"}));
    QCOMPARE(satir(g, 3), (QStringList{"8C", "0", "1", "0"}));
    QCOMPARE(satir(g, 4), (QStringList{"8D", "1", "0", "100"}));
    // The counts the chart is drawn from take no typing.
    w.show();
    tikla(&w, "ogrenci");
    auto* sayilar = kontrol<GridView>(&w, "spread");
    QVERIFY(sayilar->isVisible());
    for (int c = 1; c <= 4; ++c) {
        hucreyeTikla(sayilar, 1, c);
        klavyeyleYaz(&w, QStringLiteral("1.000"));
        tusaBas(&w, Qt::Key_Return);
    }
    QCOMPARE(satir(g, 1), (QStringList{"8A", "2", "1", "66.667"}));
    tikla(&w, "ogrenci");

    chart::ChartModel& m = w.Kart();
    QCOMPARE(m.rowCount(), 4);
    QCOMPARE(m.columnCount(), 2);
    QCOMPARE(m.rowLabel(1), QStringLiteral("8A '(% 66,67)'"));
    QCOMPARE(m.rowLabel(3), QStringLiteral("8C '(% 0,0)'"));
    QCOMPARE(m.rowLabel(4), QStringLiteral("8D '(% 100,0)'"));
    QCOMPARE(m.value(4, 2), 0.0);
    QCOMPARE(m.columnLabel(1), QStringLiteral("Başarılı"));
    QCOMPARE(m.columnLabel(2), QStringLiteral("Başarısız"));
    QCOMPARE(m.value(1, 1), 66.667);
    QCOMPARE(m.value(1, 2), 100 - 66.667);
    QVERIFY(!m.valueAxis.autoScale);
    QCOMPARE(m.valueAxis.maximum, 100.0);
    QCOMPARE(m.title, QStringLiteral(" Sınıfların Başarı Yüzdeleri"));
    k.dogrula();
}

void TstFrmSiniflarArasiBasari::untickingAClassDropsItsRow()
{
    ListTestRoot k;
    siniflar(k);
    frm_siniflar_arasi_basari w;
    w.show();
    QTest::mouseClick(kutu(&w, 0), Qt::LeftButton);
    QVERIFY(!kutu(&w, 0)->isChecked());
    QVERIFY(!kutu(&w, 0)->font().bold());
    QCOMPARE(sutunMetinleri(w.spread(), 1), (QStringList{"8B", "8C", "8D"}));
    QCOMPARE(w.spread().cellText(1, 4), QStringLiteral("1.563"));
    QCOMPARE(w.Kart().rowLabel(1), QStringLiteral("8B '(% 1,56)'"));
    // The counts grid shows and hides on its caption; the help frame holds the rest of the window.
    tikla(&w, "ogrenci");
    QVERIFY(kontrol<GridView>(&w, "spread")->isVisible());
    tikla(&w, "ogrenci");
    QVERIFY(!kontrol<GridView>(&w, "spread")->isVisible());
    tikla(&w, "help");
    QVERIFY(kontrol<QWidget>(&w, "yardim")->isVisible());
    QVERIFY(!kontrol<QWidget>(&w, "Frame4")->isEnabled());
    tikla(&w, "kapat");
    QVERIFY(!kontrol<QWidget>(&w, "yardim")->isVisible());
    QVERIFY(kontrol<QWidget>(&w, "Frame4")->isEnabled());
    k.dogrula();
}

// A class stored in other letter cases and with blanks around has one box and one row, every
// student of it counted, whichever order the rows were stored in.
void TstFrmSiniflarArasiBasari::classesEqualButForCaseCountedTogether()
{
    ListTestRoot k;
    bant(k, 300, 400, "İyi", true);
    k.ogrenci(1, "A", "8a", {{"Toplampuan", 350}});
    k.ogrenci(2, "B", "8B", {{"Toplampuan", 200}});
    k.ogrenci(3, "C", "8A ", {{"Toplampuan", 360}});
    k.ogrenci(4, "D", "8A", {{"Toplampuan", 370}});
    k.ogrenci(5, "E", "8a", {{"Toplampuan", 100}});
    frm_siniflar_arasi_basari w;
    w.show();
    QCOMPARE(w.op_kurum().size(), 2);
    QCOMPARE(kutu(&w, 0)->text(), QStringLiteral("8A"));
    QCOMPARE(kutu(&w, 1)->text(), QStringLiteral("8B"));
    // 8A: 350, 360 and 370 within the band, 100 below it.
    QCOMPARE(w.spread().maxRows(), 2);
    QCOMPARE(satir(w.spread(), 1), (QStringList{"8A", "3", "1", "75"}));
    QCOMPARE(satir(w.spread(), 2), (QStringList{"8B", "0", "1", "0"}));
    QTest::mouseClick(kutu(&w, 1), Qt::LeftButton);
    QCOMPARE(w.spread().maxRows(), 1);
    QCOMPARE(satir(w.spread(), 1), (QStringList{"8A", "3", "1", "75"}));
    k.dogrula();
}

void TstFrmSiniflarArasiBasari::emptyBandsAsk()
{
    ListTestRoot k;
    k.ogrenci(1, "A", "8A", {{"Toplampuan", 0}});
    k.ogrenci(2, "B", "8A");
    k.kutular.expect({.textContains = SinirYok, .title = QStringLiteral("Dikkat !"), .icon = Icon::Critical});
    frm_siniflar_arasi_basari w;
    QCOMPARE(w.sprbasari().maxRows(), 1);
    QCOMPARE(kontrol<QLineEdit>(&w, "txt")->text(), QStringLiteral("000,000 - 000,000"));
    // With the range 0 to 0 only a score of exactly 0 is inside.
    QCOMPARE(satir(w.spread(), 1), (QStringList{"8A", "1", "1", "50"}));
    k.dogrula();
}

// The band grid shows its limits with four integer digits, and so does every range read from
// it; the range the window opens with has the form "#000.000".
void TstFrmSiniflarArasiBasari::bandLimitsInTheirFourDigitForm()
{
    ListTestRoot k;
    siniflar(k);
    auto w = bantCercevesiAcik(true);
    QCOMPARE(sutunMetinleri(w->sprbasari(), 1), (QStringList{"0100,000", "0300,000"}));
    QCOMPARE(sutunMetinleri(w->sprbasari(), 2), (QStringList{"0299,990", "0400,000"}));
    auto* txtbasari = kontrol<QLineEdit>(w.get(), "txtbasari");
    auto* txt = kontrol<QLineEdit>(w.get(), "txt");
    QCOMPARE(txtbasari->text(), QStringLiteral("0300,000 - 0400,000"));
    QCOMPARE(txt->text(), QStringLiteral("300,000 - 400,000"));
    odakla(w.get(), kontrol<QSlider>(w.get(), "Slider1"));
    tusaBas(w.get(), Qt::Key_Left);
    QCOMPARE(txtbasari->text(), QStringLiteral("0100,000 - 0299,990"));
    tikla(w.get(), "Command3");
    QCOMPARE(bantlar(k), (QStringList{"100.0-299.99 Orta -1", "300.0-400.0 İyi 0"}));
    QCOMPARE(txt->text(), QStringLiteral("0100,000 - 0299,990"));
    QCOMPARE(w->SinirAlt, 100.0);
    QCOMPARE(w->SinirUst, 299.99);
    QCOMPARE(satir(w->spread(), 1), (QStringList{"8A", "0", "3", "0"}));
    k.dogrula();
}

// The bands typed into the band frame, the pass band chosen on the slider, stored with "Ta&mam":
// the counting uses the new band at once.
void TstFrmSiniflarArasiBasari::bandsTypedAndStored()
{
    ListTestRoot k;
    siniflar(k);
    auto pencere = bantCercevesiAcik(true);
    frm_siniflar_arasi_basari& w = *pencere;
    QVERIFY(kontrol<QWidget>(&w, "basari")->isVisible());
    QVERIFY(!kontrol<QWidget>(&w, "Frame1")->isEnabled());
    GridTable& t = w.sprbasari();
    QCOMPARE(t.maxRows(), 2);
    auto* gorunum = kontrol<GridView>(&w, "sprbasari");
    hucreyeGel(gorunum, 2, 3);
    tusaBas(&w, Qt::Key_Down);
    QCOMPARE(t.maxRows(), 3);
    tusaBas(&w, Qt::Key_Home);
    klavyeyleYaz(&w, "420");
    tusaBas(&w, Qt::Key_Tab);
    klavyeyleYaz(&w, "500");
    tusaBas(&w, Qt::Key_Tab);
    klavyeyleYaz(&w, "Pekiyi");
    tusaBas(&w, Qt::Key_Tab);
    kaydiriciyiGetir(kontrol<QSlider>(&w, "Slider1"), 0);
    QCOMPARE(kontrol<QLineEdit>(&w, "txtbasari")->text(), QStringLiteral("0100,000 - 0299,990"));
    tikla(&w, "Command3");
    QCOMPARE(bantlar(k), (QStringList{"100.0-299.99 Orta -1", "300.0-400.0 İyi 0", "420.0-500.0 Pekiyi 0"}));
    QVERIFY(!kontrol<QWidget>(&w, "basari")->isVisible());
    QVERIFY(kontrol<QWidget>(&w, "Frame1")->isEnabled());
    QCOMPARE(w.SinirAlt, 100.0);
    QCOMPARE(w.SinirUst, 299.99);
    QCOMPARE(kontrol<QLineEdit>(&w, "txt")->text(), QStringLiteral("0100,000 - 0299,990"));
    QCOMPARE(satir(w.spread(), 1), (QStringList{"8A", "0", "3", "0"}));
    QCOMPARE(satir(w.spread(), 2), (QStringList{"8B", "63", "1", "98.438"}));
    k.dogrula();
}

// No stored change: "İp&tal" closes the band frame; a save the database refuses half-way and a
// save without the write right leave it open. The old bands and the range stay.
void TstFrmSiniflarArasiBasari::storedBandsStayUnlessSaved_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<bool>("yazma");
    QTest::addColumn<bool>("reddet");
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<bool>("acikKalir");
    QTest::newRow("cancel") << "Command2" << true << false << "" << false;
    QTest::newRow("failing save") << "Command3" << true << true << "basariKaydet" << true;
    QTest::newRow("no write right") << "Command3" << false << false << "Programa kaydetme yetkiniz yok." << true;
}

void TstFrmSiniflarArasiBasari::storedBandsStayUnlessSaved()
{
    QFETCH(QString, dugme);
    QFETCH(bool, yazma);
    QFETCH(bool, reddet);
    QFETCH(QString, kutu);
    QFETCH(bool, acikKalir);
    ListTestRoot k;
    siniflar(k);
    if (reddet)
        k.sql("CREATE TRIGGER reddet BEFORE INSERT ON BasariSinirlari WHEN NEW.aciklama = 'Kötü' "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = bantCercevesiAcik(yazma);
    auto* gorunum = kontrol<GridView>(w.get(), "sprbasari");
    hucreyeYaz(gorunum, 1, 1, QStringLiteral("50"));
    hucreyeYaz(gorunum, 1, 3, QStringLiteral("Kötü"));
    kaydiriciyiGetir(kontrol<QSlider>(w.get(), "Slider1"), 0);
    if (reddet)
        k.kutular.expect(genelHata(kutu));
    else if (!kutu.isEmpty())
        k.kutular.expect({.textContains = kutu});
    tikla(w.get(), dugme);
    QCOMPARE(bantlar(k), (QStringList{"100.0-299.99 Orta 0", "300.0-400.0 İyi -1"}));
    QCOMPARE(w->SinirAlt, 300.0);
    QCOMPARE(kontrol<QLineEdit>(w.get(), "txt")->text(), QStringLiteral("300,000 - 400,000"));
    QCOMPARE(w->spread().cellText(1, 4), QStringLiteral("66.667"));
    QCOMPARE(kontrol<QWidget>(w.get(), "basari")->isVisible(), acikKalir);
    // The edit stays in the grid until the window closes.
    QCOMPARE(w->sprbasari().cellText(1, 1), QStringLiteral("50"));
    k.dogrula();
}

void TstFrmSiniflarArasiBasari::printsTheChartPage()
{
    ListTestRoot k;
    siniflar(k);
    ctx().AktifSinavKodu = QStringLiteral("8AB");
    frm_siniflar_arasi_basari w;
    w.show();
    QTest::mouseClick(kutu(&w, 1), Qt::LeftButton);
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    QStringList metinler;
    QString ad, belge, pdf;
    int sayfa = 0;
    bool yatay = false;
    onizlemeyiOku(w, [&](report::Report& r) {
        ad = r.objectName();
        belge = r.tag;
        sayfa = r.pages().count();
        yatay = r.pageSetup.orientation == report::Orientation::Landscape;
        metinler = sayfaMetinleri(r.pages().at(0));
        pdf = pdfAdi(r, k.dosyalar);
        if (const QString png = qEnvironmentVariable("SINAV_RAPOR_PNG_BASARI"); !png.isEmpty())
            report::renderPageImage(r.pages().at(0), 110).save(png);
    });
    tikla(&w, "liste_al");
    QCOMPARE(ad, QStringLiteral("ar_basarisiniflar"));
    QCOMPARE(belge, QStringLiteral("Sınıflar Başarı Grafiği"));
    QCOMPARE(sayfa, 1);
    QVERIFY(yatay);
    QCOMPARE(pdf, QStringLiteral("SiniflarArasiBasariGrafigi"));
    for (const QString& m : {QStringLiteral("Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı "
                                            "Sınav Tarihi : 12.12.2026"),
                             QStringLiteral("8AB TEOGS Sınavına Ait Sınıflar Arası Başarı Grafiği"),
                             QStringLiteral("300,000 - 400,000 Puanları Arasındaki Öğrencilerin Değerlendirildiği "
                                            "Başarı Grafiği"),
                             QStringLiteral("8A Sınıfı  (Başarı ; % 66,67)"), QStringLiteral("8C Sınıfı  (Başarı ; % 0,0)"),
                             QStringLiteral("Başarılı"), QStringLiteral("Başarısız")})
        QVERIFY2(metinler.contains(m), qPrintable(m));
    QVERIFY(!metinler.contains(QStringLiteral("8B Sınıfı  (Başarı ; % 1,56)")));
    k.dogrula();
}

void TstFrmSiniflarArasiBasari::escapeCloses()
{
    ListTestRoot k;
    siniflar(k);
    frm_siniflar_arasi_basari w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(!ctx().SinavDbAcik);
    k.dogrula();
}

// A limit typed with a dot is the limit typed: 300.5 is stored as 300,5 (not 3005), so the student
// on 300 falls out of the pass band and the others stay in it. A lower limit of 0.5 is no band, as
// in the exam's own band editor: the row is not stored and the range stays.
void TstFrmSiniflarArasiBasari::aLimitTypedWithADotCountsAsTyped_data()
{
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QStringList>("saklanan");
    QTest::addColumn<double>("sinirAlt");
    QTest::addColumn<QString>("aralik");
    QTest::addColumn<QStringList>("sinif8A");
    QTest::newRow("300.5") << QStringLiteral("300.5") << QStringList{"100.0-299.99 Orta 0", "300.5-400.0 İyi -1"} << 300.5
                           << QStringLiteral("0300,500 - 0400,000") << QStringList{"8A", "1", "2", "33.333"};
    QTest::newRow("0.5") << QStringLiteral("0.5") << QStringList{"100.0-299.99 Orta 0"} << 300.0
                         << QStringLiteral("300,000 - 400,000") << QStringList{"8A", "2", "1", "66.667"};
}

void TstFrmSiniflarArasiBasari::aLimitTypedWithADotCountsAsTyped()
{
    QFETCH(QString, alt);
    QFETCH(QStringList, saklanan);
    QFETCH(double, sinirAlt);
    QFETCH(QString, aralik);
    QFETCH(QStringList, sinif8A);
    ListTestRoot k;
    siniflar(k);
    auto w = bantCercevesiAcik(true);
    hucreyeYaz(kontrol<GridView>(w.get(), "sprbasari"), 2, 1, alt);
    kaydiriciyiGetir(kontrol<QSlider>(w.get(), "Slider1"), 1);
    tikla(w.get(), "Command3");
    QCOMPARE(bantlar(k), saklanan);
    QCOMPARE(w->SinirAlt, sinirAlt);
    QCOMPARE(kontrol<QLineEdit>(w.get(), "txt")->text(), aralik);
    QCOMPARE(satir(w->spread(), 1), sinif8A);
    QCOMPARE(satir(w->spread(), 2), (QStringList{"8B", "1", "63", "1.563"}));
    k.dogrula();
}

// A limit typed as text that is no number is refused by its row and column, as the number cells of
// the other band windows refuse it: nothing is stored, the frame stays open with the text in it.
void TstFrmSiniflarArasiBasari::aLimitThatIsNoNumberIsRefusedByName_data()
{
    QTest::addColumn<int>("sutun");
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("ad");
    for (const char* y : {"1e3", "1,000.5", "1.5.5"}) {
        QTest::addRow("lower %s", y) << 1 << QString::fromLatin1(y) << QStringLiteral("2. satır, Alt Sınır sütunu");
        QTest::addRow("upper %s", y) << 2 << QString::fromLatin1(y) << QStringLiteral("2. satır, Üst Sınır sütunu");
    }
}

void TstFrmSiniflarArasiBasari::aLimitThatIsNoNumberIsRefusedByName()
{
    QFETCH(int, sutun);
    QFETCH(QString, yazilan);
    QFETCH(QString, ad);
    ListTestRoot k;
    siniflar(k);
    auto w = bantCercevesiAcik(true);
    hucreyeYaz(kontrol<GridView>(w.get(), "sprbasari"), 2, sutun, yazilan);
    k.kutular.expect({.textContains = ad + QStringLiteral(": Girdiğiniz metin bir sayı değil."), .title = QStringLiteral("Dikkat")});
    tikla(w.get(), "Command3");
    k.dogrula();
    QCOMPARE(bantlar(k), (QStringList{"100.0-299.99 Orta 0", "300.0-400.0 İyi -1"}));
    QVERIFY(kontrol<QWidget>(w.get(), "basari")->isVisible());
    QCOMPARE(w->sprbasari().cellText(2, sutun), yazilan);
    QCOMPARE(w->SinirAlt, 300.0);
}

QTEST_MAIN(TstFrmSiniflarArasiBasari)
#include "tst_frm_siniflar_arasi_basari.moc"
