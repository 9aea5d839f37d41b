#include "KonuAnalizSinavi.h"
#include "support/AyarYaz.h"
#include "RaporOkuma.h"

#include "analysis/frm_konuanalizi.h"
#include "core/window/ProgressBar.h"
#include "core/IniAccess.h"
#include "platform/fs/DiskSteps.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Viewer.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "platform/shell/RecordingShell.h"
#include "core/Databases.h"
#include "support/CalismaSirasinda.h"
#include "support/CalismaTemposu.h"
#include "support/OlaySayaci.h"
#include "support/PencereTestleri.h"
#include "support/YavasVeritabani.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// Page layout of ar_konuanalizi: margins 250, group header 1100 high, lines 270, footer 150.
constexpr double Ust = 250, Grup = 1100, Satir = 270, GrupAlti = 150;

// A click on the cell of a grid's view, as the user makes it.
void hucreyeTikla(QWidget& w, const QString& grid, int satir, int sutun)
{
    auto* v = kontrol<QAbstractItemView>(&w, grid);
    const QRect yer = v->visualRect(v->model()->index(satir - 1, sutun - 1));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, yer.center());
}

void yaz(QWidget& w, const QString& kutu, const QString& metin)
{
    auto* k = kontrol<QLineEdit>(&w, kutu);
    k->setFocus();
    k->selectAll();
    QTest::keyClick(k, Qt::Key_Delete);
    k->home(false);
    QTest::keyClicks(k, metin);
}

} // namespace

class TstFrmKonuAnalizi : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void loadsExamAndGrids();
    void printsEachStudentsTopics_data();
    void printsEachStudentsTopics();
    void classAnalysis();
    void topicsEqualButForCaseStayApart();
    void progressShownAndEventsRunDuringCount();
    void noStudentsNoReport_data();
    void noStudentsNoReport();
    void opensPastExamWindow();
    void scanPanelSettings();
    void scanNeedsATickedTopic();
    void scanPanelStandsInFront();
    void scanGroupings_data();
    void scanGroupings();
    void excelExport();
    void excelExportCancelledOrFailed();
    void pressesDuringACountWait_data();
    void pressesDuringACountWait();
    void pressesDuringTheExportWait_data();
    void pressesDuringTheExportWait();
    void shortCountLeavesTheWindowAsItWas_data();
    void shortCountLeavesTheWindowAsItWas();
};

void TstFrmKonuAnalizi::loadsExamAndGrids()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Öğrenci Konu Analizleri"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavNo")->text(), QStringLiteral("3"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavAciklama")->text(), QStringLiteral("Deneme Sınavı"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtSinavTarih")->text(), QStringLiteral("12.12.2026"));
    QCOMPARE(w.spread().maxRows(), 19);
    QCOMPARE(w.sprExcel().maxRows(), 19);
    QCOMPARE(w.ogrenciler().maxRows(), 3);
    QVERIFY(ctx().SinavDbAcik);
    w.reject();
    QVERIFY(!ctx().SinavDbAcik);
    s.dogrula();
}

void TstFrmKonuAnalizi::printsEachStudentsTopics_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("yanlislarNeti");
    QTest::addColumn<QStringList>("matematik");
    QTest::newRow("k = 3") << 3 << "-2,67" << QStringList{"Matematik", "Sayılar", "4", "3", "1", "3,00", "50,00"};
    QTest::newRow("k = 0") << 0 << "0,00" << QStringList{"Matematik", "Sayılar", "4", "3", "1", "4,00", "50,00"};
}

void TstFrmKonuAnalizi::printsEachStudentsTopics()
{
    QFETCH(int, k);
    QFETCH(QString, yanlislarNeti);
    QFETCH(QStringList, matematik);
    KonuAnalizSinavi s{qint16(k)};
    // Booklet C for the first student of the class order, so the run's sort by booklet shows; his
    // courses' own booklets are A, as a five/six-course sheet may have them.
    ctx().BesDers = 1;
    s.sql(QStringLiteral("update OgrenciCevaplari set ogr_kitap = 'C', KitapcikTuruTurkce = 'A', KitapcikTuruMatematik "
                         "= 'A', KitapcikTuruFen = 'A' where ogr_numara = 101"));
    frm_konuanalizi w;
    w.show();
    yaziciYoksa(s);
    QString onizleme;
    QStringList baslik;
    QList<QStringList> ilk, son;
    QStringList ikinciOgrenci;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        QCOMPARE(r.pages().count(), 1);
        const report::Page& p = r.pages().at(0);
        // Each student's block: Türkçe's three lines, Matematik's and Sosyal's.
        const double blok = Grup + 5 * Satir + GrupAlti;
        baslik = satirMetinleri(p, Ust);
        for (int i = 0; i < 4; ++i) {
            ilk << satirMetinleri(p, Ust + Grup + i * Satir);
            son << satirMetinleri(p, Ust + 2 * blok + Grup + i * Satir);
        }
        ikinciOgrenci = satirMetinleri(p, Ust + blok + 400);
    }, &onizleme);
    tikla(&w, QStringLiteral("liste_al"));
    QCOMPARE(onizleme, QStringLiteral("ar_konuanalizi"));
    QCOMPARE(baslik, QStringList{"Sınav No : 3 Kurum İsmi : Deneme Koleji Sınav Açıklaması : Deneme Sınavı "
                                 "Sınav Tarihi : 12.12.2026"});
    // 102 (booklet B) comes first, then 103 (B), then 101 (C). Counts of 0 print empty.
    QCOMPARE(ilk.at(0), (QStringList{"Türkçe", "0,00", "0"}));
    QCOMPARE(ilk.at(2), (QStringList{"Türkçe", "Sözcükte Anlam", "2", "2,00", "100,00"}));
    QCOMPARE(ilk.at(3), (QStringList{"Matematik", "Sayılar", "8", yanlislarNeti, "0,00"}));
    QCOMPARE(ikinciOgrenci, (QStringList{"Öğrenci No", ":", "103", "Ad Soyad", ":", "CAN UÇ", "Sınıf", ":", "8C"}));
    QCOMPARE(son.at(3), matematik);
    QCOMPARE(w.konular().size(), 15);
    QCOMPARE(w.ogrenciler().cellText(3, 1), QStringLiteral("101"));
    // Afterwards the key table is in course code and booklet A order.
    QCOMPARE(w.spread().cellText(6, 1), QStringLiteral("Matematik"));
    QCOMPARE(w.spread().cellText(6, 5), QStringLiteral("1"));
    s.dogrula();
}

void TstFrmKonuAnalizi::classAnalysis()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    yaziciYoksa(s);
    QString onizleme;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [](report::Report&) {}, &onizleme);
    tikla(&w, QStringLiteral("cmd_dersler"));
    QCOMPARE(onizleme, QStringLiteral("ar_Ders_konuanalizi"));
    // Three classes of one student each, five topic lines each; Sosyal's come last.
    QCOMPARE(w.konularX().size(), 15);
    const SinifKonuSatiri& son = w.konularX().at(11);
    QCOMPARE((QStringList{son.konu, son.sinif}), (QStringList{"Sayılar", "8B"}));
    QCOMPARE(son.yuzde, -33.33);
    s.dogrula();
}

// Two topics of Matematik whose names differ only in letter case, their questions alternating in
// the booklets: each name is one line of a student's report and one ranked group of classes.
void TstFrmKonuAnalizi::topicsEqualButForCaseStayApart()
{
    KonuAnalizSinavi s;
    s.sql(QStringLiteral("update Kitap set k_konu = 'Ortak' where k_derskodu = 2 and k_orjsoruno in (1, 3, 5, 7)"));
    s.sql(QStringLiteral("update Kitap set k_konu = 'ortak' where k_derskodu = 2 and k_orjsoruno in (2, 4, 6, 8)"));
    frm_konuanalizi w;
    w.show();
    yaziciYoksa(s);
    QStringList konular;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::TextItem* t : p.texts())
                if (t->text.compare(QStringLiteral("ortak"), Qt::CaseInsensitive) == 0)
                    konular << t->text;
    });
    tikla(&w, QStringLiteral("liste_al"));
    // Three students, each with Türkçe's three lines, Matematik's two and Sosyal's.
    QCOMPARE(konular, (QStringList{"Ortak", "ortak", "Ortak", "ortak", "Ortak", "ortak"}));
    QCOMPARE(w.konular().size(), 18);

    yaziciYoksa(s);
    QStringList basliklar, siralar;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        for (const report::Page& p : r.pages())
            for (const report::TextItem* t : p.texts()) {
                if (t->text.compare(QStringLiteral("ortak"), Qt::CaseInsensitive) == 0)
                    basliklar << t->text;
                // A class's line: its rank, the class and its percentage.
                if (t->text.startsWith(QStringLiteral("% ")) && t->text != QLatin1String("% Net"))
                    siralar << satirMetinleri(p, t->rect.top()).value(0);
            }
    });
    tikla(&w, QStringLiteral("cmd_dersler"));
    QCOMPARE(basliklar, (QStringList{"Ortak", "ortak"}));
    QStringList matematik;
    for (const SinifKonuSatiri& k : w.konularX())
        if (k.ders.startsWith(QStringLiteral("Matematik")))
            matematik << k.konu;
    QCOMPARE(matematik, (QStringList{"Ortak", "Ortak", "Ortak", "ortak", "ortak", "ortak"}));
    // Every topic ranks its three classes 1, 2, 3; Türkçe has three topics, Matematik two, Sosyal
    // one.
    QStringList beklenen;
    for (int konu = 0; konu < 6; ++konu)
        beklenen << QStringList{"1", "2", "3"};
    QCOMPARE(siralar, beklenen);
    s.dogrula();
}

void TstFrmKonuAnalizi::progressShownAndEventsRunDuringCount()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    yaziciYoksa(s);
    // Events that arrive while the students are counted are handled then, with the progress box
    // on show and its bar drawn, before any report exists.
    bool sirasinda = false;
    QTimer bekleyen;
    bekleyen.setInterval(0);
    connect(&bekleyen, &QTimer::timeout, &w, [&] {
        auto* kutu = w.findChild<IlerlemeKutusu*>(QStringLiteral("Picture1"));
        if (!w.rapor() && kontrol(&w, "Frame1")->isVisible() && kutu->picture().pixelColor(1, 1) == QColor(255, 0, 0))
            sirasinda = true;
    });
    bekleyen.start();
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [](report::Report&) {});
    {
        const YavasVeritabani yavas(sinavDb());
        QTest::mouseClick(kontrol<QPushButton>(&w, "liste_al"), Qt::LeftButton);
    }
    bekleyen.stop();
    QVERIFY(sirasinda);
    QVERIFY(!kontrol(&w, "Frame1")->isVisible());
    s.dogrula();
}

void TstFrmKonuAnalizi::noStudentsNoReport_data()
{
    QTest::addColumn<QString>("dugme");
    QTest::addColumn<QString>("silinen");
    QTest::addColumn<QString>("neden");
    for (const char* dugme : {"liste_al", "cmd_dersler"}) {
        QTest::addRow("%s, öğrenci yok", dugme) << dugme << "delete from OgrenciCevaplari"
                                                << "Sınavda cevapları kayıtlı öğrenci yok.";
        QTest::addRow("%s, ders yok", dugme) << dugme
                                             << "update SoruSayilari set Sr_SoruSayisi = 0; delete from Kitap; "
                                                "delete from OgrenciCevaplari"
                                             << "Sınavda sorusu olan ders yok";
    }
}

// A print button whose list comes out empty says so, and why, instead of doing nothing.
void TstFrmKonuAnalizi::noStudentsNoReport()
{
    QFETCH(QString, dugme);
    QFETCH(QString, silinen);
    QFETCH(QString, neden);
    KonuAnalizSinavi s;
    for (const QString& komut : silinen.split(QLatin1Char(';')))
        s.sql(komut.trimmed());
    frm_konuanalizi w;
    s.kutular.expect({.textContains = QStringLiteral("Yazdırılacak konu analizi yok.\r\n") + neden,
                      .title = QStringLiteral("Dikkat")});
    tikla(&w, dugme);
    QVERIFY(!w.rapor());
    s.dogrula();
}

void TstFrmKonuAnalizi::opensPastExamWindow()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    QString acilan;
    QTimer::singleShot(0, &w, [&] {
        QWidget* m = QApplication::activeModalWidget();
        acilan = m ? m->objectName() : QString();
        if (m)
            tikla(m, QStringLiteral("CmdKapat"));
    });
    tikla(&w, QStringLiteral("CmdGecmisSinavKonuAnalizleri"));
    QCOMPARE(acilan, QStringLiteral("frm_GecmisSinavlarKonuAnalizListesi"));
    s.dogrula();
}

void TstFrmKonuAnalizi::scanPanelSettings()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    tikla(&w, QStringLiteral("Command2"));
    QVERIFY(kontrol(&w, "Frame2")->isVisible());
    QVERIFY(!kontrol(&w, "Frame3")->isEnabled());
    QCOMPARE(kontrol<QLineEdit>(&w, "altdeger")->text(), QStringLiteral("50.00"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtsayi")->text(), QString());
    // Courses with questions by order number; Fen has none.
    QCOMPARE(w.sprDersler().maxRows(), 3);
    QCOMPARE((QStringList{w.sprDersler().cellText(1, 2), w.sprDersler().cellText(2, 2), w.sprDersler().cellText(3, 2)}),
             (QStringList{"Sosyal", "Türkçe", "Matematik"}));
    tikla(&w, QStringLiteral("Command4"));
    QVERIFY(!kontrol(&w, "Frame2")->isVisible());
    QVERIFY(kontrol(&w, "Frame3")->isEnabled());

    const QString ini = ctx().VeriYolu + QStringLiteral("/analiz.ini");
    ayarYaz(ini, QStringLiteral("KONUANALIZI"), QStringLiteral("DEGER"), QStringLiteral("7.5"));
    ayarYaz(ini, QStringLiteral("KONUANALIZI"), QStringLiteral("SAYI"), QStringLiteral("12"));
    tikla(&w, QStringLiteral("Command2"));
    QCOMPARE(kontrol<QLineEdit>(&w, "altdeger")->text(), QStringLiteral("07.50"));
    QCOMPARE(kontrol<QLineEdit>(&w, "txtsayi")->text(), QStringLiteral("12"));

    // "Yazdır" stores both boxes as shown before it scans.
    fareyleBas(kontrol<QRadioButton>(&w, "Option6"));
    yaz(w, QStringLiteral("altdeger"), QStringLiteral("5"));
    yaz(w, QStringLiteral("txtsayi"), QStringLiteral("4"));
    fareyleBas(kontrol<QRadioButton>(&w, "optdeger(1)"));
    yaziciYoksa(s);
    QString onizleme;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [](report::Report&) {}, &onizleme);
    // Both boxes are one choice and reach the file in one write: a kill leaves both or neither.
    int yazimlar = 0;
    DiskSteps::setFailure([&](const QString& adim, const QString& yol) {
        yazimlar += adim == QLatin1String("write") && yol.endsWith(QLatin1String("/analiz.ini"));
        return false;
    });
    tikla(&w, QStringLiteral("Command3"));
    DiskSteps::setFailure({});
    QCOMPARE(yazimlar, 1);
    QCOMPARE(onizleme, QStringLiteral("ar_net2konuanalizi"));
    QCOMPARE(IniOkuYaz(QStringLiteral("GET"), ini, QStringLiteral("KONUANALIZI"), QStringLiteral("DEGER")),
             QStringLiteral("5_.__"));
    QCOMPARE(IniOkuYaz(QStringLiteral("GET"), ini, QStringLiteral("KONUANALIZI"), QStringLiteral("SAYI")), QStringLiteral("4"));
    // Scanned against 5: every line at 5 % and above.
    QCOMPARE(w.netkonular().size(), 5);
    s.dogrula();
}

void TstFrmKonuAnalizi::scanNeedsATickedTopic()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    tikla(&w, QStringLiteral("Command2"));
    s.kutular.expect({.textContains = QStringLiteral("Seçili konu adı bulunamadı.\r\nLütfen Konu seçerek tekrar deneyiniz."),
                      .title = QStringLiteral("Dikkat!"), .icon = Icon::Critical});
    tikla(&w, QStringLiteral("Command3"));
    QVERIFY(kontrol(&w, "Frame2")->isVisible());
    QVERIFY(!QFile::exists(ctx().VeriYolu + QStringLiteral("/analiz.ini")));
    s.dogrula();
}

// The scan panel opens in front of the main panel, which keeps its place and stays disabled
// until the scan is over: none of its controls is drawn again before the list is up.
void TstFrmKonuAnalizi::scanPanelStandsInFront()
{
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* ana = kontrol(&w, "Frame3");
    const QRect yer = ana->geometry();
    tikla(&w, QStringLiteral("Command2"));
    QWidget* panel = kontrol(&w, "Frame2");
    QVERIFY(panel->isVisible());
    QCOMPARE(ana->geometry(), yer);
    QVERIFY(yer.contains(panel->geometry()));
    QVERIFY(!ana->isEnabled());
    fareyleBas(kontrol<QRadioButton>(&w, "Option6"));
    QCoreApplication::processEvents();

    struct Boyamalar : QObject {
        int kez = 0;
        bool eventFilter(QObject*, QEvent* olay) override
        {
            kez += olay->type() == QEvent::Paint;
            return false;
        }
    } boyamalar;
    kontrol(&w, "txtSinavNo")->installEventFilter(&boyamalar);
    yaziciYoksa(s);
    int onizlemeyeKadar = -1;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report&) { onizlemeyeKadar = boyamalar.kez; });
    tikla(&w, QStringLiteral("Command3"));
    QCOMPARE(onizlemeyeKadar, 0);
    QVERIFY(!panel->isVisible());
    QVERIFY(ana->isEnabled());
    s.dogrula();
}

void TstFrmKonuAnalizi::scanGroupings_data()
{
    QTest::addColumn<QString>("gruplama");
    QTest::addColumn<QList<int>>("tiklananKonular");
    QTest::addColumn<QString>("sinir");
    QTest::addColumn<QString>("basliktakiSinir");
    QTest::addColumn<bool>("buyuk");
    QTest::addColumn<QString>("rapor");
    QTest::addColumn<QStringList>("satirlar");
    // Topics listed: 1 Paragraf, 2 Sözcükte Anlam (Türkçe), 3 Sayılar (Matematik). Sayılar:
    // 101 50 %, 102 0 %, 103 87,5 %; Sözcükte Anlam: 101 and 102 100 %, 103 50 %.
    QTest::newRow("one topic, below 50") << "Option5" << QList<int>{1, 3} << "5000" << "50.00" << false
                                         << "ar_netkonuanalizi" << QStringList{"102|Sayılar"};
    QTest::newRow("one topic, 50 and above") << "Option5" << QList<int>{3} << "5000" << "50.00" << true
                                             << "ar_netkonuanalizi" << QStringList{"101|Sayılar", "103|Sayılar"};
    QTest::newRow("every topic") << "Option6" << QList<int>{} << "5000" << "50.00" << true << "ar_net2konuanalizi"
                                 << QStringList{"101|Sözcükte Anlam", "101|Sayılar", "102|Sözcükte Anlam",
                                                "103|Sözcükte Anlam", "103|Sayılar"};
    QTest::newRow("chosen topics") << "Option7" << QList<int>{2, 3} << "6000" << "60.00" << false
                                   << "ar_net2konuanalizi"
                                   << QStringList{"101|Sayılar", "102|Sayılar", "103|Sözcükte Anlam"};
    // A single digit leaves the box at "5_.__": the scan applies 5 %, and so does the title.
    QTest::newRow("short limit, at and above") << "Option6" << QList<int>{} << "5" << "05.00" << true
                                               << "ar_net2konuanalizi"
                                               << QStringList{"101|Sözcükte Anlam", "101|Sayılar",
                                                              "102|Sözcükte Anlam", "103|Sözcükte Anlam",
                                                              "103|Sayılar"};
    QTest::newRow("short limit, below") << "Option7" << QList<int>{2, 3} << "5" << "05.00" << false
                                        << "ar_net2konuanalizi" << QStringList{"102|Sayılar"};
}

void TstFrmKonuAnalizi::scanGroupings()
{
    QFETCH(QString, gruplama);
    QFETCH(QList<int>, tiklananKonular);
    QFETCH(QString, sinir);
    QFETCH(QString, basliktakiSinir);
    QFETCH(bool, buyuk);
    QFETCH(QString, rapor);
    QFETCH(QStringList, satirlar);
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    tikla(&w, QStringLiteral("Command2"));
    fareyleBas(kontrol<QRadioButton>(&w, gruplama));
    tikla(&w, QStringLiteral("cmdDersSec"));
    tikla(&w, QStringLiteral("cmdDersKonulariGetir"));
    QCOMPARE(w.sp_konular().maxRows(), 3);
    // The exam database stays open from the window's opening to its closing, so the scan reads it
    // without opening it again.
    QVERIFY(ctx().SinavDbAcik);
    // Sosyal (ticked, no topics) takes the first colour, so Türkçe has the second.
    QCOMPARE(w.sp_konular().backColor(1, 2), QColor(255, 255, 220));
    QCOMPARE(w.sp_konular().backColor(3, 2), QColor(185, 209, 247));
    for (int r : tiklananKonular)
        hucreyeTikla(w, QStringLiteral("sp_konular"), r, 2);
    yaz(w, QStringLiteral("altdeger"), sinir);
    fareyleBas(kontrol<QRadioButton>(&w, buyuk ? "optdeger(1)" : "optdeger(0)"));
    yaziciYoksa(s);
    QString onizleme, baslik;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report& r) {
        baslik = r.control(rapor == QLatin1String("ar_netkonuanalizi") ? "Label15" : "Label14")->text;
    }, &onizleme);
    tikla(&w, QStringLiteral("Command3"));
    QCOMPARE(onizleme, rapor);
    QCOMPARE(baslik, QStringLiteral("Başarı Oranına Göre Öğrenci Konu Taraması     (%") + basliktakiSinir +
                         (buyuk ? " >)" : " <)"));
    QStringList secilen;
    for (const KonuSonucSatiri& k : w.netkonular())
        secilen << k.numara + "|" + k.konu;
    QCOMPARE(secilen, satirlar);
    s.dogrula();
}

void TstFrmKonuAnalizi::excelExport()
{
    KonuAnalizSinavi s;
    RecordingShell kabuk;
    const QString dosya = s.kok.yol(QStringLiteral("anahtar.xlsx"));
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya, .filter = QStringLiteral("Excel (*.xlsx)|*.xlsx")});
    frm_konuanalizi w;
    tikla(&w, QStringLiteral("Command5"));
    QCOMPARE(s.dosyalar.calls().at(0).request.proposedName, QStringLiteral("TeogsCevapAnahtarı-Sınav3.xlsx"));
    QCOMPARE(kabuk.calls(), QStringList{QStringLiteral("openDocument ") + dosya});
    SpreadsheetReader okunan(dosya);
    QCOMPARE(okunan.firstSheetName(), QStringLiteral("TEOGS Cevap Anahtarı"));
    QCOMPARE(okunan.cell(1, 1), QStringLiteral("Ders Adı"));
    // Names upper case in plain letters; places and keys as shown.
    const auto satir = [&](int r) {
        QStringList h;
        for (int c : {1, 3, 5, 6, 7, 8})
            h << okunan.cell(c, r + 1);
        return h;
    };
    QCOMPARE(satir(1), (QStringList{"TURKCE", "SOZCUKTE ANLAM", "1", "A", "4", "A"}));
    QCOMPARE(satir(4), (QStringList{"TURKCE", "PARAGRAF", "4", "", "", "D"}));
    QCOMPARE(satir(13), (QStringList{"MATEMATIK", "SAYILAR", "8", "D", "1", "D"}));
    // The window's own table is unchanged.
    QCOMPARE(w.spread().cellText(1, 1), QStringLiteral("Türkçe"));
    s.dogrula();
}

void TstFrmKonuAnalizi::excelExportCancelledOrFailed()
{
    KonuAnalizSinavi s;
    RecordingShell kabuk;
    frm_konuanalizi w;
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = QString()});
    tikla(&w, QStringLiteral("Command5"));
    // A folder that does not exist: the failure is told and nothing is opened.
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = s.kok.yol(QStringLiteral("yok/anahtar.xlsx"))});
    // Told as every failed write is: the file named whole, with its cause.
    s.kutular.expect({.textContains = QStringLiteral("yok/anahtar.xlsx\" bulunamadı: yolundaki bir klasör yok"), .title = QStringLiteral("Dikkat")});
    tikla(&w, QStringLiteral("Command5"));
    QVERIFY(kabuk.calls().isEmpty());
    s.dogrula();
}

void TstFrmKonuAnalizi::pressesDuringACountWait_data()
{
    QTest::addColumn<QString>("calistiran");
    QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
    QTest::addColumn<QString>("onizleme");
    for (const auto& [calistiran, onizleme] : {std::pair{"liste_al", "ar_konuanalizi"}, {"cmd_dersler", "ar_Ders_konuanalizi"}})
        for (const char* basilan : {"Esc", "cmd_cikis", "liste_al", "cmd_dersler", "close box"})
            QTest::addRow("%s, %s", calistiran, basilan) << calistiran << basilan << onizleme;
}

// The students are counted with events let through as the bar moves. The user presses at every
// chance until the list shows: one list comes, and the window stays open under it; a close asked
// for by the close box ends the run, and the window goes without showing the list.
void TstFrmKonuAnalizi::pressesDuringACountWait()
{
    QFETCH(QString, calistiran);
    QFETCH(QString, basilan);
    QFETCH(QString, onizleme);
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    const bool kapatildi = basilan == QLatin1String("close box");
    if (!kapatildi)
        yaziciYoksa(s);
    const auto onizlemeler = onizlemeleriKapat(w);
    {
        const CalisirkenBasan basan(&w, basilan);
        const YavasVeritabani yavas(sinavDb());
        tikla(&w, calistiran);
        QVERIFY(basan.pencereAcikKaldi());
    }
    QCOMPARE(*onizlemeler, kapatildi ? QStringList{} : QStringList{onizleme});
    QCOMPARE(w.isVisible(), !kapatildi);
    QVERIFY(kontrol(&w, "Frame3")->isEnabled());
    QVERIFY(!kontrol(&w, "Frame1")->isVisible());
    s.dogrula();
}

void TstFrmKonuAnalizi::pressesDuringTheExportWait_data()
{
    QTest::addColumn<QString>("basilan");
    for (const char* basilan : {"liste_al", "cmd_dersler", "Command3", "cmd_cikis", "Esc", "close box"})
        QTest::newRow(basilan) << basilan;
}

// The key table is written to a sheet with events let through: what is pressed meanwhile starts
// no analysis inside the export and closes nothing under it; a close asked for by the close box
// is carried out once the file is written, and then the file is not opened.
void TstFrmKonuAnalizi::pressesDuringTheExportWait()
{
    QFETCH(QString, basilan);
    KonuAnalizSinavi s;
    RecordingShell kabuk;
    const QString dosya = s.kok.yol(QStringLiteral("anahtar.xlsx"));
    s.dosyalar.expect({.kind = FileDialogKind::Save, .answer = dosya, .filter = QStringLiteral("Excel (*.xlsx)|*.xlsx")});
    frm_konuanalizi w;
    w.show();
    const bool kapatildi = basilan == QLatin1String("close box");
    const auto onizlemeler = onizlemeleriKapat(w);
    {
        const CalisirkenBasan basan(&w, basilan);
        tikla(&w, QStringLiteral("Command5"));
        QVERIFY(basan.pencereAcikKaldi());
    }
    QVERIFY(QFile::exists(dosya));
    QCOMPARE(*onizlemeler, QStringList{});
    QCOMPARE(w.isVisible(), !kapatildi);
    QCOMPARE(kabuk.calls(), kapatildi ? QStringList{} : QStringList{QStringLiteral("openDocument ") + dosya});
    QVERIFY(kontrol(&w, "Frame3")->isEnabled());
    s.dogrula();
}

void TstFrmKonuAnalizi::shortCountLeavesTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("dugme");
    for (const char* dugme : {"liste_al", "cmd_dersler", "Command3"})
        QTest::newRow(dugme) << dugme;
}

// Each count the window runs, too short for the user to see any of it: its list shows over a
// window left as it was, the main panel as it stood (enabled for a list, disabled since the scan
// panel opened) and the wait panel never shown.
void TstFrmKonuAnalizi::shortCountLeavesTheWindowAsItWas()
{
    QFETCH(QString, dugme);
    const OlayAraligi::Tempo kisa(KisaTempo);
    KonuAnalizSinavi s;
    frm_konuanalizi w;
    w.show();
    if (dugme == QLatin1String("Command3")) {
        tikla(&w, QStringLiteral("Command2"));
        tikla(&w, QStringLiteral("cmdDersSec"));
        tikla(&w, QStringLiteral("cmdDersKonulariGetir"));
        hucreyeTikla(w, QStringLiteral("sp_konular"), 3, 2);
    }
    QWidget* ana = kontrol(&w, "Frame3");
    const bool etkin = ana->isEnabled();
    yaziciYoksa(s);
    int gosterilme = 0, degisme = 0, listeyeKadar = -1;
    const OlaySayaci panel(kontrol(&w, "Frame1"), QEvent::Show, gosterilme);
    const OlaySayaci anaPanel(ana, QEvent::EnabledChange, degisme);
    bool oldugGibi = false;
    onizlemeyiKapat(&w, [&] { return w.rapor(); }, [&](report::Report&) {
        listeyeKadar = degisme;
        oldugGibi = ana->isEnabled() == etkin;
    });
    tikla(&w, dugme);
    QCOMPARE(listeyeKadar, 0);
    QVERIFY(oldugGibi);
    QCOMPARE(gosterilme, 0);
    s.dogrula();
}

QTEST_MAIN(TstFrmKonuAnalizi)
#include "tst_frm_konuanalizi.moc"
