#include "GecmisSinavKoku.h"
#include "Onizleme.h"

#include "core/ExamCatalogue.h"
#include "lists/frm_SinavKarsilastirma.h"
#include "platform/grid/GridView.h"
#include "platform/report/Report.h"
#include "platform/report/Render.h"
#include "platform/report/Viewer.h"
#include "support/CalismaSirasinda.h"
#include "support/PencereTestleri.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>

namespace {

struct Pencere {
    GecmisSinavKoku k;
    std::unique_ptr<frm_SinavKarsilastirma> w;

    Pencere()
    {
        k.sonuc("2026", 4, 101, "ALİ YILMAZ", "8A", {{"Toplampuan", 300}, {"tur_d", 10}, {"tur_y", 3}});
        k.sonuc("2026", 4, 102, "AYŞE KAYA", "8B", {{"Toplampuan", 420.5}, {"tur_d", 12}});
        k.sonuc("2026", 1, 101, "ALİ YILMAZ", "8A", {{"Toplampuan", 360}, {"tur_d", 8}});
        SinavKatalogunuYukle();
        w = std::make_unique<frm_SinavKarsilastirma>();
        w->show();
    }

    void hucreTikla(int satir, int sutun)
    {
        auto* v = kontrol<GridView>(w.get(), "sprsinavno");
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(satir - 1, sutun - 1)).center());
    }

    void yaziciYokKutusu()
    {
        if (!report::Viewer::printerAvailable())
            k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
    }

    // Presses "Y&azdır" and returns the shown layout's name and first page's texts.
    std::pair<QString, QStringList> yazdir(const QString& png)
    {
        if (!report::Viewer::printerAvailable())
            k.kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı.")});
        std::pair<QString, QStringList> sonuc;
        onizlemeyiOku(*w, [&](report::Report& r) {
            sonuc = {r.objectName(), sayfaMetinleri(r.pages().at(0))};
            if (const QString yol = qEnvironmentVariable(qPrintable(png)); !yol.isEmpty())
                report::renderPageImage(r.pages().at(0), 110).save(yol);
        });
        tikla(w.get(), "liste_al");
        return sonuc;
    }
};

} // namespace

class TstFrmSinavKarsilastirma : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void examGridTicks();
    void averagesListByScore();
    void sameStudentByNumberAndName_data();
    void sameStudentByNumberAndName();
    void progressList();
    void nothingGatheredShowsNothing();
    void examGridHoldsStillDuringARun();
    void examNumbersSortAsNumbers();
    void pressesDuringAGatheringWait_data();
    void pressesDuringAGatheringWait();
};

void TstFrmSinavKarsilastirma::examGridTicks()
{
    Pencere p;
    GridTable& g = p.w->sprsinavno();
    QCOMPARE(sutunMetinleri(g, 2), (QStringList{"1", "2", "4", "5"}));
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "1", "1", "1"}));
    p.hucreTikla(2, 3);
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "0", "1", "1"}));
    p.hucreTikla(2, 1);
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "1", "1", "1"}));
    auto* isaret = kontrol<QPushButton>(p.w.get(), "cmdisaret");
    fareyleBas(isaret);
    QCOMPARE(isaret->text(), QStringLiteral("Tü&mü İşaretsiz"));
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"1", "1", "1", "1"}));
    fareyleBas(isaret);
    QCOMPARE(sutunMetinleri(g, 1), (QStringList{"0", "0", "0", "0"}));
    p.k.dogrula();
}

void TstFrmSinavKarsilastirma::averagesListByScore()
{
    Pencere p;
    fareyleBas(kontrol<QRadioButton>(p.w.get(), "optpuan"));
    const auto [ad, metinler] = p.yazdir(QStringLiteral("SINAV_RAPOR_PNG_ORTALAMA"));
    QCOMPARE(ad, QStringLiteral("ar_Gecmis_genel_sirali_liste"));
    for (const char* m : {"Tüm Girilmiş Sınav Ortalamalarının TEOGS Puan Sırasında Genel Listesi", "PUAN ORTALAMASI",
                          "AYŞE KAYA", "420,500", "330,000", "18", "3", "Sınav No : 4 Kurum İsmi : Deneme Koleji "
                          "Sınav Açıklaması : Deneme Sınavı"})
        QVERIFY2(metinler.contains(QString::fromUtf8(m)), m);
    // Highest average first.
    QVERIFY(metinler.indexOf(QStringLiteral("AYŞE KAYA")) < metinler.indexOf(QStringLiteral("ALİ YILMAZ")));
    QCOMPARE(p.w->rapor()->tag, QStringLiteral("Yapılan sınavların ortalamalarına göre sıralı liste"));
    p.k.dogrula();
}

void TstFrmSinavKarsilastirma::sameStudentByNumberAndName_data()
{
    QTest::addColumn<QString>("ilkSinavda");
    QTest::addColumn<QString>("sonSinavda");
    QTest::addColumn<QStringList>("adlar");
    const QStringList bir{"DENİZ ÖZ"};
    QTest::newRow("a blank after the name in the first exam") << "DENİZ ÖZ " << "DENİZ ÖZ" << bir;
    QTest::newRow("a blank after the name in the last exam") << "DENİZ ÖZ" << "DENİZ ÖZ " << bir;
    QTest::newRow("blanks around the name in both exams") << " DENİZ ÖZ " << "DENİZ ÖZ  " << bir;
    QTest::newRow("another spelling is another student") << "DENİZ ÖZ" << "DENIZ ÖZ" << QStringList{"DENİZ ÖZ", "DENIZ ÖZ"};
    QTest::newRow("another letter case is another student") << "DENİZ ÖZ" << "Deniz Öz" << QStringList{"DENİZ ÖZ", "Deniz Öz"};
}

// Under "Numara+Adı+Soyadı" a student is the same number and name in every exam; the blanks
// around a name are no part of it.
void TstFrmSinavKarsilastirma::sameStudentByNumberAndName()
{
    QFETCH(QString, ilkSinavda);
    QFETCH(QString, sonSinavda);
    QFETCH(QStringList, adlar);
    Pencere p;
    p.k.sonuc("2026", 1, 103, ilkSinavda, "8A", {{"Toplampuan", 310}, {"tur_d", 9}});
    p.k.sonuc("2026", 4, 103, sonSinavda, "8A", {{"Toplampuan", 330}, {"tur_d", 11}});
    fareyleBas(kontrol<QRadioButton>(p.w.get(), "OpNumaraAdiSoyadi"));
    fareyleBas(kontrol<QRadioButton>(p.w.get(), "optpuan"));
    p.yazdir(QString());
    GridTable& g = p.w->spogr();
    QStringList bulunan, sayilar, puanlar;
    for (int r = 1; r <= g.maxRows(); ++r)
        if (g.cellText(r, spogr::No) == QLatin1String("103")) {
            bulunan << g.cellText(r, spogr::AdSoyad);
            sayilar << g.cellText(r, spogr::Sayi);
            puanlar << g.cellText(r, spogr::Puan);
        }
    bulunan.sort();
    adlar.sort();
    QCOMPARE(bulunan, adlar);
    // One student averages the two exams; two students have one exam each.
    if (adlar.size() == 1) {
        QCOMPARE(sayilar, QStringList{"2"});
        QCOMPARE(puanlar, QStringList{"320,000"});
    } else {
        QCOMPARE(sayilar, (QStringList{"1", "1"}));
    }
    p.k.dogrula();
}

void TstFrmSinavKarsilastirma::progressList()
{
    Pencere p;
    fareyleBas(kontrol<QCheckBox>(p.w.get(), "chkGelisim"));
    const auto [ad, metinler] = p.yazdir(QStringLiteral("SINAV_RAPOR_PNG_GELISIM"));
    QCOMPARE(ad, QStringLiteral("ar_Gelisim_genel_sirali_liste"));
    for (const char* m : {"Numara Sırasında Genel Listesi", "İlk Sınav Sonucu", "Son 3 Sınav Ortalaması", "ALİ YILMAZ",
                          "360,000", "300,000", "TEOGS PUANI", "LGS PUANI"})
        QVERIFY2(metinler.contains(QString::fromUtf8(m)), m);
    QVERIFY(metinler.contains(QStringLiteral("İşlem Tarihi : ") + QDate::currentDate().toString("dd.MM.yyyy")));
    p.k.dogrula();
}

void TstFrmSinavKarsilastirma::nothingGatheredShowsNothing()
{
    Pencere p;
    tikla(p.w.get(), "cmdisaret");
    tikla(p.w.get(), "cmdisaret");
    p.k.kutular.expect({.textContains = QStringLiteral("Listelenecek öğrenci bulunamadı.\r\nSınav işaretlenmedi")});
    tikla(p.w.get(), "liste_al");
    QVERIFY(!p.w->rapor());
    QCOMPARE(p.w->spogr().maxRows(), 0);
    p.k.dogrula();
}

// A tick taken off while the exams are read (the run lets events through after each exam) must
// not change what is read: every exam ticked at the press counts.
void TstFrmSinavKarsilastirma::examGridHoldsStillDuringARun()
{
    Pencere p;
    fareyleBas(kontrol<QRadioButton>(p.w.get(), "optpuan"));
    QTimer::singleShot(0, p.w.get(), [&p] { p.hucreTikla(3, 1); });  // exam 4, still to be read
    p.yazdir(QString());
    GridTable& g = p.w->spogr();
    const int ali = sutunMetinleri(g, spogr::No).indexOf(QStringLiteral("101")) + 1;
    QVERIFY(ali > 0);
    QCOMPARE(g.cellText(ali, spogr::Sayi), QStringLiteral("2"));
    QCOMPARE(sutunMetinleri(g, spogr::AdSoyad), (QStringList{"AYŞE KAYA", "ALİ YILMAZ"}));
    QVERIFY(kontrol<GridView>(p.w.get(), "sprsinavno")->isEnabled());
    p.k.dogrula();
}

void TstFrmSinavKarsilastirma::examNumbersSortAsNumbers()
{
    GecmisSinavKoku k;
    k.sinavEkle(QStringLiteral("2026"), 40, QStringLiteral("20.10.2026"), 1, 3);
    k.sinavEkle(QStringLiteral("2026"), 120, QStringLiteral("25.10.2026"), 1, 3);
    SinavKatalogunuYukle();
    frm_SinavKarsilastirma w;
    w.show();
    QHeaderView* baslik = kontrol<GridView>(&w, "sprsinavno")->horizontalHeader();
    QTest::mouseClick(baslik->viewport(), Qt::LeftButton, {}, QPoint(baslik->sectionViewportPosition(1) + baslik->sectionSize(1) / 2, 3));
    QCOMPARE(sutunMetinleri(w.sprsinavno(), 2), (QStringList{"1", "2", "4", "5", "40", "120"}));
    k.dogrula();
}

void TstFrmSinavKarsilastirma::pressesDuringAGatheringWait_data()
{
    QTest::addColumn<QString>("basilan");  // a button's name, or "Esc"
    QTest::newRow("print again") << "liste_al";
    QTest::newRow("tick all") << "cmdisaret";
    QTest::newRow("exit") << "cmd_cikis";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close box";
}

// The exams are read and the list sorted by name with events let through. The user presses at
// every chance until the list shows: one list comes, as one gathering makes it, with the window
// open under it; a close asked for by the close box ends the run, and the window goes without
// showing the list.
void TstFrmSinavKarsilastirma::pressesDuringAGatheringWait()
{
    QFETCH(QString, basilan);
    Pencere p;
    fareyleBas(kontrol<QRadioButton>(p.w.get(), "optadsoyad"));
    const auto onizlemeler = onizlemeleriKapat(*p.w);
    p.yaziciYokKutusu();
    tikla(p.w.get(), "liste_al");
    const QList<QStringList> birListe = tabloMetinleri(p.w->spogr());
    QCOMPARE(*onizlemeler, QStringList{"ar_Gecmis_genel_sirali_liste"});

    onizlemeler->clear();
    const bool kapatildi = basilan == QLatin1String("close box");
    if (!kapatildi)
        p.yaziciYokKutusu();
    {
        const CalisirkenBasan basan(p.w.get(), basilan);
        tikla(p.w.get(), "liste_al");
        QVERIFY(basan.pencereAcikKaldi());
    }
    QCOMPARE(*onizlemeler, kapatildi ? QStringList{} : QStringList{"ar_Gecmis_genel_sirali_liste"});
    QCOMPARE(tabloMetinleri(p.w->spogr()), birListe);
    QCOMPARE(kontrol<QAbstractButton>(p.w.get(), "cmdisaret")->text(), QStringLiteral("Tü&mü İşaretli"));
    if (!kapatildi) {
        QVERIFY(p.w->isVisible());
        tikla(p.w.get(), "cmd_cikis");
    }
    QVERIFY(!p.w->isVisible());
    p.k.dogrula();
}

QTEST_MAIN(TstFrmSinavKarsilastirma)
#include "tst_frm_sinavkarsilastirma.moc"
