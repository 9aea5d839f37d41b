#include "support/IzgaraFaresi.h"
#include "support/AyarYaz.h"
#include "platform/grid/GridView.h"
#include "ListTestRoot.h"
#include "Onizleme.h"

#include "core/Databases.h"
#include "core/IniAccess.h"
#include "lists/SiraliListeSorgusu.h"
#include "lists/frm_Genel_sirali_liste.h"
#include "platform/report/Report.h"
#include "platform/report/Viewer.h"
#include "support/CalismaSirasinda.h"
#include "support/Klavye.h"
#include "support/PencereTestleri.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>

namespace sl = siraliliste;

namespace {

template <typename T = QWidget>
T* bul(QWidget& w, const QString& ad)
{
    T* c = w.findChild<T*>(ad);
    if (!c)
        qFatal("control %s not found", qPrintable(ad));
    return c;
}

QStringList ogeler(QWidget& w, const QString& ad)
{
    auto* k = bul<QComboBox>(w, ad);
    QStringList s;
    for (int i = 0; i < k->count(); ++i)
        s << k->itemText(i);
    return s;
}

// The list built as the user builds it: "Yazdır" fills and orders it, then its preview, closed.
void listeyiAl(ListTestRoot& k, frm_Genel_sirali_liste& w)
{
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    onizlemeyiOku(w, [](report::Report&) {});
    fareyleBas(bul<QAbstractButton>(w, "liste_al"));
}

// Five students whose orders all differ; net = Türkçe right (no wrong answers anywhere).
void ornekSinav(const ListTestRoot& k)
{
    const auto ekle = [&](int no, const char* ad, const char* sinif, const char* sube, const char* okul, double tm,
                          double ktt, int dogru) {
        k.ogrenci(no, QString::fromUtf8(ad), QString::fromUtf8(sinif),
                  {{"cev_Sube", sube}, {"cev_OKUL", QString::fromUtf8(okul)}, {"Toplampuan", tm}, {"KTTPuan", ktt},
                   {"tur_d", dogru}});
    };
    ekle(101, "ZEYNEP CAN", "8B", "2", "Merkez", 350, 0, 10);
    ekle(102, "BURAK DEMİR", "8A", "1", "Atatürk", 420, 90, 12);
    ekle(103, "CEYDA ARSLAN", " 8A", "2", "Merkez", 300, 95, 12);
    ekle(104, "DERYA BAL", "8B", "1", "Atatürk", 380, 80, 8);
    ekle(105, "EMRE UZ", "8A", "1", "Merkez", 500, 70, 5);
}

void kttYaz(bool ktt)
{
    ayarYaz(ctx().VeriYolu + QStringLiteral("\\KTT.ini"), QStringLiteral("ACIKLAMA"),
              QStringLiteral("3"), ktt ? QStringLiteral("1") : QStringLiteral("0"));
}

ExpectedBox kullanilamiyor()
{
    return {.textContains = QStringLiteral("Bu işlev henüz kullanılamıyor."), .title = QStringLiteral("Dikkat"),
            .icon = Icon::Information};
}

} // namespace

class TstGenelSiraliListe : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void loading();
    void familyAndTopicScan_data();
    void familyAndTopicScan();
    void emptyExamSaysSoAndPrintsNothing();
    void orders_data();
    void orders();
    void printingKeepsTheWindowsSize();
    void printing_data();
    void printing();
    void groupsEqualButForCase_data();
    void groupsEqualButForCase();
    void netOrderRankBox();
    void phoneChoice_data();
    void phoneChoice();
    void scoreBoxes();
    void searchPopup_data();
    void searchPopup();
    void helpAndExit();
    void pressesDuringOrderingWait_data();
    void pressesDuringOrderingWait();
};

void TstGenelSiraliListe::loading()
{
    ListTestRoot k;
    ornekSinav(k);
    frm_Genel_sirali_liste w;
    w.show();
    QCOMPARE(w.windowTitle(), QStringLiteral("Genel Sıralı Listeler"));
    QCOMPARE(bul<QLineEdit>(w, "txtSinavNo")->text(), QStringLiteral("3"));
    QCOMPARE(bul<QLineEdit>(w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
    QCOMPARE(bul<QLineEdit>(w, "txtSinavTarih")->text(), QStringLiteral("12.12.2026"));
    QCOMPARE(ogeler(w, "cmb_sinifbas"), (QStringList{"", "1 / 8A", "1 / 8B", "2 / 8A", "2 / 8B"}));
    QCOMPARE(ogeler(w, "cmb_sinifbit"), (QStringList{"", "1 / 8A", "1 / 8B", "2 / 8A", "2 / 8B"}));
    QCOMPARE(ogeler(w, "CmbTelefon"), TelefonKaynaklari());
    QCOMPARE(bul<QComboBox>(w, "CmbTelefon")->currentIndex(), 0);
    QVERIFY(!bul(w, "CmbTelefon")->isVisible());
    QVERIFY(bul<QRadioButton>(w, "siralama(3)")->isChecked());
    QVERIFY(bul<QRadioButton>(w, "Option2")->isChecked());
    QVERIFY(!bul(w, "Option2")->isVisible());
    QVERIFY(!bul(w, "Check_genelsira")->isVisible());
    QVERIFY(bul<QCheckBox>(w, "chkaciklama")->isChecked());
    QVERIFY(!bul(w, "spread")->isVisible());
    // The whole exam, in number order, students without an answer record left out.
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), (QStringList{"101", "102", "103", "104", "105"}));
    QVERIFY(!ctx().SinavDbAcik);
    k.dogrula();
}

void TstGenelSiraliListe::familyAndTopicScan_data()
{
    QTest::addColumn<int>("besDers");
    QTest::addColumn<QString>("ktt");
    QTest::addColumn<QString>("secili");
    QTest::addColumn<bool>("kttSinavi");
    QTest::newRow("five/six courses") << 1 << "" << "Option3(0)" << false;
    QTest::newRow("nine courses, topic scan") << 0 << "1" << "Option3(1)" << true;
    QTest::newRow("other value") << 2 << "2" << "Option3(1)" << false;
}

void TstGenelSiraliListe::familyAndTopicScan()
{
    QFETCH(int, besDers);
    QFETCH(QString, ktt);
    QFETCH(QString, secili);
    QFETCH(bool, kttSinavi);
    ListTestRoot k;
    ctx().BesDers = besDers;
    if (!ktt.isEmpty())
        ayarYaz(ctx().VeriYolu + QStringLiteral("\\KTT.ini"), QStringLiteral("ACIKLAMA"),
                  QStringLiteral("3"), ktt);
    frm_Genel_sirali_liste w;
    QVERIFY(bul<QRadioButton>(w, secili)->isChecked());
    QCOMPARE(w.KttSinavi, kttSinavi);
}

void TstGenelSiraliListe::emptyExamSaysSoAndPrintsNothing()
{
    ListTestRoot k;
    frm_Genel_sirali_liste w;
    w.show();
    QCOMPARE(ogeler(w, "cmb_sinifbas"), QStringList{""});
    k.kutular.expect({.textContains = QStringLiteral("Koşullara uygun Öğrenci bulunamadı"),
                      .title = QStringLiteral("Bulunamadı"), .icon = Icon::Information});
    fareyleBas(bul<QAbstractButton>(w, "liste_al"));
    QVERIFY(!w.rapor());
    QVERIFY(!bul(w, "bar")->isVisible());

    // A start number above the end number: the same.
    ornekSinav(k);
    kutuyaYaz(bul<QLineEdit>(w, "text_1(0)"), QStringLiteral("104"));
    kutuyaYaz(bul<QLineEdit>(w, "text_1(1)"), QStringLiteral("102"));
    k.kutular.expect({.textContains = QStringLiteral("Koşullara uygun Öğrenci bulunamadı"), .title = QStringLiteral("Bulunamadı")});
    fareyleBas(bul<QAbstractButton>(w, "liste_al"));
    QVERIFY(!w.rapor());
    k.dogrula();
}

void TstGenelSiraliListe::orders_data()
{
    QTest::addColumn<int>("sira");
    QTest::addColumn<bool>("ktt");
    QTest::addColumn<QStringList>("beklenen");
    QTest::newRow("0 number") << 0 << false << QStringList{"101", "102", "103", "104", "105"};
    QTest::newRow("1 branch, class, score") << 1 << false << QStringList{"105", "102", "104", "103", "101"};
    QTest::newRow("1 branch, class, KTT score") << 1 << true << QStringList{"102", "105", "104", "103", "101"};
    QTest::newRow("2 name") << 2 << false << QStringList{"102", "103", "104", "105", "101"};
    QTest::newRow("3 score") << 3 << false << QStringList{"105", "102", "104", "101", "103"};
    QTest::newRow("3 KTT score") << 3 << true << QStringList{"103", "102", "104", "105", "101"};
    QTest::newRow("4 school, score") << 4 << false << QStringList{"102", "104", "105", "101", "103"};
    QTest::newRow("4 school, KTT score") << 4 << true << QStringList{"102", "104", "103", "105", "101"};
    QTest::newRow("5 surname") << 5 << false << QStringList{"103", "104", "101", "102", "105"};
    QTest::newRow("6 branch, score") << 6 << false << QStringList{"105", "102", "104", "101", "103"};
    QTest::newRow("7 score with phone") << 7 << true << QStringList{"103", "102", "104", "105", "101"};
    QTest::newRow("8 net, ties on TM") << 8 << false << QStringList{"102", "103", "101", "104", "105"};
    QTest::newRow("8 net, ties on TM in a KTT exam") << 8 << true << QStringList{"102", "103", "101", "104", "105"};
}

void TstGenelSiraliListe::orders()
{
    QFETCH(int, sira);
    QFETCH(bool, ktt);
    QFETCH(QStringList, beklenen);
    ListTestRoot k;
    ornekSinav(k);
    kttYaz(ktt);
    frm_Genel_sirali_liste w;
    fareyleBas(bul<QRadioButton>(w, QStringLiteral("siralama(%1)").arg(sira)));
    listeyiAl(k, w);
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), beklenen);
    // Surname first only in the surname order.
    QCOMPARE(w.spread().cellText(1, sl::AdSoyad) == QLatin1String("ARSLAN CEYDA"), sira == 5);
    k.dogrula();
}

// The progress bar the press shows has its room already.
void TstGenelSiraliListe::printingKeepsTheWindowsSize()
{
    ListTestRoot k;
    ornekSinav(k);
    frm_Genel_sirali_liste w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize boyut = w.size();
    listeyiAl(k, w);
    QCOMPARE(w.size(), boyut);
    k.dogrula();
}

void TstGenelSiraliListe::printing_data()
{
    QTest::addColumn<int>("besDers");
    QTest::addColumn<int>("sira");
    QTest::addColumn<QString>("rapor"); // empty: not available yet
    QTest::newRow("school list, five/six courses") << 1 << 4 << "ar_okul_genel_sirali_liste";
    QTest::newRow("school list, nine courses") << 0 << 4 << "ar_okul_genel_sirali_liste_8";
    QTest::newRow("number list, five/six courses") << 1 << 0 << "ar_genel_sirali_listex";
    QTest::newRow("net list, nine courses") << 0 << 8 << "ar_genel_sirali_listex_8";
    QTest::newRow("score list") << 1 << 3 << "ar_genel_sirali_liste2x";
    QTest::newRow("class list, nine courses") << 0 << 1 << "ar_genel_sirali_liste2x_8";
    QTest::newRow("phone list") << 0 << 7 << "ar_Tel_genel_sirali_listex_8";
}

void TstGenelSiraliListe::printing()
{
    QFETCH(int, besDers);
    QFETCH(int, sira);
    QFETCH(QString, rapor);
    ListTestRoot k;
    ornekSinav(k);
    ctx().BesDers = besDers;
    frm_Genel_sirali_liste w;
    w.show();
    fareyleBas(bul<QRadioButton>(w, QStringLiteral("siralama(%1)").arg(sira)));
    QString onizleme;
    QStringList okullar;
    if (rapor.isEmpty()) {
        k.kutular.expect(kullanilamiyor());
    } else {
        if (!report::Viewer::printerAvailable())
            k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
        // The preview is modal over the window; once it is up and the run has ended it is read and
        // closed with Esc.
        auto* bekle = new QTimer(&w);
        bekle->setInterval(0);
        connect(bekle, &QTimer::timeout, &w, [&, bekle] {
            QWidget* v = QApplication::activeModalWidget();
            if (!v || !w.rapor() || w.rapor()->isRunning())
                return;
            bekle->stop();
            onizleme = v->objectName();
            for (const report::Page& s : w.rapor()->pages())
                for (const report::TextItem* t : s.texts())
                    if (t->rect.topLeft() == QPointF(200, 1100)) // the school under the titles
                        okullar << t->text;
            QTest::keyClick(v, Qt::Key_Escape);
        });
        bekle->start();
    }
    fareyleBas(bul<QAbstractButton>(w, "liste_al"));
    QCOMPARE(onizleme, rapor);
    if (rapor.startsWith(QLatin1String("ar_okul")))
        QCOMPARE(okullar, (QStringList{"Atatürk", "Merkez"}));
    k.dogrula();
}

void TstGenelSiraliListe::groupsEqualButForCase_data()
{
    QTest::addColumn<int>("sira");
    QTest::addColumn<QStringList>("beklenen");
    QTest::addColumn<int>("sayfalar");
    // Class 8A with branch "a" at school "Merkez"; class "8a " with branch "A" at school "MERKEZ":
    // one class, one branch and one school, ranked by score and printed on one page.
    QTest::newRow("1 class groups") << 1 << QStringList{"204", "203", "202", "201"} << 1;
    QTest::newRow("4 school groups") << 4 << QStringList{"204", "203", "202", "201"} << 1;
    QTest::newRow("6 branch groups") << 6 << QStringList{"204", "203", "202", "201"} << 1;
}

// Classes, branches and schools that differ only in letter case and blanks around are one group,
// in the class boxes too.
void TstGenelSiraliListe::groupsEqualButForCase()
{
    QFETCH(int, sira);
    QFETCH(QStringList, beklenen);
    QFETCH(int, sayfalar);
    ListTestRoot k;
    for (int i = 1; i <= 4; ++i) {
        const bool buyuk = i % 2 == 1;
        k.ogrenci(200 + i, QStringLiteral("ÖĞRENCİ %1").arg(i), buyuk ? "8A" : "8a ",
                  {{"cev_Sube", buyuk ? "a" : "A"}, {"cev_OKUL", buyuk ? "Merkez" : "MERKEZ"},
                   {"Toplampuan", 250 + 50 * i}, {"tur_d", i}});
    }
    frm_Genel_sirali_liste w;
    w.show();
    QCOMPARE(ogeler(w, "cmb_sinifbas"), (QStringList{"", "8A"}));
    fareyleBas(bul<QRadioButton>(w, QStringLiteral("siralama(%1)").arg(sira)));
    if (!report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    int basilan = 0;
    onizlemeyiOku(w, [&](report::Report& r) { basilan = r.pages().count(); });
    fareyleBas(bul<QAbstractButton>(w, "liste_al"));
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), beklenen);
    QCOMPARE(basilan, sayfalar);
    k.dogrula();
}

void TstGenelSiraliListe::netOrderRankBox()
{
    ListTestRoot k;
    frm_Genel_sirali_liste w;
    w.show();
    auto* kutu = bul<QCheckBox>(w, "Check_genelsira");
    fareyleBas(bul<QRadioButton>(w, "siralama(8)"));
    QVERIFY(kutu->isVisible());
    fareyleBas(kutu);
    fareyleBas(bul<QRadioButton>(w, "siralama(2)"));
    QVERIFY(!kutu->isVisible());
    QVERIFY(!kutu->isChecked());
    fareyleBas(bul<QRadioButton>(w, "siralama(8)"));
    QVERIFY(kutu->isVisible());
    QVERIFY(!kutu->isChecked());
}

void TstGenelSiraliListe::phoneChoice_data()
{
    QTest::addColumn<bool>("bagli");
    QTest::addColumn<bool>("dosya");
    QTest::addColumn<int>("sira");
    QTest::addColumn<bool>("gorunur");
    QTest::newRow("linked, phone order") << true << true << 7 << true;
    QTest::newRow("linked, score order") << true << true << 3 << false;
    QTest::newRow("linked file missing") << true << false << 7 << false;
    QTest::newRow("not linked") << false << true << 7 << false;
}

void TstGenelSiraliListe::phoneChoice()
{
    QFETCH(bool, bagli);
    QFETCH(bool, dosya);
    QFETCH(int, sira);
    QFETCH(bool, gorunur);
    ListTestRoot k;
    k.ogrenci(1, QStringLiteral("BİR"), QStringLiteral("8A"), {{"Telefon", "S1"}});
    k.dersane({{1, {"V-EV", "V-IS", "V-CEP", "A-IS", "A-CEP", "B-IS", "B-CEP", "O-EV", "O-CEP"}}});
    if (!dosya)
        QVERIFY(QFile::remove(ctx().DersaneYolu + QStringLiteral("/Zuvorid.Mdb")));
    ctx().DersaneBaglantisi = bagli;
    frm_Genel_sirali_liste w;
    w.show();
    fareyleBas(bul<QRadioButton>(w, QStringLiteral("siralama(%1)").arg(sira)));
    QCOMPARE(bul(w, "CmbTelefon")->isVisible(), gorunur);
    QCOMPARE(bul(w, "LblTelefon")->isVisible(), gorunur);
    if (gorunur)
        secenekSec(bul<QComboBox>(w, "CmbTelefon"), 4);
    else
        bul<QComboBox>(w, "CmbTelefon")->setCurrentIndex(4); // a choice in the hidden list, which does not count
    listeyiAl(k, w);
    QCOMPARE(w.spread().cellText(1, sl::Telefon), gorunur ? QStringLiteral("A-CEP") : QStringLiteral("S1"));
}

void TstGenelSiraliListe::scoreBoxes()
{
    ListTestRoot k;
    ornekSinav(k);
    frm_Genel_sirali_liste w;
    w.show();
    auto* bas = bul<QLineEdit>(w, "puan(0)");
    // Untouched boxes read as zero: no bound.
    listeyiAl(k, w);
    QCOMPARE(w.spread().maxRows(), 5);
    // "38" typed into the whole part reads as 380 once the box is left.
    tiklayipOdakla(bas);
    tusaBas(&w, Qt::Key_Home);
    klavyeyleYaz(&w, QStringLiteral("38"));
    tusaBas(&w, Qt::Key_Tab);
    QCOMPARE(bas->text(), QStringLiteral("380,000"));
    listeyiAl(k, w);
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), (QStringList{"105", "102", "104"}));
    // Class range from the combos: from branch 1's 8B on, branch 2 after it.
    secenekSec(bul<QComboBox>(w, "cmb_sinifbas"), QStringLiteral("1 / 8B"));
    listeyiAl(k, w);
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), (QStringList{"104"}));
    k.dogrula();
}

void TstGenelSiraliListe::searchPopup_data()
{
    QTest::addColumn<int>("kutu");
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("sonuc"); // both boxes afterwards
    QTest::newRow("end box takes the second row") << 1 << "tamam" << "102|103";
    QTest::newRow("cancel leaves the box") << 0 << "iptal" << "102|";
}

void TstGenelSiraliListe::searchPopup()
{
    QFETCH(int, kutu);
    QFETCH(QString, dugme);
    QFETCH(QString, sonuc);
    ListTestRoot k;
    ornekSinav(k);
    frm_Genel_sirali_liste w;
    w.show();
    auto* bas = bul<QLineEdit>(w, "text_1(0)");
    kutuyaYaz(bas, QStringLiteral("102"));
    auto* kutuAlani = bul<QLineEdit>(w, QStringLiteral("text_1(%1)").arg(kutu));
    kutuyaYaz(kutuAlani, QStringLiteral("102"));
    fareyleBas(bul<QAbstractButton>(w, QStringLiteral("Command2(%1)").arg(kutu)));
    QVERIFY(bul(w, "Frame6")->isVisible());
    QVERIFY(!bul(w, "Frame1")->isEnabled());
    // The students from the typed number on, in number order.
    GridTable* liste = nullptr;
    for (GridTable* g : w.findChildren<GridTable*>())
        if (g != &w.spread())
            liste = g;
    QVERIFY(liste);
    QCOMPARE(sutunMetinleri(*liste, 1), (QStringList{"102", "103", "104", "105"}));
    for (GridView* v : w.findChildren<GridView*>())
        if (v->table() == liste)
            hucreyeTikla(v, 2, 1);
    QCOMPARE(liste->activeRow(), 2);
    fareyleBas(bul<QAbstractButton>(w, dugme));
    QVERIFY(!bul(w, "Frame6")->isVisible());
    QVERIFY(bul(w, "Frame1")->isEnabled());
    QCOMPARE(bas->text() + QLatin1Char('|') + bul<QLineEdit>(w, "text_1(1)")->text(), sonuc);
    k.dogrula();
}

void TstGenelSiraliListe::helpAndExit()
{
    ListTestRoot k;
    frm_Genel_sirali_liste w;
    w.show();
    fareyleBas(bul<QAbstractButton>(w, "help"));
    QVERIFY(bul(w, "yardim")->isVisible());
    QVERIFY(!bul(w, "Frame1")->isEnabled());
    QVERIFY(bul<QPlainTextEdit>(w, "Text2")->toPlainText().startsWith(QStringLiteral("Sınava giren tüm öğrencilerin ")));
    QTest::mouseClick(bul(w, "kapat"), Qt::LeftButton);
    QVERIFY(!bul(w, "yardim")->isVisible());
    QVERIFY(bul(w, "Frame1")->isEnabled());

    // Leaving the window closes the exam database a search left open.
    VeriDosyalariniAc(SINAV_DB);
    QVERIFY(ctx().SinavDbAcik);
    fareyleBas(bul<QAbstractButton>(w, "cmd_cikis"));
    QVERIFY(!ctx().SinavDbAcik);
    QVERIFY(!w.isVisible());
}

void TstGenelSiraliListe::pressesDuringOrderingWait_data()
{
    QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
    QTest::newRow("print again") << "liste_al";
    QTest::newRow("exit") << "cmd_cikis";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("search popup") << "Command2(0)";
    QTest::newRow("close box") << "close box";
}

// The score order sorts with events let through. The user presses at every chance until the
// list shows: one list comes, ordered once, and the window is still open under it; a close asked
// for by the close box ends the run, and the window goes without showing the list.
void TstGenelSiraliListe::pressesDuringOrderingWait()
{
    QFETCH(QString, basilan);
    ListTestRoot k;
    ornekSinav(k);
    frm_Genel_sirali_liste w;
    w.show();
    const auto onizlemeler = onizlemeleriKapat(w);
    const bool kapatildi = basilan == QLatin1String("close box");
    if (!kapatildi && !report::Viewer::printerAvailable())
        k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    {
        const CalisirkenBasan basan(&w, basilan);
        fareyleBas(bul<QAbstractButton>(w, "liste_al"));
        QVERIFY(basan.pencereAcikKaldi());
    }
    QCOMPARE(*onizlemeler, kapatildi ? QStringList{} : QStringList{"ar_genel_sirali_liste2x"});
    QCOMPARE(sutunMetinleri(w.spread(), sl::No), (QStringList{"105", "102", "104", "101", "103"}));
    QCOMPARE(w.isVisible(), !kapatildi);
    QVERIFY(bul(w, "Frame1")->isEnabled());
    QVERIFY(bul(w, "text_1(0)")->isEnabled());
    k.dogrula();
}

QTEST_MAIN(TstGenelSiraliListe)
#include "tst_frm_genel_sirali_liste.moc"
