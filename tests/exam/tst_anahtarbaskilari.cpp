#include "ExamFixture.h"

#include "exam/CevapAnahtari.h"
#include "exam/ar_cevapanahtari_ozel.h"
#include "exam/ar_sabitler.h"
#include "exam/frmDersSabitleri.h"
#include "exam/frm_cevapanahtari.h"
#include "platform/dialogs/ScriptedFileDialogService.h"
#include "platform/grid/GridTable.h"
#include "platform/report/Render.h"
#include "platform/report/Viewer.h"
#include "platform/shell/RecordingShell.h"
#include "reports/RaporKiti.h"
#include "support/CizilenMetinler.h"
#include "support/PencereTestleri.h"

#include <QProcess>
#include <QStandardPaths>

using report::TextItem;

namespace {

// A data root with the exam, home and documents folder inside it, shell and file dialogs
// recorded; every preview toolbar set-up on a machine without a printer says so first.
struct Baski : ExamFixture {
    ScriptedFileDialogService dosyalar;
    RecordingShell kabuk;
    Baski()
    {
        qputenv("SINAV_VERI_YOLU", kok.dir.path().toLocal8Bit());
        qunsetenv("SINAV_SISTEM_YOLU");
        qputenv("HOME", kok.dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", kok.yol(QStringLiteral("config")).toLocal8Bit());
        QDir(kok.dir.path()).mkpath(QStringLiteral("Documents"));
    }
    void yaziciYok()
    {
        if (!report::Viewer::printerAvailable())
            kutular.expect({.textContains = QStringLiteral("Bilgisayarınızda tanımlı bir YAZICI bulunamadı."),
                            .title = QStringLiteral("Uyarı"), .icon = Icon::Critical});
    }
    // Exports the run report as PDF through its toolbar and gives the PDF's text.
    QString pdfMetni(report::Report& rapor, const QString& ad)
    {
        const QString pdf = kok.yol(ad);
        dosyalar.expect({.kind = FileDialogKind::Save, .answer = pdf, .title = QStringLiteral("Rapor Kayıt"),
                         .filter = QStringLiteral("Pdf (*.pdf)|*.pdf")});
        fareyleBas(rapor.viewer().tool(PdfAraci).button());
        if (!QFileInfo::exists(pdf))
            return {};
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return QStringLiteral("(pdftotext missing)");
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    void resimKaydet(const report::Page& sayfa, const char* ad)
    {
        if (const QString klasor = qEnvironmentVariable("SINAV_RAPOR_PNG"); !klasor.isEmpty())
            report::renderPageImage(sayfa, 96).save(klasor + QLatin1Char('/') + QLatin1String(ad));
    }
};

int adet(const report::Page& s, const QString& metin)
{
    int n = 0;
    for (const TextItem* t : s.texts())
        n += t->text == metin;
    return n;
}

} // namespace

class TstAnahtarBaskilari : public QObject {
    Q_OBJECT

    // Türkçe 3, Matematik 20 and Geometri 12 questions; booklet B's letter is the reverse place.
    static void anahtarHazirla(Baski& b)
    {
        b.dersler({{1, 3}, {2, 20}, {3, 12}});
        const QMap<int, int> sayilar{{1, 3}, {2, 20}, {3, 12}};
        for (auto it = sayilar.cbegin(); it != sayilar.cend(); ++it)
            for (int q = 1; q <= it.value(); ++q)
                b.sql(QStringLiteral("insert into Kitap (k_derskodu, k_kitapsira, k_orjsoruno, k_kitap_A, k_kitap_B, "
                                     "k_cevap_A, k_cevap_B) values (?, 4, ?, ?, ?, ?, ?)"),
                      {it.key(), q, q, it.value() + 1 - q, QString(QChar(u'A' + q % 5)),
                       QString(QChar(u'A' + (it.value() + 1 - q) % 5))});
        ctx().AktifSinavAciklamasi = QStringLiteral("Deneme Sınavı");
        ctx().AktifSinavKodu = QStringLiteral("KOD7");
        ctx().OkulIsmi = QStringLiteral("Deneme Koleji");
    }

private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }

    // Four identical blocks, two across and two down; groups fill their 30 places in code order.
    void keyPrintLayout_data()
    {
        QTest::addColumn<int>("kolon");
        QTest::addColumn<QString>("baslik");
        QTest::addColumn<QString>("alan");
        QTest::addColumn<QString>("harf");
        QTest::newRow("A: Türkçe 2") << 5 << "Deneme Sınavı\nKOD7 (-A-) Kitapçığı Cevap Anahtarı" << "fldTur2" << "C";
        QTest::newRow("A: Geometri 1 after Matematik 20") << 5 << QString() << "fldMat21" << "B";
        QTest::newRow("A: Geometri 10 is the 30th") << 5 << QString() << "fldMat30" << "A";
        QTest::newRow("B: place 1 of Türkçe") << 7 << "Deneme Sınavı\nKOD7 (-B-) Kitapçığı Cevap Anahtarı" << "fldTur1"
                                              << "B";
        QTest::newRow("no Fen course: empty") << 5 << QString() << "fldFen1" << "";
    }
    void keyPrintLayout()
    {
        QFETCH(int, kolon);
        QFETCH(QString, baslik);
        QFETCH(QString, alan);
        QFETCH(QString, harf);
        Baski b;
        anahtarHazirla(b);
        b.yaziciYok();
        ar_cevapanahtari_ozel rapor(kolon);
        rapor.run();
        QCOMPARE(rapor.pages().count(), 1);
        const report::Page& s = rapor.pages().at(0);
        QCOMPARE(s.size, QSizeF(11906, 16838));
        if (!baslik.isEmpty())
            QCOMPARE(adet(s, baslik), 4);
        QCOMPARE(adet(s, QStringLiteral("Deneme Koleji")), 4);
        QCOMPARE(rapor.control(alan)->text, harf);
        QCOMPARE(rapor.tag, QStringLiteral("Cevap Anahtarı"));
        QCOMPARE(rapor.viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
        // Block corners: the title of each copy 120 twips in from its block.
        QList<QPointF> yerler;
        for (const TextItem* t : s.texts())
            if (t->text == rapor.control(QStringLiteral("lbl_baslik"))->text)
                yerler << t->rect.topLeft();
        const double sol = rapor.pageSetup.leftMargin + 120, ust = rapor.pageSetup.topMargin + 30;
        QCOMPARE(yerler, (QList<QPointF>{{sol, ust}, {sol + 5055, ust}, {sol, ust + 7710}, {sol + 5055, ust + 7710}}));
        // Every text, in the layout's narrow font, is drawn whole in its box.
        const QStringList tasanlar = tasanMetinler(s);
        QVERIFY2(tasanlar.isEmpty(), qPrintable(tasanlar.join(QLatin1Char('\n'))));
        b.resimKaydet(s, "cevapanahtari.png");
    }

    void keyPrintFromTheWindow()
    {
        Baski b;
        anahtarHazirla(b);
        ctx().KitapcikVar = {0, 1, 1, 0, 0};
        frm_cevapanahtari w;
        QVERIFY(!bul<QWidget>(&w, QStringLiteral("cevap_C"))->isVisibleTo(&w));
        // Booklet C has no letters in the grid: no print. The hidden choice of booklet C is made up,
        // as the user cannot choose a booklet the exam does not use.
        w.CevapAnahtariKitapKolonu = 9;
        bul<QCheckBox>(&w, QStringLiteral("Check5"))->setChecked(false);
        bul<QCheckBox>(&w, QStringLiteral("Check7"))->setChecked(true);
        b.kutular.expect(b.kutu(QStringLiteral("C kitapçığının soru sıraları bulunamadı.")));
        tikla(&w, QStringLiteral("liste_al"));
        // A click on booklet B's picture prints B at once.
        b.yaziciYok();
        modalda([](QWidget* onizleme) {
            QCOMPARE(onizleme->objectName(), QStringLiteral("ar_cevapanahtari_ozel"));
            onizleme->close();
        });
        fareyleBas(bul<QToolButton>(&w, QStringLiteral("cevap_B")));
        QCOMPARE(w.CevapAnahtariKitapKolonu, 7);
        QVERIFY(bul<QCheckBox>(&w, QStringLiteral("Check6"))->isChecked());
        QVERIFY(!bul<QCheckBox>(&w, QStringLiteral("Check7"))->isChecked());
        QVERIFY(bul<QWidget>(&w, QStringLiteral("liste_al"))->isEnabled());
    }

    void keyPrintExports()
    {
        Baski b;
        anahtarHazirla(b);
        b.yaziciYok();
        ar_cevapanahtari_ozel rapor(5);
        rapor.run();
        const QString metin = b.pdfMetni(rapor, QStringLiteral("anahtar.pdf"));
        QVERIFY2(metin.contains(QStringLiteral("Kitapçığı Cevap Anahtarı")) || metin.contains(QStringLiteral("missing")),
                 qPrintable(metin));
        QCOMPARE(b.kabuk.calls().size(), 1);
    }

    // The constants as the boxes show them; Din Kültürü and the product/sum columns never print.
    void constantsPrint()
    {
        Baski b;
        frmDersSabitleri w;
        yaz(&w, QStringLiteral("TxtAritOrt(0)"), QStringLiteral("9,85"));
        yaz(&w, QStringLiteral("TxtStdSap(4)"), QStringLiteral("3,5"));
        yaz(&w, QStringLiteral("TxtKatsayi2(1)"), QString());
        yaz(&w, QStringLiteral("TxtAritOrt(5)"), QStringLiteral("777"));
        yaz(&w, QStringLiteral("TxtCarpim(0)"), QStringLiteral("888"));
        yaz(&w, QStringLiteral("TxtEnYuksek1"), QStringLiteral("500"));
        b.yaziciYok();
        ar_sabitler rapor(w.YazdirilacakMetin());
        rapor.run();
        QCOMPARE(rapor.pages().count(), 1);
        const report::Page& s = rapor.pages().at(0);
        const double sol = rapor.pageSetup.leftMargin, ust = rapor.pageSetup.topMargin;
        const QList<std::tuple<QString, double, double>> beklenen{
            {"9,85", 2800, 800 + 500},
            {"3,5", 4600, 800 + 2100},
            {"500", 2805, 800 + 4200},
            {"LGS Puan Hesaplama Sabitleri ( 100-500 puan aralığına göre )", 800, 285},
            {"PUAN =(( (Net - Aritmetik Ortalama) / Standart Sapma) * 10 + 50) * Puan Katsayısı", 2820, 800 + 2595},
            {"SOSYAL BİLGİLER ", 800, 800 + 1700}};
        for (const auto& [metin, x, y] : beklenen) {
            const TextItem* t = s.findText(metin);
            QVERIFY2(t, qPrintable(metin));
            QCOMPARE(t->rect.topLeft(), QPointF(sol + x, ust + y));
        }
        QVERIFY(!s.findText(QStringLiteral("777")));
        QVERIFY(!s.findText(QStringLiteral("888")));
        QCOMPARE(rapor.control(QStringLiteral("FldXKatSayMat"))->text, QString());
        QCOMPARE(rapor.viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
        b.resimKaydet(s, "sabitler.png");
        const QString metin = b.pdfMetni(rapor, QStringLiteral("sabitler.pdf"));
        QVERIFY2(metin.contains(QStringLiteral("9,85")) || metin.contains(QStringLiteral("missing")), qPrintable(metin));
    }
};

QTEST_MAIN(TstAnahtarBaskilari)
#include "tst_anahtarbaskilari.moc"
