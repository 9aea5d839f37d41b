#include "ListReport.h"
#include "platform/report/Tool.h"
#include "platform/report/Viewer.h"

#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QScrollArea>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <optional>

using namespace report;

// A list layout that records toolbar clicks and keys; Esc and resizing keep their defaults.
class PreviewReport : public ListReport {
public:
    QStringList clicks;
    QList<int> keys;
    void toolbarClick(Tool& tool) override { clicks << tool.caption(); }
    void keyDown(int& key, int shift) override
    {
        keys << key << shift;
        ListReport::keyDown(key, shift);
    }
};

class TstReportViewer : public QObject {
    Q_OBJECT
private slots:
    void toolbarHasStandardAndAddedTools();
    void clicksReachTheLayoutThenDoStandardWork();
    void findGoesToThePageOfTheText();
    void escapeUnloadsAndTheNextUseStartsAfresh();
    void resizeKeepsThePreviewMaximised();
    void ownerUnderThePreviewIsDrawnWhenItShowsAgain();
    void runEndDrawsThePageAgainOnlyWhenItChanged_data();
    void runEndDrawsThePageAgainOnlyWhenItChanged();
    void printWithoutPrinterSaysSo();
    void printedPagesKeepTheirSizes();
    void previewNeverReadsAReportThatIsGone_data();
    void previewNeverReadsAReportThatIsGone();
    void captionTitlesThePreview_data();
    void captionTitlesThePreview();

private:
    // Counts the paints of a widget.
    struct Paints : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            count += e->type() == QEvent::Paint;
            return false;
        }
    };
    // Counts the paints of every widget of one window.
    struct WindowPaints : QObject {
        explicit WindowPaints(const QWidget* window) : window(window) { qApp->installEventFilter(this); }
        const QWidget* window;
        int count = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            count += e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window;
            return false;
        }
    };
    static QToolButton* button(Viewer& v, const QString& caption)
    {
        for (auto* b : v.findChildren<QToolButton*>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }
};

void TstReportViewer::toolbarHasStandardAndAddedTools()
{
    PreviewReport r;
    Viewer& v = r.viewer();
    QCOMPARE(v.objectName(), QStringLiteral("ar_test_liste"));
    QCOMPARE(v.toolCount(), 21);
    QCOMPARE(v.tool(Viewer::Print).caption(), QStringLiteral("Yazdır"));
    Tool& added = v.addTool("KOYU");
    QCOMPARE(added.id(), 21);
    QCOMPARE(v.toolCount(), 22);
    added.setPressed(true);
    added.setTooltip("YAZICI KALİTESİ: KOYU");
    QVERIFY(button(v, "KOYU")->isChecked());
    added.setCaption("NORMAL");
    QVERIFY(!button(v, "KOYU"));
    QCOMPARE(button(v, "NORMAL")->toolTip(), QStringLiteral("YAZICI KALİTESİ: KOYU"));
    v.tool(0).setVisible(false);
    QVERIFY(!v.tool(0).isVisible());
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, v.tool(22));
}

void TstReportViewer::clicksReachTheLayoutThenDoStandardWork()
{
    PreviewReport r;
    r.rows = ListReport::groupedRows({100});
    r.viewer().addTool("&Word");
    r.show();
    Viewer& v = r.viewer();
    QCOMPARE(v.currentPage(), 0);
    QTest::mouseClick(button(v, "Sayfa İleri"), Qt::LeftButton);
    QTest::mouseClick(button(v, "Sayfa İleri"), Qt::LeftButton);
    QTest::mouseClick(button(v, "Sayfa İleri"), Qt::LeftButton); // stays on the last page
    QCOMPARE(v.currentPage(), 2);
    QTest::mouseClick(button(v, "Sayfa Geri"), Qt::LeftButton);
    QCOMPARE(v.currentPage(), 1);
    QTest::mouseClick(button(v, "&Word"), Qt::LeftButton);
    QCOMPARE(r.clicks, QStringList({"Sayfa İleri", "Sayfa İleri", "Sayfa İleri", "Sayfa Geri", "&Word"}));
    v.setZoom(1.0);
    QTest::mouseClick(button(v, "Yakınlaştır"), Qt::LeftButton);
    QCOMPARE(v.zoom(), 1.25);
}

void TstReportViewer::findGoesToThePageOfTheText()
{
    PreviewReport r;
    r.rows = ListReport::groupedRows({100});
    r.show();
    Viewer& v = r.viewer();
    QVERIFY(v.find("a93"));
    QCOMPARE(v.currentPage(), 2);
    QVERIFY(v.find("Sayfa 1 /")); // wraps round to the start
    QCOMPARE(v.currentPage(), 0);
    QVERIFY(!v.find("yok böyle bir metin"));
}

void TstReportViewer::escapeUnloadsAndTheNextUseStartsAfresh()
{
    PreviewReport r;
    r.rows = ListReport::groupedRows({10});
    QSignalSpy unloaded(&r, &Report::unloaded);
    // The preview is modal; Esc arrives once it is up.
    QTimer::singleShot(0, this, [&r] {
        QTest::keyClick(&r.viewer(), Qt::Key_A, Qt::ShiftModifier);
        QTest::keyClick(&r.viewer(), Qt::Key_Escape);
    });
    r.showModal();
    QCOMPARE(r.keys, QList<int>({16, 1, 65, 1, 27, 0})); // the Shift key reaches the layout too
    QCOMPARE(unloaded.count(), 1);
    QVERIFY(!r.hasViewer());
    QCOMPARE(r.pages().count(), 0);
    r.run();
    QCOMPARE(r.events, QStringList({"initialize", "start", "end", "initialize", "start", "end"}));
}

void TstReportViewer::resizeKeepsThePreviewMaximised()
{
    PreviewReport r;
    r.show();
    Viewer& v = r.viewer();
    v.resize(300, 200);
    QTRY_VERIFY(v.isMaximized());
}

// A window whose button hides its choices and previews its list: the preview, modal and
// maximised, lies over the whole window, which draws the place of its hidden choices only once
// the preview has closed, not under it while the user waits for the page.
void TstReportViewer::ownerUnderThePreviewIsDrawnWhenItShowsAgain()
{
    PreviewReport r;
    r.rows = ListReport::groupedRows({60});
    QDialog owner;
    auto* layout = new QVBoxLayout(&owner);
    auto* choices = new QLabel(QStringLiteral("Seçimler"), &owner);
    auto* print = new QPushButton(QStringLiteral("Yazdır"), &owner);
    layout->addWidget(choices);
    layout->addWidget(print);
    connect(print, &QPushButton::clicked, &owner, [&] {
        choices->hide();
        r.showModal(&owner);
    });
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget* page = r.viewer().findChild<QScrollArea*>("Sayfa")->widget();
    Paints pagePaints;
    page->installEventFilter(&pagePaints);
    std::optional<WindowPaints> underThePreview;
    bool maximised = false;
    // Once the preview is up, its run over and its page drawn, the user reads it and presses Esc.
    QTimer read;
    read.setInterval(0);
    connect(&read, &QTimer::timeout, this, [&] {
        if (QApplication::activeModalWidget() != &r.viewer() || r.isRunning() || pagePaints.count == 0)
            return;
        read.stop();
        maximised = r.viewer().isMaximized();
        QTest::keyClick(&r.viewer(), Qt::Key_Escape);
    });
    read.start();
    // Counted from the preview's run on: the press itself draws the button as it goes down and up.
    connect(&r, &Report::runStarted, this, [&] { underThePreview.emplace(&owner); });
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(maximised);
    QVERIFY(underThePreview);
    QCOMPARE(underThePreview->count, 0);
    underThePreview.reset();
    const WindowPaints shownAgain(&owner);
    QCoreApplication::processEvents();
    QVERIFY(shownAgain.count > 0);
}

// The page in view is drawn at the run's first page; when the run ends it is drawn again only if
// the run changed it.
void TstReportViewer::runEndDrawsThePageAgainOnlyWhenItChanged_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<int>("drawnAfterTheEnd");
    QTest::newRow("nothing filled in at the end") << 10 << QString() << 0;
    QTest::newRow("page count filled in at the end") << 100 << "Sayfa {page} / {pages}" << 1;
}

void TstReportViewer::runEndDrawsThePageAgainOnlyWhenItChanged()
{
    QFETCH(int, rows);
    QFETCH(QString, footer);
    QFETCH(int, drawnAfterTheEnd);
    PreviewReport r;
    r.rows = ListReport::groupedRows({rows});
    r.section("PageFooter")->control("SayfaNo")->pageFormat = footer;
    QWidget* page = r.viewer().findChild<QScrollArea*>("Sayfa")->widget();
    Paints during, after;
    page->installEventFilter(&during);
    connect(&r, &Report::runFinished, this, [&] { page->installEventFilter(&after); });
    r.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QVERIFY(during.count >= 1);
    QCOMPARE(after.count, drawnAfterTheEnd);
}

void TstReportViewer::printWithoutPrinterSaysSo()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("this machine has a printer");
    QStringList messages;
    Viewer::setMessageHandler([&](const QString& title, const QString& text) { messages << title << text; });
    Viewer::setPrintDialogHandler([](QPrinter&, QWidget*) -> bool { throw std::logic_error("no dialog expected"); });
    PreviewReport r;
    r.show();
    QTest::mouseClick(button(r.viewer(), "Yazdır"), Qt::LeftButton);
    QCOMPARE(messages, QStringList({"Uyarı", "Bilgisayarınızda tanımlı bir YAZICI bulunamadı."}));
}

void TstReportViewer::printedPagesKeepTheirSizes()
{
    QTemporaryDir dir;
    PreviewReport r;
    r.rows = ListReport::groupedRows({50});
    r.run();
    ListReport landscape;
    landscape.pageSetup.orientation = Orientation::Landscape;
    landscape.run();
    r.pages().append(landscape.pages().at(0));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("baski.pdf"));
    printPages(r.pages(), printer, -3);
    QProcess info;
    info.start("pdfinfo", {"-f", "1", "-l", "3", dir.filePath("baski.pdf")});
    if (!info.waitForFinished())
        QSKIP("poppler-utils are not installed");
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression("Pages:\\s+3\n")), qPrintable(out));
    QVERIFY(out.contains(QRegularExpression("Page\\s+3 size:\\s+842[.0-9]* x 595")));
}

// A window that prints a list a second time while the first preview is still on its way out:
// the old report goes, then events reach the old preview (a layout pass, a paint, a resize, a
// key). The preview must not read the report that is gone.
void TstReportViewer::previewNeverReadsAReportThatIsGone_data()
{
    QTest::addColumn<bool>("closedFirst");
    QTest::newRow("closed with Esc, then the report goes") << true;
    QTest::newRow("the report goes under the open preview") << false;
}

void TstReportViewer::previewNeverReadsAReportThatIsGone()
{
    QFETCH(bool, closedFirst);
    auto r = std::make_unique<PreviewReport>();
    r->rows = ListReport::groupedRows({100});
    r->show();
    QPointer<Viewer> v = &r->viewer();
    QWidget* page = v->findChild<QScrollArea*>("Sayfa")->widget();
    QVERIFY(page->sizeHint().height() > 300);
    if (closedFirst)
        QTest::keyClick(v, Qt::Key_Escape);
    r.reset();

    QVERIFY(v);
    QCOMPARE(page->sizeHint(), QSize(400, 300));
    QResizeEvent resize(QSize(640, 480), v->size());
    QCoreApplication::sendEvent(v, &resize);
    v->grab();
    QTest::keyClick(v, Qt::Key_PageDown);
    // A second report runs and shows its pages while the old preview still waits to go.
    PreviewReport next;
    next.rows = ListReport::groupedRows({30});
    next.show();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!v);
    QVERIFY(next.viewer().isVisible());
    QCOMPARE(next.pages().count(), 1);
}

void TstReportViewer::captionTitlesThePreview_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("setAtStart"); // by the layout's start, after the preview exists
    QTest::addColumn<QString>("title");
    QTest::newRow("no caption") << QString() << false << "ar_test_liste";
    QTest::newRow("caption before the preview") << "Düz Form Grafikli Karne 9 Ders" << false
                                                << "Düz Form Grafikli Karne 9 Ders";
    QTest::newRow("caption at the start of the run") << "Düz Form Grafikli Karne 5 Ders" << true
                                                     << "Düz Form Grafikli Karne 5 Ders";
}

void TstReportViewer::captionTitlesThePreview()
{
    QFETCH(QString, caption);
    QFETCH(bool, setAtStart);
    QFETCH(QString, title);
    PreviewReport r;
    r.rows = ListReport::groupedRows({5});
    if (setAtStart)
        r.onFormat = [&](Section&) { r.setCaption(caption); };
    else
        r.setCaption(caption);
    r.show();
    Viewer& v = r.viewer();
    QCOMPARE(v.windowTitle(), title);
    QCOMPARE(v.objectName(), QStringLiteral("ar_test_liste")); // tests and tools find it by this
    QCOMPARE(r.documentName(), title);
    r.tag = QStringLiteral("Sınav Sonuç Belgesi");
    QCOMPARE(r.documentName(), QStringLiteral("Sınav Sonuç Belgesi"));
}

QTEST_MAIN(TstReportViewer)
#include "tst_report_viewer.moc"
