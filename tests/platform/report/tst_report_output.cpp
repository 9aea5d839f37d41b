#include "ListReport.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Export.h"
#include "platform/report/PageFile.h"
#include "platform/report/Render.h"
#include "platform/report/Viewer.h"
#include "platform/sheet/SpreadsheetReader.h"
#include "support/GorunenMetinler.h"
#include "support/DoluDisk.h"

#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

using namespace report;

class TstReportOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void renderedPageShowsItsItems();
    void longTextShowsAllThatFitsAndNumbersWhole_data();
    void longTextShowsAllThatFitsAndNumbersWhole();
    void aCodeIsShownWholeOrItsCutMarked_data();
    void aCodeIsShownWholeOrItsCutMarked();
    void aLineOfItsOwnIsNotLeftOutUnmarked();
    void aNumberIsNotBrokenAtItsComma_data();
    void aNumberIsNotBrokenAtItsComma();
    void aRowOfFixedPlacesKeepsEveryPlace_data();
    void aRowOfFixedPlacesKeepsEveryPlace();
    void pdfKeepsTextAndPageSizes();
    void rtfHoldsPositionedTextPageByPage();
    void rtfNamesTheLayoutsFonts();
    void xlsxLaysRunsIntoRowsAndColumns();
    void savedPagesLoadAgain();
    void failedExportKeepsTheOldFile_data();
    void failedExportKeepsTheOldFile();
    void fullDiskFailsAndKeepsTheOldFile_data();
    void fullDiskFailsAndKeepsTheOldFile();
    void xlsxIsWholeWithAFullTemporaryFolder();

private:
    static QByteArray tool(const QString& program, const QStringList& args);
    QTemporaryDir m_dir;
    ListReport m_report;
};

// A list with a framed, shaded header, a rule, a picture and Turkish text on three pages;
// the last page is landscape A5 from another report.
void TstReportOutput::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Section& header = *m_report.section("PageHeader");
    header.height = 1400;
    Control& title = *header.control("Baslik");
    title.setFont("Arial", 14, true);
    title.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    title.border.width = 20;
    title.transparent = false;
    title.backColor = QColor(220, 220, 220);
    header.addLine("Cizgi", QPointF(0, 600), QPointF(9906, 600)).lineWeight = 30;
    header.addShape("Kutu", QRectF(0, 700, 1200, 600), ShapeKind::Ellipse).backColor = Qt::red;
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    header.addPicture("Resim", QRectF(1400, 700, 1200, 600), logo);
    m_report.section("PageFooter")->control("SayfaNo")->setFont("Courier New", 9, false, false, true);
    Section& detail = *m_report.section("Detail");
    detail.addTextBox("Puan", QRectF(5000, 0, 1500, 300)).alignment = Qt::AlignRight | Qt::AlignTop;
    m_report.rows = ListReport::groupedRows({60});
    m_report.onFetch = [this](int row) {
        m_report.section("Detail")->control("Puan")->text = QStringLiteral("%1,50").arg(400 + row);
        m_report.section("Detail")->control("Metin")->text = QStringLiteral("Öğrenci Işıl Çağrı Şen %1").arg(row + 1);
    };
    m_report.run();
    ListReport small("ar_kucuk");
    small.pageSetup.paperSize = Paper::A5;
    small.pageSetup.orientation = Orientation::Landscape;
    small.rows = {"A|küçük sayfa"};
    small.run();
    m_report.pages().append(small.pages().at(0));
    QCOMPARE(m_report.pages().count(), 3);
}

QByteArray TstReportOutput::tool(const QString& program, const QStringList& args)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput();
}

void TstReportOutput::renderedPageShowsItsItems()
{
    const QImage image = renderPageImage(m_report.pages().at(0), 96);
    QCOMPARE(image.size(), QSize(794, 1123)); // A4 at 96 dpi
    const auto px = [&](double xTw, double yTw) { return image.pixelColor(int(xTw / 15), int(yTw / 15)); };
    QCOMPARE(px(1000 + 200, 1000 + 100), QColor(220, 220, 220));  // shaded title box
    QCOMPARE(px(1000 + 600, 1000 + 1000), QColor(Qt::red));        // ellipse centre
    QCOMPARE(px(1000 + 2000, 1000 + 1000), QColor(Qt::blue));      // picture
    QVERIFY(px(1000 + 4000, 1000 + 600).lightness() < 100);        // rule
    // Text leaves dark pixels inside the first detail line, none right of its box.
    int dark = 0;
    for (int x = 1000 / 15; x < 4000 / 15; ++x)
        for (int y = 2400 / 15; y < 2700 / 15; ++y)
            dark += image.pixelColor(x, y).lightness() < 128;
    QVERIFY(dark > 30);
    // Nothing strays into the margin (an underline drawn away from its text once did).
    for (int x = 0; x < 1000 / 15 - 1; ++x)
        for (int y = 0; y < image.height(); ++y)
            QVERIFY2(image.pixelColor(x, y) == QColor(Qt::white), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The underlined page number has its line under it.
    const QRectF footer = m_report.pages().at(0).findText("Sayfa 1 / 2")->rect;
    int longestRow = 0;
    for (int y = int(footer.top() / 15); y < int(footer.bottom() / 15); ++y) {
        int inked = 0;
        for (int x = int(footer.left() / 15); x < int(footer.left() / 15) + 60; ++x)
            inked += image.pixelColor(x, y).lightness() < 230;
        longestRow = std::max(longestRow, inked);
    }
    QCOMPARE(longestRow, 60);
    QCOMPARE(renderPageImage(m_report.pages().at(2), 96).size(), QSize(794, 559)); // A5 landscape
    if (qEnvironmentVariableIsSet("SINAV_RENDER_OUT"))
        image.save(qEnvironmentVariable("SINAV_RENDER_OUT"));
}

void TstReportOutput::longTextShowsAllThatFitsAndNumbersWhole_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QFont>("yazi");
    QTest::addColumn<QSizeF>("kutu");
    QTest::addColumn<int>("satir");
    QTest::addColumn<QString>("gosterilmeyen"); // the number the box has no room for, its one fault
    const QString sinav =
        QStringLiteral("Sınav No : 1 Kurum : Deneme Koleji Açıklama : Deneme Sınavı Tarih : 01.10.2026");
    const QFont kalin = makeFont("Arial", 10, true);
    const QFont arial8 = makeFont("Arial", 8);
    QTest::newRow("one line tall: drawn smaller to show the date whole")
        << sinav << kalin << QSizeF(3000, 300) << 2 << "";
    QTest::newRow("two lines tall: drawn smaller to show the date whole")
        << sinav << kalin << QSizeF(3000, 500) << 2 << "";
    QTest::newRow("three lines tall: the whole text") << sinav << kalin << QSizeF(3000, 900) << 3 << "";
    QTest::newRow("a name keeps the letters of its surname that fit")
        << "Zeynep Sude Çakıroğlu Karaosmanoğlu" << arial8 << QSizeF(1550, 230) << 1 << "";
    QTest::newRow("a name in a box shorter than a line")
        << "Zeynep Sude Çakıroğlu Karaosmanoğlu" << arial8 << QSizeF(1550, 170) << 1 << "";
    QTest::newRow("a number wider than a box shorter than a line is drawn smaller")
        << "487,654" << arial8 << QSizeF(500, 170) << 1 << "";
    QTest::newRow("a range of dates wider than its box is drawn smaller")
        << "01.10.2026-15.10.2026" << arial8 << QSizeF(1000, 230) << 1 << "";
    QTest::newRow("a rank too wide at half size shows what fits, the cut marked, a fault of its box")
        << "12345/23456" << makeFont("Arial", 9) << QSizeF(510, 240) << 1 << "12345/23456";
    QTest::newRow("a label's number too wide at half size shows what fits, the cut marked")
        << "No: 2147483647" << arial8 << QSizeF(300, 230) << 2 << "2147483647";
    QTest::newRow("a negative net wider than its box is drawn smaller")
        << "-123,67" << arial8 << QSizeF(480, 230) << 1 << "";
    QTest::newRow("a class with a digit is drawn smaller") << "8A-SAYISAL" << arial8 << QSizeF(500, 230) << 1 << "";
    QTest::newRow("an exam code is drawn smaller") << "LGS2026-DENEME-03" << arial8 << QSizeF(900, 230) << 1 << "";
    QTest::newRow("a code of digits and dashes is drawn smaller")
        << "2026-2027-0001-01" << arial8 << QSizeF(900, 230) << 1 << "";
    QTest::newRow("a code after its caption is drawn smaller")
        << "Sınav Kodu : 2026-2027-0001-01" << arial8 << QSizeF(1600, 230) << 1 << "";
    QTest::newRow("a phone in a narrow box is drawn smaller") << "0532-123-45-67" << arial8 << QSizeF(600, 230) << 1 << "";
    QTest::newRow("a code too wide at half size shows what fits, the cut marked")
        << "Sınav Kodu : 2026-2027-0001-01" << arial8 << QSizeF(600, 170) << 1 << "";
    QTest::newRow("a code on the second line is drawn smaller")
        << "Sınav Kodu : LGS2026-DENEME-03" << arial8 << QSizeF(900, 400) << 2 << "";
    QString cevaplar;
    for (int i = 0; i < 70; ++i)
        cevaplar += QString(i && i % 10 == 0 ? QStringLiteral(" ") : QString()) + QChar(u"ABCDE"[i % 5]);
    QTest::newRow("an answer line shows every answer that fits")
        << cevaplar << makeFont("Courier New", 11.5) << QSizeF(8900, 140) << 1 << "";
}

// A text in a box that keeps its size (a page's footer, fixed at the page's foot): the box shows
// the lines its height holds (the first always), the last cut a blank short of the box's edge with no letter left out that fits;
// a number, date or rank is never shown in part: where the box cannot show it whole the text is
// drawn smaller, and where it fits at no size down to half the box shows what fits at that size
// and marks the cut with "…" (and its box is reported too narrow). A code or phone of digits and
// dashes, a class or a code that holds a letter, is drawn smaller as a number is.
void TstReportOutput::longTextShowsAllThatFitsAndNumbersWhole()
{
    QFETCH(QString, metin);
    QFETCH(QFont, yazi);
    QFETCH(QSizeF, kutu);
    QFETCH(int, satir);
    QFETCH(QString, gosterilmeyen);
    ListReport r;
    Section& altBilgi = *r.section("PageFooter");
    altBilgi.height = std::max(altBilgi.height, kutu.height());
    altBilgi.control("SayfaNo")->visible = false;
    Control& c = altBilgi.addTextBox(QStringLiteral("Sabit"), QRectF(QPointF(), kutu), metin);
    c.font = yazi;
    r.rows = {QStringLiteral("A|B")};
    r.run();
    const Page& sayfa = r.pages().at(0);
    const TextItem* t = sayfa.findText(metin);
    QVERIFY(t);
    QCOMPARE(int(metninSatirlari(sayfa, *t).size()), satir);
    const QStringList hatalar = metinHatalari(sayfa);
    const QStringList kutuHatalari = hatalar.filter(QRegularExpression(QStringLiteral("^box: ")));
    QVERIFY2(hatalar.size() == kutuHatalari.size(), qPrintable(hatalar.join(QLatin1Char('\n'))));
    QCOMPARE(kutuHatalari.size(), gosterilmeyen.isEmpty() ? 0 : 1);
    if (!gosterilmeyen.isEmpty()) // shown in part, its cut marked, within its box
        QVERIFY2(kutuHatalari[0].contains(QStringLiteral("\"%1\" cut, the cut marked").arg(gosterilmeyen)),
                 qPrintable(kutuHatalari[0]));
}

void TstReportOutput::aCodeIsShownWholeOrItsCutMarked_data()
{
    QTest::addColumn<QString>("kod");
    for (const char* kod : {"LGS2026-DENEME-03", "LGS-2026-01", "2026\u20132027\u20130001", "8A-SAYISAL", "Kod: LGS2026-DENEME-03"})
        QTest::newRow(kod) << QString::fromUtf8(kod);
}

// A code with letters among its digits, in a box too narrow for it, is drawn smaller until it fits
// and, where not even half size holds it, shows what fits with "…" at the cut: its first part
// never reads as a shorter code.
void TstReportOutput::aCodeIsShownWholeOrItsCutMarked()
{
    QFETCH(QString, kod);
    const QFont arial8 = makeFont("Arial", 8);
    const QFontMetricsF tam(report::drawingFont(arial8));
    for (double genislik = 200; genislik < tam.horizontalAdvance(kod) + 100; genislik += 37) {
        const report::BoxText b = report::textInBox(arial8, kod, QSizeF(genislik, 230), Qt::AlignLeft | Qt::AlignVCenter);
        const QString gorunen = b.text.split('\n').join(' ');
        QVERIFY2(gorunen == kod || gorunen.endsWith(QChar(0x2026)),
                 qPrintable(QStringLiteral("%1 twips: \"%2\" at %3 pt").arg(genislik).arg(gorunen).arg(b.font.pointSizeF())));
        if (gorunen == kod)
            QVERIFY(QFontMetricsF(report::drawingFont(b.font)).horizontalAdvance(b.text.split('\n').last()) <= genislik);
    }
}

// An institution's long name over the exam's description in a box of two lines: the text is drawn
// smaller until the description shows, or the cut is marked; the description is never left out
// with nothing to say it is missing.
void TstReportOutput::aLineOfItsOwnIsNotLeftOutUnmarked()
{
    const QString ad = QStringLiteral("Atatürk Anadolu Lisesi ve Mesleki ve Teknik Anadolu Lisesi Eğitim Kampüsü.");
    const QString aciklama =
        QStringLiteral("Liselere Geçiş Sistemi Birinci Dönem Ortak Deneme Sınavı 1 (Sayısal ve Sözel Oturum)");
    QCOMPARE(ad.size(), 74);
    QCOMPARE(aciklama.size(), 84);
    for (double yukseklik : {357.0, 250.0}) {
        const report::BoxText b =
            report::textInBox(makeFont("Arial", 7, true), ad + "\n" + aciklama, QSizeF(4404, yukseklik), Qt::AlignLeft);
        QVERIFY2(b.text.contains(aciklama) || b.text.endsWith(QChar(0x2026)),
                 qPrintable(QStringLiteral("%1 at %2 pt").arg(b.text).arg(b.font.pointSizeF())));
    }
}

void TstReportOutput::aNumberIsNotBrokenAtItsComma_data()
{
    QTest::addColumn<QString>("sigan"); // what the box is just wide enough for
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QStringList>("satirlar");
    QTest::newRow("a score too wide for its box stays whole") << "412," << "412,350" << QStringList{"412,350"};
    QTest::newRow("a score moves on whole") << "Puan : 412," << "Puan : 412,350" << QStringList{"Puan :", "412,350"};
    QTest::newRow("a list of numbers breaks after a comma")
        << "1,2,3,4," << "1,2,3,4,5,6,7,8" << QStringList{"1,2,3,4,", "5,6,7,8"};
}

// A box two lines tall: a number that does not fit where its line ends goes on to the next line
// whole, and one wider than the box is drawn whole, where a list of numbers breaks
// after its last comma that fits.
void TstReportOutput::aNumberIsNotBrokenAtItsComma()
{
    QFETCH(QString, sigan);
    QFETCH(QString, metin);
    QFETCH(QStringList, satirlar);
    ListReport r;
    r.section("Detail")->height = 600;
    Control& kutu = *r.section("Detail")->control("Metin");
    kutu.setFont("Arial", 10, true);
    kutu.rect.setSize({QFontMetricsF(drawingFont(kutu.font)).horizontalAdvance(sigan) + 20, 600});
    r.rows = {QStringLiteral("A|") + metin};
    r.run();
    const Page& sayfa = r.pages().at(0);
    const QRectF yer = sayfa.findText(metin)->rect;
    QStringList cizilen;
    for (const CizilenMetin& m : cizilenMetinler(sayfa))
        if (m.taban.y() >= yer.top() && m.taban.y() <= yer.bottom())
            cizilen << m.metin;
    QCOMPARE(cizilen, satirlar);
}

void TstReportOutput::aRowOfFixedPlacesKeepsEveryPlace_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("yukseklik");
    QTest::addColumn<QStringList>("satirlar"); // place by place, as the box shows them
    // Courier New 10 pt: 120 twips a place, 25 places in a 3050-twip box.
    QTest::newRow("runs of blanks before the edge stay as they are")
        << " BCDABCDAB CD  CDABCDA  BCDABCD" << 300.0 << QStringList{" BCDABCDAB CD  CDABCDA  \u2026"};
    QTest::newRow("a row going on past a blank at the edge is marked in the blank's place")
        << "ABCDABCDABCDABCDABCDABCD  CDAB" << 300.0 << QStringList{"ABCDABCDABCDABCDABCDABCD\u2026"};
    QTest::newRow("blanks past the edge are no cut") << "ABCDABCDABCDABCDABCDABCD     " << 300.0
                                                      << QStringList{"ABCDABCDABCDABCDABCDABCD"};
    QTest::newRow("a ruler is cut at the edge, not drawn whole, the cut marked")
        << "123456789012345678901234567890" << 300.0 << QStringList{"123456789012345678901234\u2026"};
    QTest::newRow("a line that fits is drawn whole") << "  AB  C" << 300.0 << QStringList{"  AB  C"};
    QTest::newRow("each line of a taller box on its own, never broken")
        << "ABCDABCDAB CDABCDABCD ABCDABCD\n a  b" << 500.0 << QStringList{"ABCDABCDAB CDABCDABCD AB\u2026", " a  b"};
}

// A row of fixed places (an answer, key or ruler line) shows every character that fits at its
// own place, blanks included, cut at the box's edge, where a row that goes on gives its last
// place to the mark of the cut; and so again from a saved page file.
void TstReportOutput::aRowOfFixedPlacesKeepsEveryPlace()
{
    QFETCH(QString, metin);
    QFETCH(double, yukseklik);
    QFETCH(QStringList, satirlar);
    ListReport r;
    r.section("Detail")->height = yukseklik;
    Control& kutu = *r.section("Detail")->control("Metin");
    kutu.setFont("Courier New", 10);
    kutu.rect.setSize({3050, yukseklik});
    kutu.fixedPlaces = true;
    r.rows = {QStringLiteral("A|") + metin};
    r.run();
    const TextItem* t = r.pages().at(0).findText(metin);
    QVERIFY(t);
    QCOMPARE(cizilenYerler(r.pages().at(0), *t), satirlar);

    const QString yol = m_dir.filePath("SABIT.RDF");
    savePages(r.pages(), yol);
    const Page yuklenen = loadPages(yol).at(0);
    QCOMPARE(cizilenYerler(yuklenen, *yuklenen.findText(metin)), satirlar);
}

void TstReportOutput::pdfKeepsTextAndPageSizes()
{
    const QString path = m_dir.filePath("liste.pdf");
    exportPdf(m_report.pages(), path, "Genel Sıralı Liste");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.read(5) == "%PDF-");
    const QByteArray info = tool("pdfinfo", {path});
    if (info.isEmpty())
        QSKIP("poppler-utils are not installed");
    QVERIFY(QString::fromUtf8(info).contains(QRegularExpression("Pages:\\s+3\n")));
    const QString text = QString::fromUtf8(tool("pdftotext", {"-layout", path, "-"}));
    QVERIFY(text.contains("GENEL SIRALI LİSTE"));
    QVERIFY(text.contains(QStringLiteral("Öğrenci Işıl Çağrı Şen 46")));
    QVERIFY(text.contains("459,50"));
    QVERIFY(text.contains("Sayfa 2 / 2"));
    QVERIFY(text.contains(QStringLiteral("küçük sayfa")));
    const QString sizes = QString::fromUtf8(tool("pdfinfo", {"-f", "1", "-l", "3", path}));
    QVERIFY(sizes.contains(QRegularExpression("Page\\s+1 size:\\s+595[.0-9]* x 84[12][.0-9]* pts")));
    QVERIFY(sizes.contains(QRegularExpression("Page\\s+3 size:\\s+595[.0-9]* x 4(19|20)[.0-9]* pts"))); // A5 across
}

void TstReportOutput::rtfHoldsPositionedTextPageByPage()
{
    const QString path = m_dir.filePath("liste.doc");
    exportRtf(m_report.pages(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.trimmed().endsWith('}'));
    QCOMPARE(rtf.count('{'), rtf.count('}'));
    QCOMPARE(rtf.count("\\sect\\sectd"), 2);
    QVERIFY(rtf.contains("\\pgwsxn11906\\pghsxn8391\\lndscpsxn")); // the landscape page
    // First detail line: placed at its twips, Turkish letters as Unicode escapes.
    QVERIFY(rtf.contains("\\posx1000\\posy2400\\absw3000"));
    QVERIFY(rtf.contains("\\u214?\\u287?renci I\\u351?\\u305?l \\u199?a\\u287?r\\u305? \\u350?en 1\\par}"));
    QVERIFY(rtf.contains("\\qr") && rtf.contains("\\qc") && rtf.contains("\\b "));
}

// The font table names the fonts the layout names, as a PC with Word knows them, not the fonts
// that stand in for them here; each text refers to its own.
void TstReportOutput::rtfNamesTheLayoutsFonts()
{
    ListReport r("ar_yazilar");
    r.rows = {"A|satır"};
    Section& header = *r.section("PageHeader");
    const QStringList yazilar{"Arial", "Tahoma", "Times New Roman", "Courier New", "MS Sans Serif", "tahoma.ttf"};
    for (int i = 0; i < yazilar.size(); ++i)
        header.addLabel(QStringLiteral("Yazi%1").arg(i), QRectF(0, 0, 2000, 300), QStringLiteral("yazı %1").arg(i))
            .setFont(yazilar[i], 9, i % 2 == 1);
    r.run();
    const QString path = m_dir.filePath("yazilar.doc");
    exportRtf(r.pages(), path);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromLatin1(f.readAll());
    const QRegularExpressionMatch tablo = QRegularExpression(QStringLiteral("\\{\\\\fonttbl((?:\\{[^}]*\\})*)\\}")).match(rtf);
    QVERIFY(tablo.hasMatch());
    QMap<QString, QString> numaralar; // font name by its number
    for (const auto& m : QRegularExpression(QStringLiteral("\\{\\\\f(\\d+)\\\\fnil\\\\fcharset162 ([^;]*);\\}"))
                             .globalMatch(tablo.captured(1)))
        numaralar.insert(m.captured(1), m.captured(2));
    QStringList adlar = numaralar.values();
    adlar.sort();
    QCOMPARE(adlar, (QStringList{"Arial", "Courier New", "MS Sans Serif", "Tahoma", "Times New Roman"}));
    for (int i = 0; i < yazilar.size(); ++i) {
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\\\f(\\d+)\\\\fs18[^ ]* yaz\\\\u305\\? %1\\\\par").arg(i)).match(rtf);
        QVERIFY2(m.hasMatch(), qPrintable(yazilar[i]));
        QCOMPARE(numaralar.value(m.captured(1)), yazilar[i] == QLatin1String("tahoma.ttf") ? QStringLiteral("Tahoma") : yazilar[i]);
    }
}

void TstReportOutput::xlsxLaysRunsIntoRowsAndColumns()
{
    const QString path = m_dir.filePath("liste.xlsx");
    exportXlsx(m_report.pages(), path);
    const QByteArray strings = tool("unzip", {"-p", path, "xl/sharedStrings.xml"});
    if (strings.isEmpty())
        QSKIP("unzip is not installed");
    QVERIFY(strings.contains(QStringLiteral("Öğrenci Işıl Çağrı Şen 1<").toUtf8()));
    QVERIFY(strings.contains("400,50"));
    const QByteArray sheet = tool("unzip", {"-p", path, "xl/worksheets/sheet1.xml"});
    // Page 1: title row, a row for the ellipse row (no text), then lines; each line's name and
    // score share a row, in two columns.
    QRegularExpression row(R"re(<row r="(\d+)"[^>]*>(.*?)</row>)re");
    int rowsWithTwoCells = 0;
    for (auto it = row.globalMatch(QString::fromUtf8(sheet)); it.hasNext();) {
        const QString cells = it.next().captured(2);
        if (cells.count("<c ") == 2 && cells.contains(QRegularExpression(R"re(r="A\d+".*r="[B-Z]\d+")re")))
            ++rowsWithTwoCells;
    }
    QCOMPARE(rowsWithTwoCells, 60);
}

void TstReportOutput::savedPagesLoadAgain()
{
    const QString path = m_dir.filePath("USEMAP.RDF");
    savePages(m_report.pages(), path);
    const PageList loaded = loadPages(path);
    QCOMPARE(loaded.count(), 3);
    for (int p = 0; p < 3; ++p) {
        QCOMPARE(loaded.at(p).size, m_report.pages().at(p).size);
        QCOMPARE(pageTexts(loaded.at(p)), pageTexts(m_report.pages().at(p)));
        QCOMPARE(renderPageImage(loaded.at(p), 48), renderPageImage(m_report.pages().at(p), 48));
    }
    const auto texts = loaded.at(0).texts();
    QCOMPARE(texts[3]->style, texts[5]->style); // looks stay shared

    // A file cut short, or another kind of file, is refused.
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    for (const QByteArray& broken : {bytes.left(bytes.size() / 2), QByteArray("{\\rtf1 yok}")}) {
        QFile f(m_dir.filePath("bozuk.RDF"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(broken);
        f.close();
        try {
            loadPages(f.fileName());
            QFAIL("a broken file must not load");
        } catch (const PlatformError& e) {
            QCOMPARE(e.number(), 321);
        }
    }
    QVERIFY_THROWS_EXCEPTION(PlatformError, loadPages(m_dir.filePath("yok.RDF")));
}

void TstReportOutput::failedExportKeepsTheOldFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("pdf") << 0;
    QTest::newRow("rtf") << 1;
    QTest::newRow("xlsx") << 2;
}

void TstReportOutput::failedExportKeepsTheOldFile()
{
    QFETCH(int, kind);
    const std::function<void(const PageList&, const QString&)> exporter =
        kind == 0 ? [](const PageList& p, const QString& f) { exportPdf(p, f); }
        : kind == 1 ? std::function<void(const PageList&, const QString&)>(exportRtf)
                    : std::function<void(const PageList&, const QString&)>(exportXlsx);
    // A missing folder fails cleanly.
    QVERIFY_THROWS_EXCEPTION(PlatformError, exporter(m_report.pages(), m_dir.filePath("yok/dosya")));
    // An existing file is replaced without a question.
    const QString path = m_dir.filePath(QStringLiteral("eski%1").arg(kind));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("eski");
    old.close();
    exporter(m_report.pages(), path);
    QVERIFY(QFileInfo(path).size() > 100);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).filter(".part").size(), 0);
}

void TstReportOutput::fullDiskFailsAndKeepsTheOldFile_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("copies"); // of the three pages
    // The error's numbers: every export names a full disk as such.
    QTest::addColumn<QList<int>>("numbers");
    const QList<int> file{61};
    QTest::newRow("pdf") << 0 << 40 << file;
    QTest::newRow("rtf") << 1 << 40 << file;
    QTest::newRow("rtf of one page") << 1 << 0 << file;
    QTest::newRow("xlsx") << 2 << 40 << file;
    QTest::newRow("printed to a file") << 3 << 40 << file;
}

// A disk that runs full while an export writes: the export fails, whichever write the disk
// runs out in, and the file of the same name that was there before stays as it was.
void TstReportOutput::fullDiskFailsAndKeepsTheOldFile()
{
    QFETCH(int, kind);
    QFETCH(int, copies);
    const std::function<void(const PageList&, const QString&)> exporter = [kind](const PageList& p, const QString& f) {
        switch (kind) {
        case 0: exportPdf(p, f); break;
        case 1: exportRtf(p, f); break;
        case 2: exportXlsx(p, f); break;
        default: {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(f);
            printPages(p, printer);
        }
        }
    };
    PageList pages;
    for (int i = 0; i < copies; ++i)
        for (const Page& p : m_report.pages())
            pages.append(p);
    if (copies == 0)
        pages.append(m_report.pages().at(0));
    const QString whole = m_dir.filePath(QStringLiteral("tam%1").arg(kind));
    exporter(pages, whole);
    const qint64 size = QFileInfo(whole).size();
    QVERIFY(size > 0);

    DoluDisk disk(size + 64 * DoluDisk::Blok);
    if (!disk.bagli())
        QSKIP("no right to mount a small disk here");
    const QString path = disk.yol(QStringLiteral("liste"));
    QByteArray old(5000, 'e');
    old.append("eski dosya");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    // Every place the disk can run out in, to the block.
    for (qint64 free = 0; free < size; free += DoluDisk::Blok) {
        QVERIFY(disk.doldur(free));
        bool failed = false;
        try {
            exporter(pages, path);
        } catch (const PlatformError& e) {
            failed = true;
            QFETCH(QList<int>, numbers);
            QVERIFY2(numbers.contains(e.number()), qPrintable(QString::number(e.number())));
        }
        QVERIFY2(failed, qPrintable(QStringLiteral("%1 of %2 bytes free").arg(free).arg(size)));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(disk.dosyalar(), QStringList{QStringLiteral("liste")});
    }
}

// The system's temporary folder is full and the target's disk has room: the workbook is written
// whole over the old file, as its parts are kept beside it.
void TstReportOutput::xlsxIsWholeWithAFullTemporaryFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("gecici.xlsx"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("eski");
    }
    {
        DoluGeciciKlasor dolu;
        if (!dolu.hazir())
            QSKIP("no right to mount a small disk here");
        exportXlsx(m_report.pages(), path);
    }
    const SpreadsheetReader sheet(path);
    QStringList texts;
    for (int r = 1; r <= sheet.rowCount(); ++r)
        for (int c = 1; c <= 4; ++c)
            texts << sheet.cell(c, r);
    QVERIFY(texts.contains(QStringLiteral("Öğrenci Işıl Çağrı Şen 60")));
    QVERIFY(texts.contains(QStringLiteral("459,50")));
}

QTEST_MAIN(TstReportOutput)
#include "tst_report_output.moc"
