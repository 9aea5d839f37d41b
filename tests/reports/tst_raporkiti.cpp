#include "KitTestRoot.h"
#include "support/AyarYaz.h"

#include "platform/report/Export.h"
#include "platform/report/PageSetup.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "reports/AR_BosListe.h"
#include "reports/RaporIkonlari.h"
#include "reports/frm_bosluklar.h"
#include "support/Klavye.h"
#include "support/CalismaSirasinda.h"
#include "support/DoluDisk.h"
#include "support/PencereTestleri.h"

#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

using report::Viewer;

namespace {

// A list layout whose first run, by a user who may write, has stored its margins of 777 twips as
// 13 mm, under the margin editor while the fixture lives.
struct BoslukDenemesi {
    KitTestRoot root;
    KitListesi rapor{3, QStringLiteral("ar_karne4"), 777};
    BoslukDenemesi()
    {
        root.toolbarKurulur();
        ctx().YazmaYetkisi = true;
        rapor.run();
        BoslukRaporu = &rapor;
    }
    ~BoslukDenemesi() { BoslukRaporu = nullptr; }
};

// How many pages an exported file holds: PDF page objects, RTF sections, or the sheet's page
// titles (one "Deneme Listesi" per page).
int dosyadakiSayfalar(const QString& yol)
{
    if (yol.endsWith(QLatin1String(".xlsx"))) {
        const SpreadsheetReader sayfa(yol);
        int basliklar = 0;
        for (int satir = 1; satir <= sayfa.rowCount(); ++satir)
            basliklar += sayfa.cell(1, satir) == QLatin1String("Deneme Listesi");
        return basliklar;
    }
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray icerik = f.readAll();
    if (yol.endsWith(QLatin1String(".doc")))
        return int(icerik.count("\\sectd"));
    return int(QString::fromLatin1(icerik).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

} // namespace

class TstRaporKiti : public QObject {
    Q_OBJECT
private slots:
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("^scripted "))); }
    void toolbarIsSetUpOnce();
    void stopAndPrintQualityTools();
    void exports_data();
    void exports();
    void cancelledExportWritesNothing();
    void exportOnAFullDiskSaysSoAndKeepsTheOldFile_data();
    void exportPressedDuringTheRunTakesTheWholeReport_data();
    void exportPressedDuringTheRunTakesTheWholeReport();
    void exportAfterAStopSaysTheReportWasStopped();
    void exportOnAFullDiskSaysSoAndKeepsTheOldFile();
    void turkceKarakterDuzelt_data();
    void turkceKarakterDuzelt();
    void marginsSeedThenApply();
    void readOnlyRunStoresNoMargins();
    void marginsSetOnlyByLeftOrTop_data();
    void marginsSetOnlyByLeftOrTop();
    void bastakiSayi_data();
    void bastakiSayi();
    void marginEditorTriesAndTakesBack();
    void marginEditorRefusesANumberNoMarginCanBe();
    void marginEditorKeepsRoomOnThePage_data();
    void marginEditorKeepsRoomOnThePage();
    void containerGathersPagesUntilUnloaded();
};

void TstRaporKiti::toolbarIsSetUpOnce()
{
    KitTestRoot root;
    root.toolbarKurulur();
    KitListesi r(3);
    r.run();
    r.run(); // the start handler sets up again: nothing changes
    Viewer& v = r.viewer();
    QCOMPARE(v.toolCount(), 27);
    const QList<int> gizli{0, 1, 5, 7, 8, 9, 10, 19, 20};
    for (int i = 0; i < 27; ++i)
        QCOMPARE(v.tool(i).isVisible(), !gizli.contains(i));
    const QStringList eklenen{"&Durdur", "&Word", "&Excel", "&Pdf", "KOYU", "&Sayfa Ayarları"};
    for (int i = 0; i < eklenen.size(); ++i) {
        QCOMPARE(v.tool(21 + i).caption(), eklenen[i]);
        QCOMPARE(v.tool(21 + i).id(), 21 + i);
        QCOMPARE(v.tool(21 + i).icon().isNull(), i == 5);
    }
    QCOMPARE(v.tool(2).caption(), QStringLiteral("&Yazdır"));
    QCOMPARE(v.tool(2).tooltip(), QStringLiteral("Yazıcı'ya Gönder"));
    QCOMPARE(v.tool(16).tooltip(), QStringLiteral("Sayfa İleri"));
    QCOMPARE(v.tool(25).tooltip(), QStringLiteral("YAZICI KALİTESİ: KOYU"));
    QCOMPARE(v.tool(26).tooltip(), QStringLiteral("Listenin boşluk ayarları"));
    QCOMPARE(r.printer.printQuality, -4);
    QVERIFY(RaporIkonu(100).isNull());
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

void TstRaporKiti::stopAndPrintQualityTools()
{
    KitTestRoot root;
    root.toolbarKurulur();
    KitListesi r(3);
    r.run();
    Viewer& v = r.viewer();
    fareyleBas(v.tool(KaliteAraci).button());
    QCOMPARE(v.tool(KaliteAraci).caption(), QStringLiteral("NORMAL"));
    QCOMPARE(v.tool(KaliteAraci).tooltip(), QStringLiteral("YAZICI KALİTESİ: Normal"));
    QVERIFY(!v.tool(KaliteAraci).isPressed());
    QCOMPARE(r.printer.printQuality, -3);
    r.restart(); // a restart keeps the toolbar and the quality chosen
    QCOMPARE(v.toolCount(), 27);
    QCOMPARE(r.printer.printQuality, -3);
    fareyleBas(v.tool(KaliteAraci).button());
    QCOMPARE(v.tool(KaliteAraci).caption(), QStringLiteral("KOYU"));
    QVERIFY(v.tool(KaliteAraci).isPressed());
    QCOMPARE(r.printer.printQuality, -4);

    fareyleBas(v.tool(DurdurAraci).button());
    QCOMPARE(v.tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
    QCOMPARE(v.tool(DurdurAraci).tooltip(), QStringLiteral("Active Reports'tan çık"));
    QVERIFY(r.pages().count() > 0);
    fareyleBas(v.tool(DurdurAraci).button()); // "&Kapat" unloads: the preview goes, the pages too
    QVERIFY(!r.hasViewer());
    QCOMPARE(r.pages().count(), 0);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

void TstRaporKiti::exports_data()
{
    QTest::addColumn<int>("arac");
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QString>("onerilen");
    QTest::addColumn<QString>("filtre");
    QTest::addColumn<QString>("yazilan"); // the name typed in the dialog
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QByteArray>("imza");
    QTest::newRow("word") << int(WordAraci) << "Sınav Sonuç Belgesi" << "Sınav_Sonuç_Belgesi"
                          << "Word (*.doc)|*.doc" << "sonuc.doc" << "sonuc.doc" << QByteArray("{\\rtf");
    QTest::newRow("excel") << int(ExcelAraci) << "Liste 05/06/2010" << "Liste_05_06_2010"
                           << "Excel (*.xlsx)|*.xlsx" << "liste.xlsx" << "liste.xlsx" << QByteArray("PK");
    QTest::newRow("pdf") << int(PdfAraci) << "Sınav Sonuç Belgesi" << "SinavSonucBelgesi"
                         << "Pdf (*.pdf)|*.pdf" << "sonuc.pdf" << "sonuc.pdf" << QByteArray("%PDF");
    QTest::newRow("pdf date") << int(PdfAraci) << "Liste 05-06\\2010" << "Liste05062010"
                              << "Pdf (*.pdf)|*.pdf" << "liste.pdf" << "liste.pdf" << QByteArray("%PDF");
    QTest::newRow("pdf, proposed name kept") << int(PdfAraci) << "Sınav Sonuç Belgesi" << "SinavSonucBelgesi"
                                             << "Pdf (*.pdf)|*.pdf" << "SinavSonucBelgesi" << "SinavSonucBelgesi.pdf"
                                             << QByteArray("%PDF");
}

void TstRaporKiti::exports()
{
    QFETCH(int, arac);
    QFETCH(QString, ad);
    QFETCH(QString, onerilen);
    QFETCH(QString, filtre);
    QFETCH(QString, yazilan);
    QFETCH(QString, dosya);
    QFETCH(QByteArray, imza);
    KitTestRoot root;
    root.toolbarKurulur();
    KitListesi r(40);
    r.disaAktarmaAdi = ad;
    r.run();
    const QString hedef = root.yol(dosya);
    QFile eski(hedef); // an existing file is replaced without a question
    QVERIFY(eski.open(QIODevice::WriteOnly));
    eski.write("eski");
    eski.close();
    root.files.expect({.kind = FileDialogKind::Save, .answer = root.yol(yazilan), .title = QStringLiteral("Rapor Kayıt"),
                       .filter = filtre});
    fareyleBas(r.viewer().tool(arac).button());
    QVERIFY2(root.files.verifyDone(), qPrintable(root.files.report()));
    QCOMPARE(root.files.calls().at(0).request.proposedName, root.belgeler() + QLatin1Char('/') + onerilen);
    QCOMPARE(root.files.calls().at(0).request.initialFolder, root.dir.path());
    QFile f(hedef);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(imza.size()) == imza);
    QCOMPARE(KayitDosyaYolu, hedef);
    QCOMPARE(KayitDosyaAdi, dosya);
    QCOMPARE(root.shell.calls(), QStringList{QStringLiteral("openDocument ") + hedef});
}

void TstRaporKiti::cancelledExportWritesNothing()
{
    KitTestRoot root;
    root.toolbarKurulur();
    QDir(root.belgeler()).removeRecursively(); // no documents folder: the data root is proposed
    KitListesi r(3);
    r.run();
    root.files.expect({.kind = FileDialogKind::Save, .answer = QString()});
    fareyleBas(r.viewer().tool(WordAraci).button());
    QVERIFY2(root.files.verifyDone(), qPrintable(root.files.report()));
    QCOMPARE(root.files.calls().at(0).request.proposedName, root.yol(QStringLiteral("Sınav_Sonuç_Belgesi")));
    QVERIFY(root.shell.calls().isEmpty());
    QCOMPARE(QDir(root.dir.path()).entryList({"*.doc"}, QDir::Files).size(), 0);
}

void TstRaporKiti::exportOnAFullDiskSaysSoAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("arac");
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<QString>("neden"); // what the box says after the file's name
    // Every export tells a full disk as such.
    const QString dolu = QStringLiteral("\" yazılamadı: bulunduğu diskte yer kalmadı");
    QTest::newRow("word") << int(WordAraci) << "liste.doc" << dolu;
    QTest::newRow("excel") << int(ExcelAraci) << "liste.xlsx" << dolu;
    QTest::newRow("pdf") << int(PdfAraci) << "liste.pdf" << dolu;
}

// The disk runs full in the last bytes of the file: the user is told, nothing is opened, and
// the file of that name that was there before stays as it was.
void TstRaporKiti::exportOnAFullDiskSaysSoAndKeepsTheOldFile()
{
    QFETCH(int, arac);
    QFETCH(QString, dosya);
    QFETCH(QString, neden);
    KitTestRoot root;
    root.toolbarKurulur();
    KitListesi r(400);
    r.run();
    const QString olcu = root.yol(dosya);
    if (arac == WordAraci)
        report::exportRtf(r.pages(), olcu);
    else if (arac == ExcelAraci)
        report::exportXlsx(r.pages(), olcu);
    else
        report::exportPdf(r.pages(), olcu);
    const qint64 boyut = QFileInfo(olcu).size();

    DoluDisk disk(boyut + 16 * DoluDisk::Blok);
    if (!disk.bagli())
        QSKIP("no right to mount a small disk here");
    const QString hedef = disk.yol(dosya);
    const QByteArray eski = QByteArray("eski dosya ") + QByteArray(3000, 'e');
    {
        QFile f(hedef);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(eski), eski.size());
    }
    QVERIFY(disk.doldur((boyut - 1) / DoluDisk::Blok * DoluDisk::Blok));
    root.files.expect({.kind = FileDialogKind::Save, .answer = hedef});
    // Told in words, naming the file; the program stays.
    root.boxes.expect({.textContains = dosya + neden, .title = QStringLiteral("Dikkat")});
    fareyleBas(r.viewer().tool(arac).button());
    QVERIFY2(root.files.verifyDone(), qPrintable(root.files.report()));
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    QVERIFY(root.shell.calls().isEmpty());
    QFile f(hedef);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), eski);
    QCOMPARE(disk.dosyalar(), QStringList{dosya});
}

void TstRaporKiti::exportPressedDuringTheRunTakesTheWholeReport_data()
{
    QTest::addColumn<int>("arac");
    QTest::addColumn<QString>("dosya");
    QTest::newRow("word") << int(WordAraci) << "liste.doc";
    QTest::newRow("excel") << int(ExcelAraci) << "liste.xlsx";
    QTest::newRow("pdf") << int(PdfAraci) << "liste.pdf";
    QTest::newRow("print") << int(Viewer::Print) << "baski.pdf";
}

// The user presses an export tool (or printing) while a long list is drawn in the preview: the
// press takes no part of the report; once the run has ended, the file holds every page.
void TstRaporKiti::exportPressedDuringTheRunTakesTheWholeReport()
{
    QFETCH(int, arac);
    QFETCH(QString, dosya);
    KitTestRoot root;
    root.toolbarKurulur();
    const QString hedef = root.yol(dosya);
    const bool yazici = arac != Viewer::Print || Viewer::printerAvailable();
    Viewer::setPrintDialogHandler([hedef](QPrinter& p, QWidget*) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(hedef);
        return true;
    });
    KitListesi r(2000); // 41 pages of 49 lines; the preview lets the user in at its first page
    int basilanSayfa = 0;
    r.viewer(); // the preview takes the presses from the start
    calisirkenYap(&r.viewer(), 4, [&] {
        if (r.isRunning())
            basilanSayfa = std::max(basilanSayfa, r.pages().count());
        fareyleDene(r.viewer().tool(arac).button());
    });
    r.show();
    QVERIFY2(basilanSayfa > 0, "no press came while the report was drawn");
    QVERIFY(!r.isRunning());
    const int tum = r.pages().count();
    QCOMPARE(tum, 41);
    QVERIFY(basilanSayfa < tum);
    QVERIFY2(root.files.calls().isEmpty(), qPrintable(root.files.report()));
    QVERIFY(!QFile::exists(hedef));
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));

    // Pressed again once the list is whole.
    if (arac != Viewer::Print)
        root.files.expect({.kind = FileDialogKind::Save, .answer = hedef});
    else if (!yazici)
        root.boxes.expect({.textContains = QStringLiteral("YAZICI bulunamadı"), .title = QStringLiteral("Uyarı")});
    fareyleBas(r.viewer().tool(arac).button());
    QVERIFY2(root.files.verifyDone(), qPrintable(root.files.report()));
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    if (yazici)
        QCOMPARE(dosyadakiSayfalar(hedef), tum);
}

// "&Durdur" ends the run early; an export after it holds the pages drawn until then and says
// that the report was stopped.
void TstRaporKiti::exportAfterAStopSaysTheReportWasStopped()
{
    KitTestRoot root;
    root.toolbarKurulur();
    KitListesi r(2000);
    r.viewer();
    calisirkenYap(&r.viewer(), 1, [&] { fareyleDene(r.viewer().tool(DurdurAraci).button()); });
    r.show();
    const int cizilen = r.pages().count();
    QVERIFY(cizilen > 0 && cizilen < 41);
    QCOMPARE(r.viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
    const QString hedef = root.yol(QStringLiteral("liste.pdf"));
    root.files.expect({.kind = FileDialogKind::Save, .answer = hedef});
    root.boxes.expect({.textContains = QStringLiteral("Rapor durdurulduğu için dosyada yalnızca durdurulana kadar "
                                                      "hazırlanan %1 sayfa var.")
                                           .arg(cizilen),
                       .title = QStringLiteral("Dikkat"), .icon = Icon::Information});
    fareyleBas(r.viewer().tool(PdfAraci).button());
    QVERIFY2(root.files.verifyDone(), qPrintable(root.files.report()));
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    QCOMPARE(dosyadakiSayfalar(hedef), cizilen);
    QCOMPARE(root.shell.calls(), QStringList{QStringLiteral("openDocument ") + hedef});

    // A whole run again: no word of a stop.
    r.restart();
    QCOMPARE(r.pages().count(), 41);
    root.files.expect({.kind = FileDialogKind::Save, .answer = hedef});
    fareyleBas(r.viewer().tool(PdfAraci).button());
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    QCOMPARE(dosyadakiSayfalar(hedef), 41);
}

void TstRaporKiti::turkceKarakterDuzelt_data()
{
    QTest::addColumn<QString>("girdi");
    QTest::addColumn<QString>("sonuc");
    QTest::newRow("lower") << "Sınav_Sonuç_Belgesi_öğüş" << "SinavSonucBelgesiogus";
    QTest::newRow("upper stays") << "İŞÇĞÜÖ" << "İŞÇĞÜÖ";
    QTest::newRow("empty") << "" << "";
}

void TstRaporKiti::turkceKarakterDuzelt()
{
    QFETCH(QString, girdi);
    QFETCH(QString, sonuc);
    QCOMPARE(TurkceKarakterDuzelt(girdi), sonuc);
}

void TstRaporKiti::marginsSeedThenApply()
{
    KitTestRoot root;
    root.toolbarKurulur();
    ctx().YazmaYetkisi = true;
    KitListesi r(3, QStringLiteral("ar_karne4"), 777);
    r.run();
    QCOMPARE(r.pageSetup.leftMargin, 777.0); // first run: the design margins stay and are stored
    const QString ini = BoslukDosyasi();
    QVERIFY(ini.startsWith(root.dir.path()));
    for (const char* k : {"sol", "ust", "sag", "alt"})
        QCOMPARE(IniOkuYaz("GET", ini, "ar_karne4", k), QStringLiteral("13"));
    r.restart();
    QCOMPARE(r.pageSetup.leftMargin, 737.0); // 13 mm
    QCOMPARE(r.pageSetup.bottomMargin, 737.0);
    QCOMPARE(r.pages().at(0).findText(QStringLiteral("Deneme Listesi"))->rect.left(), 737.0);
}

// A user who may only look runs a report with its design margins and writes no margins file.
void TstRaporKiti::readOnlyRunStoresNoMargins()
{
    KitTestRoot root;
    root.toolbarKurulur();
    ctx().YazmaYetkisi = false;
    KitListesi r(3, QStringLiteral("ar_karne4"), 777);
    r.run();
    QCOMPARE(r.pageSetup.leftMargin, 777.0);
    QCOMPARE(r.pages().at(0).findText(QStringLiteral("Deneme Listesi"))->rect.left(), 777.0);
    QVERIFY(!QFileInfo::exists(BoslukDosyasi()));
}

// A stored margin is a whole number of millimetres within what the margin editor takes: another
// text is told once, naming the key and why, and the report keeps its design margins (the file
// keeps what the user wrote).
void TstRaporKiti::marginsSetOnlyByLeftOrTop_data()
{
    QTest::addColumn<QString>("sol");
    QTest::addColumn<QString>("ust");
    QTest::addColumn<double>("solTwip");
    QTest::addColumn<double>("ustTwip");
    QTest::addColumn<QString>("soylenen"); // empty: no box
    const QString tamDegil = QStringLiteral("boşluğu bir tam sayı değil");
    const QString aralik = QStringLiteral("boşluğu 0 ile 32767 arasında olmalıdır");
    QTest::newRow("left 0, top 10 applies") << "0" << "10" << 0.0 << 567.0 << "";
    QTest::newRow("both 0: not set") << "0" << "0" << 777.0 << 777.0 << "";
    QTest::newRow("not numeric: told") << "x" << "" << 777.0 << 777.0 << "sol=x " + tamDegil;
    QTest::newRow("an exponent: told") << "1e3" << "10" << 777.0 << 777.0 << "sol=1e3 " + tamDegil;
    QTest::newRow("1e308: told") << "10" << "1e308" << 777.0 << 777.0 << "ust=1e308 " + tamDegil;
    QTest::newRow("twenty digits: told") << "12345678901234567890" << "10" << 777.0 << 777.0
                                         << "sol=12345678901234567890 " + tamDegil;
    QTest::newRow("a fraction: told") << "12,5" << "10" << 777.0 << 777.0 << "sol=12,5 " + tamDegil;
    QTest::newRow("negative: told") << "-5" << "10" << 777.0 << 777.0 << "sol=-5 " + aralik;
    QTest::newRow("past the editor's limit: told") << "10" << "40000" << 777.0 << 777.0 << "ust=40000 " + aralik;
    // An A4 page keeps 50 mm of its 210 mm shorter side to print, whichever way it is turned.
    const QString sigmaz = QStringLiteral("sayfa boşlukları kağıda sığmıyor. Sol ve sağ boşlukların toplamı (%1 mm) en "
                                          "çok 160 mm olabilir");
    QTest::newRow("left 300 mm, wider than the page: told") << "300" << "10" << 777.0 << 777.0 << sigmaz.arg(300);
    QTest::newRow("left 1000 mm: told") << "1000" << "10" << 777.0 << 777.0 << sigmaz.arg(1000);
    QTest::newRow("top 250 mm: told") << "10" << "250" << 777.0 << 777.0
                                      << QStringLiteral("Üst ve alt boşlukların toplamı (250 mm) en çok 160 mm olabilir");
    QTest::newRow("left 160 mm leaves the least room: applies") << "160" << "10" << 9072.0 << 567.0 << "";
}

void TstRaporKiti::marginsSetOnlyByLeftOrTop()
{
    QFETCH(QString, sol);
    QFETCH(QString, ust);
    QFETCH(double, solTwip);
    QFETCH(double, ustTwip);
    QFETCH(QString, soylenen);
    KitTestRoot root;
    root.toolbarKurulur();
    ctx().YazmaYetkisi = true;
    ayarYaz(BoslukDosyasi(), "ar_kit_liste", "sol", sol);
    ayarYaz(BoslukDosyasi(), "ar_kit_liste", "ust", ust);
    if (!soylenen.isEmpty())
        root.boxes.expect({.textContains = soylenen, .title = QStringLiteral("Dikkat")});
    KitListesi r(1);
    r.run();
    QCOMPARE(r.pageSetup.leftMargin, solTwip);
    QCOMPARE(r.pageSetup.topMargin, ustTwip);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    // A refused margin stays in the file as the user wrote it.
    if (!soylenen.isEmpty())
        QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_kit_liste", "sol"), sol);
}

void TstRaporKiti::bastakiSayi_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<int>("sayi");
    QTest::newRow("comma ends") << "12,5" << 12;
    QTest::newRow("half to even down") << "12.5" << 12;
    QTest::newRow("half to even up") << "13.5" << 14;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("dot") << "." << 0;
}

void TstRaporKiti::bastakiSayi()
{
    QFETCH(QString, metin);
    QFETCH(int, sayi);
    QCOMPARE(frm_bosluklar::BastakiSayi(metin), sayi);
}

void TstRaporKiti::marginEditorTriesAndTakesBack()
{
    BoslukDenemesi d;
    KitListesi& r = d.rapor;
    frm_bosluklar editor;
    editor.show();
    auto* sol = editor.findChild<QLineEdit*>(QStringLiteral("txt(0)"));
    auto* alt = editor.findChild<QLineEdit*>(QStringLiteral("txt(3)"));
    QCOMPARE(sol->text(), QStringLiteral("13"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Sayfa Boşluk Ayarları"));
    kutuyaYaz(sol, QStringLiteral("2a0")); // letters cannot be typed
    QCOMPARE(sol->text(), QStringLiteral("20"));
    kutuyaYaz(alt, QStringLiteral("12,5"));
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cmd_goster")), Qt::LeftButton);
    QCOMPARE(r.pageSetup.leftMargin, 1134.0); // the preview runs again with the trial
    QCOMPARE(r.pageSetup.bottomMargin, 680.0);
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "sol"), QStringLiteral("20"));
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cmd_cikis")), Qt::LeftButton);
    QVERIFY(!editor.isVisible());
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "sol"), QStringLiteral("13"));
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "alt"), QStringLiteral("13"));
    QCOMPARE(r.pageSetup.leftMargin, 737.0);

    frm_bosluklar ikinci; // a saved value stays on leaving
    ikinci.show();
    kutuyaYaz(ikinci.findChild<QLineEdit*>(QStringLiteral("txt(2)")), QStringLiteral("15"));
    QTest::mouseClick(ikinci.findChild<QPushButton*>(QStringLiteral("cmd_kaydet")), Qt::LeftButton);
    QTest::keyClick(&ikinci, Qt::Key_Escape);
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "ust"), QStringLiteral("15"));
    QCOMPARE(r.pageSetup.topMargin, 850.0);
}

void TstRaporKiti::marginEditorRefusesANumberNoMarginCanBe()
{
    BoslukDenemesi d;
    KitTestRoot& root = d.root;
    KitListesi& r = d.rapor;
    frm_bosluklar editor;
    editor.show();
    auto* sol = editor.findChild<QLineEdit*>(QStringLiteral("txt(0)"));
    QTest::mouseClick(sol, Qt::LeftButton);
    QTest::keyClick(sol, Qt::Key_End);
    QTest::keyClicks(sol, QStringLiteral("999999999")); // 13999999999 mm
    for (const char* dugme : {"cmd_goster", "cmd_kaydet"}) {
        root.boxes.expect({.textContains = QStringLiteral("Sayfa boşluğu en çok 32767 mm olabilir."),
                           .title = QStringLiteral("Uyarı"), .icon = Icon::Exclamation});
        QTest::mouseClick(editor.findChild<QPushButton*>(QString::fromLatin1(dugme)), Qt::LeftButton);
        QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "sol"), QStringLiteral("13"));
        QCOMPARE(r.pageSetup.leftMargin, 737.0);
    }
    QTest::keyClick(&editor, Qt::Key_Escape);
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", "sol"), QStringLiteral("13"));
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

// Margins that leave the page less than its room to print are refused in a box naming the limit,
// and nothing is tried or stored; the most that fits is taken.
void TstRaporKiti::marginEditorKeepsRoomOnThePage_data()
{
    QTest::addColumn<QString>("kutu");
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QString>("soylenen"); // empty: taken
    QTest::addColumn<QString>("anahtar");
    QTest::addColumn<QString>("saklanan");
    // The editor opens on 13 mm each way, on an A4 page: two opposite margins take at most 160 mm.
    QTest::newRow("Sol Boşluk 300") << "txt(0)" << "300" << "Sol ve sağ boşlukların toplamı (313 mm) en çok 160 mm olabilir"
                                    << "sol" << "13";
    QTest::newRow("Sol Boşluk 1000") << "txt(0)" << "1000" << "Sol ve sağ boşlukların toplamı (1013 mm) en çok 160 mm olabilir"
                                     << "sol" << "13";
    QTest::newRow("Sağ Boşluk 148") << "txt(1)" << "148" << "Sol ve sağ boşlukların toplamı (161 mm)" << "sag" << "13";
    QTest::newRow("Alt Boşluk 300") << "txt(3)" << "300" << "Üst ve alt boşlukların toplamı (313 mm) en çok 160 mm olabilir"
                                    << "alt" << "13";
    QTest::newRow("Sağ Boşluk 147 fits") << "txt(1)" << "147" << "" << "sag" << "147";
}

void TstRaporKiti::marginEditorKeepsRoomOnThePage()
{
    QFETCH(QString, kutu);
    QFETCH(QString, metin);
    QFETCH(QString, soylenen);
    QFETCH(QString, anahtar);
    QFETCH(QString, saklanan);
    BoslukDenemesi d;
    KitTestRoot& root = d.root;
    KitListesi& r = d.rapor;
    frm_bosluklar editor;
    editor.show();
    auto* k = editor.findChild<QLineEdit*>(kutu);
    kutuyaYaz(k, metin);
    if (!soylenen.isEmpty())
        root.boxes.expect({.textContains = soylenen, .title = QStringLiteral("Uyarı"), .icon = Icon::Exclamation});
    QTest::mouseClick(editor.findChild<QPushButton*>(QStringLiteral("cmd_kaydet")), Qt::LeftButton);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
    QCOMPARE(IniOkuYaz("GET", BoslukDosyasi(), "ar_karne4", anahtar), saklanan);
    if (!soylenen.isEmpty()) {
        QCOMPARE(r.pageSetup.leftMargin, 737.0);
        QCOMPARE(r.pageSetup.rightMargin, 737.0);
        QCOMPARE(r.pageSetup.bottomMargin, 737.0);
    }
    // Every text of the preview lies on the paper.
    const double en = r.pageSetup.pageSize().width();
    for (const auto& sayfa : r.pages())
        if (const auto* baslik = sayfa.findText(QStringLiteral("Deneme Listesi")))
            QVERIFY2(baslik->rect.left() < en, qPrintable(QString::number(baslik->rect.left())));
    QTest::keyClick(&editor, Qt::Key_Escape);
}

void TstRaporKiti::containerGathersPagesUntilUnloaded()
{
    KitTestRoot root;
    root.toolbarKurulur(3);
    AR_BosListe& kap = AR_BosListe::Varsayilan();
    for (int satir : {100, 60}) { // 3 and 2 pages
        KitListesi sinif(satir);
        sinif.run();
        kap.SayfalariEkle(sinif.pages());
    }
    kap.pages().commit();
    QCOMPARE(kap.pages().count(), 5);
    kap.run(); // showing it formats nothing of its own
    QCOMPARE(kap.pages().count(), 5);
    QVERIFY(kap.pages().at(2).findText(QStringLiteral("Satır 100")));
    QVERIFY(kap.pages().at(3).findText(QStringLiteral("Satır 1")));
    QVERIFY(kap.pages().at(4).findText(QStringLiteral("Satır 60")));
    QCOMPARE(kap.viewer().tool(DurdurAraci).caption(), QStringLiteral("&Kapat"));
    QCOMPARE(kap.viewer().tool(DurdurAraci).tooltip(), QStringLiteral("Çıkış"));
    QCOMPARE(kap.pageSetup.topMargin, 200.0);

    root.files.expect({.kind = FileDialogKind::Save, .answer = QString()});
    fareyleBas(kap.viewer().tool(PdfAraci).button());
    QCOMPARE(root.files.calls().at(0).request.proposedName, root.belgeler() + QStringLiteral("/KonuAnalizi"));

    int esc = 27;
    kap.keyDown(esc, 0);
    QCOMPARE(kap.pages().count(), 0);
    QVERIFY2(root.boxes.verifyDone(), qPrintable(root.boxes.report()));
}

QTEST_MAIN(TstRaporKiti)
#include "tst_raporkiti.moc"
