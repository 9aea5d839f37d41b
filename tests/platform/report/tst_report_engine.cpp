#include "ListReport.h"
#include "support/CizilenMetinler.h"
#include "support/GorunenMetinler.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"

#include <QtTest>

using namespace report;

class TstReportEngine : public QObject {
    Q_OBJECT
private slots:
    void pagination_data();
    void pagination();
    void positionsInTwips();
    void groupsStartPagesAndCountTheirPages();
    void groupFooterTakesValuesOfTheFetchThatEndsTheGroup();
    void emptyGroupHeaderStillStartsAPage();
    void pageBegunByAFooterNamesTheGroupItCloses_data();
    void pageBegunByAFooterNamesTheGroupItCloses();
    void headingsGoToThePageTheirFirstLineStarts_data();
    void headingsGoToThePageTheirFirstLineStarts();
    void columns_data();
    void columns();
    void perRecordPageBreaks_data();
    void perRecordPageBreaks();
    void growingFieldPushesControlsAndSections();
    void stackedGrowingFieldsAddTheirGrowth();
    void grownBoxMovesOnlyWhatStandsBelowItInItsColumn_data();
    void grownBoxMovesOnlyWhatStandsBelowItInItsColumn();
    void aMovedBoxTakesItsRowAlong_data();
    void aMovedBoxTakesItsRowAlong();
    void aGrownRowIsOneLine_data();
    void aGrownRowIsOneLine();
    void whatALayoutPlacesBeforePrintIsPushed();
    void fixedLayoutFitsATextInsideItsBox_data();
    void fixedLayoutFitsATextInsideItsBox();
    void linesAtAFixedPitch();
    void tallDetailSplitsBetweenLines();
    void tallDetailSplitsBetweenControls();
    void controlUnderASplitTableFollowsItsLastLine_data();
    void tallRowGoesOnUnderItsHeadings_data();
    void tallRowGoesOnUnderItsHeadings();
    void pictureTallerThanAPageIsCutAndMarked();
    void controlUnderASplitTableFollowsItsLastLine();
    void formatEventsChangeVisibilityAndHeight();
    void reportHeaderAndFooterOrder();
    void controlsByNameRunTimeAndHidden();
    void fieldsAreCaseInsensitive();
    void restartAfterMarginChange();
    void restartAndStopDuringRun();
    void paperSizes_data();
    void paperSizes();
    void pagesTakenFromAnotherReport();
    void errorOfALayoutEndsItsRunAndIsReported_data();
    void errorOfALayoutEndsItsRunAndIsReported();
};

void TstReportEngine::pagination_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::newRow("no rows") << 0 << 1;
    QTest::newRow("one page full") << 46 << 1;
    QTest::newRow("one line over") << 47 << 2;
    QTest::newRow("three pages") << 100 << 3;
}

void TstReportEngine::pagination()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    ListReport r;
    r.rows = ListReport::groupedRows({rows});
    r.run();
    QCOMPARE(r.pages().count(), pages);
    QCOMPARE(r.events, QStringList({"initialize", "start", "end"}));
    for (int p = 0; p < pages; ++p) {
        const Page& page = r.pages().at(p);
        QCOMPARE(page.size, QSizeF(11906, 16838));
        QCOMPARE(page.texts().front()->text, QStringLiteral("GENEL SIRALI LİSTE"));
        QVERIFY(page.findText(QStringLiteral("Sayfa %1 / %2").arg(p + 1).arg(pages)));
    }
    if (rows > 0) // every row printed once, in order
        QCOMPARE(pageTexts(r.pages().at(pages - 1)).at(pageTexts(r.pages().at(pages - 1)).size() - 2),
                 QStringLiteral("A%1").arg(rows));
}

void TstReportEngine::positionsInTwips()
{
    ListReport r;
    r.rows = ListReport::groupedRows({47});
    r.run();
    const Page& first = r.pages().at(0);
    QCOMPARE(first.findText("GENEL SIRALI LİSTE")->rect, QRectF(1000, 1000, 9906, 500));
    QCOMPARE(first.findText("A1")->rect, QRectF(1000, 1500, 3000, 300));
    QCOMPARE(first.findText("A46")->rect.top(), 1500.0 + 45 * 300);
    QCOMPARE(first.findText("Sayfa 1 / 2")->rect.top(), 16838.0 - 1000 - 400);
    QCOMPARE(r.pages().at(1).findText("A47")->rect.top(), 1500.0);
}

// Group "grp" with a new page before each group, repeated on every page, with a page
// count that runs within the group; the footer shows the group's row count.
static void addPagedGroup(ListReport& r)
{
    auto& gh = r.addGroup("GroupHeader1", "GRP", 300, "GroupFooter1", 300);
    gh.newPage = NewPage::Before;
    gh.repeatOnEveryPage = true;
    gh.addTextBox("GrupSayfa", QRectF(0, 0, 3000, 300)).pageFormat = "{grouppage} / {grouppages}";
    r.section("groupfooter1")->addTextBox("Toplam", QRectF(0, 0, 3000, 300));
    r.fields().add("grp"); // already added by the group, under another case
}

void TstReportEngine::groupsStartPagesAndCountTheirPages()
{
    ListReport r;
    addPagedGroup(r);
    QCOMPARE(r.fields().count(), 1);
    r.rows = ListReport::groupedRows({60, 10, 100});
    r.run();
    // 45 lines fit under the page header and the group header, the footer needs a line too.
    QCOMPARE(r.pages().count(), 6);
    const QStringList groupPages = {"1 / 2", "2 / 2", "1 / 1", "1 / 3", "2 / 3", "3 / 3"};
    const QStringList firstRows = {"A1", "A46", "B1", "C1", "C46", "C91"};
    for (int p = 0; p < 6; ++p) {
        const Page& page = r.pages().at(p);
        const auto* counter = page.findText(groupPages[p]);
        QVERIFY2(counter, qPrintable(pageTexts(page).join(',')));
        QCOMPARE(counter->rect.top(), 1500.0); // repeated under the page header
        QCOMPARE(page.findText(firstRows[p])->rect.top(), 1800.0);
        QVERIFY(page.findText(QStringLiteral("Sayfa %1 / 6").arg(p + 1)));
    }
}

void TstReportEngine::groupFooterTakesValuesOfTheFetchThatEndsTheGroup()
{
    ListReport r;
    addPagedGroup(r);
    r.rows = ListReport::groupedRows({2, 3});
    int count = 0;
    QString key;
    r.onFetch = [&](int row) {
        const QString g = r.fields().value("Grp").toString();
        if (g != key && row > 0) { // the fill writes the closing group's footer in this call
            r.section("GroupFooter1")->control("toplam")->text = QString::number(count);
            count = 0;
        }
        key = g;
        ++count;
    };
    r.onFormat = [&](Section& s) { // the last group's footer is written at the end of data
        if (s.name() == "GroupFooter1" && r.position == r.rows.size())
            s.control("Toplam")->text = QString::number(count);
    };
    r.run();
    QCOMPARE(r.pages().count(), 2);
    QCOMPARE(pageTexts(r.pages().at(0)),
             QStringList({"GENEL SIRALI LİSTE", "1 / 1", "A1", "A2", "2", "Sayfa 1 / 2"}));
    QCOMPARE(pageTexts(r.pages().at(1)),
             QStringList({"GENEL SIRALI LİSTE", "1 / 1", "B1", "B2", "B3", "3", "Sayfa 2 / 2"}));
}

void TstReportEngine::emptyGroupHeaderStillStartsAPage()
{
    ListReport r;
    Section& header = r.addGroup("GroupHeader1", "Field16", 0, QString());
    header.newPage = NewPage::Before;
    header.addTextBox("Field16", QRectF(0, 0, 1000, 0)).visible = false;
    r.rows = ListReport::groupedRows({2, 3});
    r.onFetch = [&](int) { r.fields().setValue("field16", r.fields().value("grp")); };
    r.fields().add("grp");
    r.run();
    QCOMPARE(r.pages().count(), 2);
    QCOMPARE(r.pages().at(1).findText("B1")->rect.top(), 1500.0);
    QVERIFY(!r.pages().at(0).findText("B1"));
}

void TstReportEngine::pageBegunByAFooterNamesTheGroupItCloses_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<bool>("fieldBound"); // the heading bound to the field, or written by the fill
    // 45 rows and the footer fill the first page but for the footer's line.
    for (int n : {44, 45, 46})
        for (bool bound : {true, false})
            QTest::addRow("%d %s", n, bound ? "field" : "text") << n << bound;
}

// Each page's headings (page header and footer, the repeated group header with its page count)
// name the group whose rows and footer the page holds, also when the footer of a group goes on
// to a page of its own after the next group's first row was fetched.
void TstReportEngine::pageBegunByAFooterNamesTheGroupItCloses()
{
    QFETCH(int, first);
    QFETCH(bool, fieldBound);
    ListReport r;
    addPagedGroup(r);
    Control& baslik = r.section("PageHeader")->addTextBox("Okul", QRectF(5000, 0, 3000, 500));
    Control& alt = r.section("PageFooter")->addTextBox("AltOkul", QRectF(5000, 0, 3000, 400));
    if (fieldBound)
        baslik.dataField = alt.dataField = "grp";
    r.rows = ListReport::groupedRows({first, 3});
    QString onceki;
    r.onFetch = [&](int) { // the fill writes a group's footer as the next group's first row comes
        const QString g = r.fields().value("grp").toString();
        if (!fieldBound)
            baslik.text = alt.text = g;
        if (g != onceki && !onceki.isEmpty())
            r.section("GroupFooter1")->control("Toplam")->text = "ORT " + onceki;
        onceki = g;
    };
    r.onFormat = [&](Section& s) {
        if (s.name() == "GroupFooter1" && r.position == r.rows.size())
            s.control("Toplam")->text = "ORT " + onceki;
    };
    r.run();
    QStringList named;
    for (int p = 0; p < r.pages().count(); ++p) {
        const QStringList texts = pageTexts(r.pages().at(p));
        const QString why = QStringLiteral("page %1: ").arg(p + 1) + texts.join(',');
        named << texts.value(1);
        QVERIFY2(texts.last() == named.last(), qPrintable(why)); // the page footer names the same group
        static const QRegularExpression satir("^(?:ORT )?([AB])\\d*$");
        for (const QString& t : texts.mid(2, texts.size() - 3))
            if (const auto m = satir.match(t); m.hasMatch())
                QVERIFY2(m.captured(1) == named.last(), qPrintable(why));
    }
    QCOMPARE(named.count("A"), first < 45 ? 1 : 2);
    QCOMPARE(named.count("B"), 1);
    for (int p = 0, n = 0; p < named.size(); ++p) {
        n = p > 0 && named[p] == named[p - 1] ? n + 1 : 1;
        const QString sayfa = QStringLiteral("%1 / %2").arg(n).arg(named.count(named[p]));
        QVERIFY2(r.pages().at(p).findText(sayfa), qPrintable(pageTexts(r.pages().at(p)).join(',')));
    }
}

void TstReportEngine::headingsGoToThePageTheirFirstLineStarts_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("first");
    // What starts the page of the second group's first line: the page running out of room, the
    // line's own "new page before" (a page of 20 lines, each group counting anew, as the
    // intersection list asks) or the "new page after" of the line before it.
    for (int n : {43, 44, 45, 46})
        QTest::addRow("room, %d", n) << "room" << n;
    for (int n : {19, 20, 21, 40})
        QTest::addRow("20 a page, %d", n) << "before" << n;
    for (int n : {5, 30})
        QTest::addRow("after the line before, %d", n) << "after" << n;
}

// A group's heading is printed on the page where its first line is, whatever starts that page:
// no page holds a heading with no line of its group under it.
void TstReportEngine::headingsGoToThePageTheirFirstLineStarts()
{
    QFETCH(QString, how);
    QFETCH(int, first);
    ListReport r;
    auto& gh = r.addGroup("GroupHeader1", "grp", 300, QString());
    gh.addTextBox("Ders", QRectF(0, 0, 3000, 300)).dataField = "grp";
    r.rows = ListReport::groupedRows({first, 3});
    int onPage = 0;
    QString group;
    r.onFetch = [&](int row) {
        Section& d = *r.section("Detail");
        d.newPage = NewPage::None;
        if (how == "before") {
            if (++onPage > 20) {
                d.newPage = NewPage::Before;
                onPage = 1;
            }
            if (r.fields().value("grp").toString() != group)
                onPage = 1;
        } else if (how == "after" && row == first - 1) {
            d.newPage = NewPage::After;
        }
        group = r.fields().value("grp").toString();
    };
    r.run();
    int lines = 0;
    for (int p = 0; p < r.pages().count(); ++p) {
        const QStringList texts = pageTexts(r.pages().at(p));
        for (int i = 0; i < texts.size(); ++i) {
            if (texts[i] == "A" || texts[i] == "B")
                QVERIFY2(i + 1 < texts.size() && texts[i + 1] == texts[i] + "1",
                         qPrintable(QStringLiteral("page %1: ").arg(p + 1) + texts.join(',')));
            lines += texts[i].size() > 1 && (texts[i][0] == 'A' || texts[i][0] == 'B') && texts[i][1].isDigit();
        }
    }
    QCOMPARE(lines, first + 3);
}

void TstReportEngine::columns_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<int>("pages");
    // Two columns of (9906 - 306) / 2 = 4800 twips with 306 between them.
    const int down = int(ColumnDirection::DownAcross);
    const int across = int(ColumnDirection::AcrossDown);
    QTest::newRow("down: first column full") << down << 2 << 100 << "A46" << 0 << QPointF(1000, 1500 + 45 * 300) << 2;
    QTest::newRow("down: second column at top") << down << 2 << 100 << "A47" << 0 << QPointF(6106, 1500) << 2;
    QTest::newRow("down: next page") << down << 2 << 100 << "A93" << 1 << QPointF(1000, 1500) << 2;
    QTest::newRow("across: second in row") << across << 2 << 5 << "A2" << 0 << QPointF(6106, 1500) << 1;
    QTest::newRow("across: third on next line") << across << 2 << 5 << "A3" << 0 << QPointF(1000, 1800) << 1;
    QTest::newRow("across: page break by rows") << across << 2 << 93 << "A93" << 1 << QPointF(1000, 1500) << 2;
}

void TstReportEngine::columns()
{
    QFETCH(int, direction);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(QString, probe);
    QFETCH(int, page);
    QFETCH(QPointF, at);
    QFETCH(int, pages);
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.columnCount = columns;
    detail.columnSpacing = 306;
    detail.columnDirection = ColumnDirection(direction);
    r.addSection(SectionKind::ReportFooter, "ReportFooter", 300).addLabel("Son", QRectF(0, 0, 2000, 300), "SON");
    r.rows = ListReport::groupedRows({rows});
    r.run();
    QCOMPARE(r.pages().count(), pages);
    const auto* t = r.pages().at(page).findText(probe);
    QVERIFY(t);
    QCOMPARE(t->rect.topLeft(), at);
    // A full-width section after the columns starts below the longest column.
    const Page& last = r.pages().at(pages - 1);
    double lowest = 0;
    for (const auto* x : last.texts())
        if (x->text.startsWith('A'))
            lowest = std::max(lowest, x->rect.bottom());
    QCOMPARE(last.findText("SON")->rect.top(), lowest);
}

void TstReportEngine::perRecordPageBreaks_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("every");
    QTest::addColumn<QList<int>>("perPage");
    QTest::newRow("remainder on last page") << 10 << 3 << QList<int>{3, 3, 3, 1};
    QTest::newRow("no empty page at the end") << 9 << 3 << QList<int>{3, 3, 3};
    QTest::newRow("every row") << 3 << 1 << QList<int>{1, 1, 1};
}

void TstReportEngine::perRecordPageBreaks()
{
    QFETCH(int, rows);
    QFETCH(int, every);
    QFETCH(QList<int>, perPage);
    ListReport r;
    r.rows = ListReport::groupedRows({rows});
    r.onFetch = [&](int row) {
        r.section("Detail")->newPage = (row + 1) % every == 0 ? NewPage::After : NewPage::None;
    };
    r.addSection(SectionKind::ReportFooter, "ReportFooter", 0); // empty: takes no page of its own
    r.run();
    QCOMPARE(r.pages().count(), perPage.size());
    for (int p = 0; p < perPage.size(); ++p)
        QCOMPARE(pageTexts(r.pages().at(p)).size() - 2, perPage[p]);
}

void TstReportEngine::growingFieldPushesControlsAndSections()
{
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.height = 600;
    Control& text = *detail.control("Metin");
    text.canGrow = true;
    text.setFont("Courier New", 8);
    detail.addLabel("Alti", QRectF(0, 300, 2000, 300), "altında");
    detail.addLabel("Yani", QRectF(4000, 0, 2000, 300), "yanında");
    r.rows = {"A|bir\r\niki\r\nüç\r\ndört", "A|tek"};
    r.run();
    const Page& page = r.pages().at(0);
    const auto texts = page.texts();
    const QRectF grown = page.findText("bir\niki\nüç\ndört")->rect;
    QCOMPARE(grown.top(), 1500.0);
    QVERIFY2(grown.height() >= 4 * 8 * 20 && grown.height() < 4 * 8 * 20 * 1.5, qPrintable(QString::number(grown.height())));
    const double growth = grown.height() - 300;
    QCOMPARE(texts[2]->text, QStringLiteral("altında"));
    QCOMPARE(texts[2]->rect.top(), 1800 + growth);  // under the growing field: pushed
    QCOMPARE(texts[3]->rect.top(), 1500.0);         // beside it: stays
    QCOMPARE(page.findText("tek")->rect.top(), 1500 + 600 + growth); // next record after the grown one
    QCOMPARE(page.findText("tek")->rect.height(), 300.0);
}

// Two growing boxes one under the other: the lower one moves by the growth of the upper, and what
// stands under both by the two growths together, so no box is drawn over another.
void TstReportEngine::stackedGrowingFieldsAddTheirGrowth()
{
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.height = 900;
    Control& ust = *detail.control("Metin");
    Control& alt = detail.addTextBox("Alt", QRectF(0, 300, 3000, 300));
    for (Control* c : {&ust, &alt}) {
        c->canGrow = true;
        c->setFont("Courier New", 8);
    }
    detail.addLabel("EnAlt", QRectF(0, 600, 2000, 300), "en altta");
    r.rows = {"A|bir\r\niki\r\nüç\r\ndört"};
    r.onFetch = [&](int) { alt.text = QStringLiteral("beş\naltı\nyedi"); };
    r.run();
    const Page& page = r.pages().at(0);
    const QRectF ustYer = page.findText("bir\niki\nüç\ndört")->rect;
    const QRectF altYer = page.findText("beş\naltı\nyedi")->rect;
    const QRectF enAlt = page.findText("en altta")->rect;
    QVERIFY2(ustYer.height() > 300 && altYer.height() > 300, "both boxes grow");
    QCOMPARE(altYer.top(), ustYer.bottom());
    QCOMPARE(enAlt.top(), altYer.bottom());
    QCOMPARE(enAlt.top(), 1500 + 600 + (ustYer.height() - 300) + (altYer.height() - 300));
}

// The list's detail, `height` high, its text box at 0,0 3000 wide and 300 high growing with its text.
static Section& growingDetail(ListReport& r, double height)
{
    Section& detail = *r.section("Detail");
    detail.height = height;
    Control& text = *detail.control("Metin");
    text.canGrow = true;
    text.setFont("Courier New", 8);
    return detail;
}

// Runs the list over one row of four lines: how far its text box grew.
static double grownByFourLines(ListReport& r)
{
    r.rows = {"A|bir\r\niki\r\nüç\r\ndört"};
    r.run();
    return r.pages().at(0).findText("bir\niki\nüç\ndört")->rect.height() - 300;
}

void TstReportEngine::grownBoxMovesOnlyWhatStandsBelowItInItsColumn_data()
{
    QTest::addColumn<QRectF>("yer");    // in the section, whose box at 0,0 3000 wide and 300 high grows
    QTest::addColumn<bool>("cerceve");  // a frame rather than a text
    QTest::addColumn<bool>("iner");     // it moves down by the growth
    QTest::addColumn<bool>("uzar");     // its bottom moves down by the growth, its top staying
    QTest::newRow("under it") << QRectF(0, 300, 2000, 300) << false << true << false;
    QTest::newRow("under it, over its bottom by a border") << QRectF(0, 285, 2000, 300) << false << true << false;
    QTest::newRow("under it, partly in its column") << QRectF(2500, 300, 2000, 300) << false << true << false;
    QTest::newRow("far under it") << QRectF(0, 900, 2000, 300) << false << true << false;
    QTest::newRow("beside it, of its row") << QRectF(4000, 0, 2000, 300) << false << false << true;
    QTest::newRow("beside it, over its bottom by a border") << QRectF(4000, 285, 2000, 300) << false << false << false;
    QTest::newRow("beside it, across its bottom") << QRectF(4000, 150, 2000, 300) << false << false << false;
    QTest::newRow("under the next column, sharing its border") << QRectF(2985, 300, 2000, 300) << false << false << false;
    QTest::newRow("far under the next column") << QRectF(4000, 900, 2000, 300) << false << false << false;
    QTest::newRow("frame round it") << QRectF(0, 0, 3000, 600) << true << false << true;
    QTest::newRow("frame under it") << QRectF(0, 600, 3000, 300) << true << true << false;
    QTest::newRow("frame beside it") << QRectF(4000, 0, 2000, 600) << true << false << false;
}

// A box that grows in a flowing layout pushes down what stands under it in its own column, and
// stretches the frame it stands in; what stands beside it, in another column, keeps its place and
// size, however near the grown box's bottom it starts.
void TstReportEngine::grownBoxMovesOnlyWhatStandsBelowItInItsColumn()
{
    QFETCH(QRectF, yer);
    QFETCH(bool, cerceve);
    QFETCH(bool, iner);
    QFETCH(bool, uzar);
    ListReport r;
    Section& detail = growingDetail(r, 1200);
    if (cerceve)
        detail.addShape("Deneme", yer);
    else
        detail.addLabel("Deneme", yer, "deneme");
    const double growth = grownByFourLines(r);
    QVERIFY(growth > 300);
    const Page& page = r.pages().at(0);
    QRectF bulunan;
    for (const PageItem& item : page.items)
        if (const auto* s = std::get_if<ShapeItem>(&item); s && cerceve)
            bulunan = s->rect;
    if (!cerceve)
        bulunan = page.findText("deneme")->rect;
    QCOMPARE(bulunan.top(), 1500 + yer.top() + (iner ? growth : 0));
    QCOMPARE(bulunan.height(), yer.height() + (uzar ? growth : 0));
}

void TstReportEngine::aMovedBoxTakesItsRowAlong_data()
{
    QTest::addColumn<QRectF>("yer");     // in the section, whose box at 0,0 3000 wide and 300 high grows
    QTest::addColumn<bool>("kare");      // a shape rather than a text
    QTest::addColumn<QRectF>("cerceve"); // a frame round it, when valid
    QTest::addColumn<bool>("iner");      // it moves down by the growth
    // The box "Alt" at 0,300 3500 wide and 300 high stands under the grown box and moves down.
    QTest::newRow("sharing the top of what moves") << QRectF(4000, 300, 2000, 300) << false << QRectF() << true;
    QTest::newRow("a label a little lower than its value") << QRectF(4000, 330, 1000, 240) << false << QRectF() << true;
    QTest::newRow("a legend's square beside its name") << QRectF(3600, 360, 140, 140) << true << QRectF() << true;
    QTest::newRow("a line down the row") << QRectF(3550, 300, 0, 300) << true << QRectF() << true;
    QTest::newRow("under the next row, beside") << QRectF(4000, 600, 2000, 300) << false << QRectF() << false;
    QTest::newRow("over the row by a shared border") << QRectF(4000, 15, 2000, 300) << false << QRectF() << false;
    QTest::newRow("in one band, in a frame of its own")
        << QRectF(4000, 330, 1000, 240) << false << QRectF(3900, 0, 2000, 900) << false;
    QTest::newRow("beside the grown box, from above its foot to under the row")
        << QRectF(4000, 0, 2000, 900) << false << QRectF() << false;
}

// What moves down takes its row along: a table's row stays one line, a label stays on its value's
// line, a legend's square beside its name. What stands beside the grown box from above its foot
// stays where it is, and so does what stands in a frame of its own.
void TstReportEngine::aMovedBoxTakesItsRowAlong()
{
    QFETCH(QRectF, yer);
    QFETCH(bool, kare);
    QFETCH(QRectF, cerceve);
    QFETCH(bool, iner);
    ListReport r;
    Section& detail = growingDetail(r, 1200);
    detail.addLabel("Alt", QRectF(0, 300, 3500, 300), "alt");
    if (cerceve.isValid())
        detail.addShape("Cerceve", cerceve).transparent = true;
    if (kare && yer.width() > 0)
        detail.addShape("Deneme", yer).backColor = Qt::red;
    else if (kare)
        detail.addLine("Deneme", yer.topLeft(), yer.bottomLeft()).lineColor = Qt::red;
    else
        detail.addLabel("Deneme", yer, "deneme");
    const double growth = grownByFourLines(r);
    QVERIFY(growth > 300);
    const Page& page = r.pages().at(0);
    QCOMPARE(page.findText("alt")->rect.top(), 1500 + 300 + growth);
    double top = -1;
    for (const PageItem& item : page.items) {
        if (const auto* s = std::get_if<ShapeItem>(&item); s && s->fillColor == Qt::red)
            top = s->rect.top();
        if (const auto* l = std::get_if<LineItem>(&item); l && l->color == Qt::red)
            top = std::min(l->line.y1(), l->line.y2());
    }
    if (!kare)
        top = page.findText("deneme")->rect.top();
    QCOMPARE(top, 1500 + yer.top() + (iner ? growth : 0));
}

void TstReportEngine::aGrownRowIsOneLine_data()
{
    QTest::addColumn<QRectF>("yer");    // in the section, whose box at 0,0 3000 wide and 300 high grows
    QTest::addColumn<QString>("tur");   // "kenarlı" a bordered text, "dolgulu" a filled shape, "buyuyen" a growing text
    QTest::addColumn<QString>("metin"); // a text's value
    QTest::addColumn<bool>("satirda");  // it is a cell of the grown box's row
    QTest::newRow("a bordered cell touching it") << QRectF(2985, 0, 2000, 300) << "kenarlı" << "deneme" << true;
    QTest::newRow("a filled cell") << QRectF(3000, 0, 2000, 300) << "dolgulu" << QString() << true;
    QTest::newRow("a taller bordered box beside it") << QRectF(2985, 0, 2000, 600) << "kenarlı" << "deneme" << false;
    QTest::newRow("a shorter filled box beside it") << QRectF(3000, 0, 2000, 150) << "dolgulu" << QString() << false;
    QTest::newRow("a lower bordered box beside it") << QRectF(2985, 15, 2000, 300) << "kenarlı" << "deneme" << false;
    QTest::newRow("a second grown cell, shorter") << QRectF(3000, 0, 2000, 300) << "buyuyen" << "bir\niki" << true;
    QTest::newRow("a second grown cell, taller")
        << QRectF(3000, 0, 2000, 300) << "buyuyen" << "bir\niki\nüç\ndört\nbeş\naltı" << true;
}

// The cells of a row, designed at one top and of one height, stretch together to the tallest of
// them when one grows, their tops staying, so that the row's borders meet and the next row starts
// under all of them; a box beside the grown one of another top or height keeps its place and size.
void TstReportEngine::aGrownRowIsOneLine()
{
    QFETCH(QRectF, yer);
    QFETCH(QString, tur);
    QFETCH(QString, metin);
    QFETCH(bool, satirda);
    ListReport r;
    Section& detail = growingDetail(r, 1200);
    detail.control("Metin")->border.width = 15;
    detail.addLabel("Alt", QRectF(0, 300, 3000, 300), "alt");
    if (tur == "dolgulu") {
        Control& kare = detail.addShape("Deneme", yer);
        kare.transparent = false;
        kare.backColor = Qt::red;
    } else {
        Control& kutu = detail.addLabel("Deneme", yer, metin);
        kutu.border.width = tur == "kenarlı" ? 15 : 0;
        kutu.canGrow = tur == "buyuyen";
        kutu.setFont("Courier New", 8);
    }
    const double growth = grownByFourLines(r);
    QVERIFY(growth > 300);
    const Page& page = r.pages().at(0);
    const TextItem& grown = *page.findText("bir\niki\nüç\ndört");
    QRectF bulunan;
    for (const PageItem& item : page.items)
        if (const auto* s = std::get_if<ShapeItem>(&item); s && s->fillColor == Qt::red)
            bulunan = s->rect;
    const TextItem* yazi = metin.isEmpty() ? nullptr : page.findText(metin);
    if (yazi)
        bulunan = yazi->rect;
    QCOMPARE(grown.rect.top(), 1500.0);
    QCOMPARE(bulunan.top(), 1500 + yer.top());
    if (!satirda) {
        QCOMPARE(bulunan.height(), yer.height());
        return;
    }
    QCOMPARE(bulunan.bottom(), grown.rect.bottom());
    // The row is as tall as its tallest text, and the next row starts under it.
    for (const TextItem* t : {&grown, yazi})
        if (t)
            QVERIFY(t->rect.height() >= wrappedSize(t->style->font, t->text, t->rect.width(), t->style->alignment).height());
    QCOMPARE(page.findText("alt")->rect.top(), grown.rect.bottom());
}

// A chart's parts that a layout places as the section prints are pushed with what stands round
// them, on the first record as on every other, wherever the record before left them.
void TstReportEngine::whatALayoutPlacesBeforePrintIsPushed()
{
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.height = 1500;
    detail.newPage = NewPage::Before;
    Control& text = *detail.control("Metin");
    text.canGrow = true;
    text.setFont("Courier New", 8);
    Control& part = detail.addLabel("Parca", QRectF(), "parça");
    part.visible = false;
    int record = 0;
    r.onBeforePrint = [&](Section& s) {
        if (&s != &detail)
            return;
        // Under the growing box, the second record's beside it.
        ++record;
        part.visible = true;
        part.rect = QRectF(record == 2 ? 4000 : 0, 600, 2000, 300);
    };
    r.rows = {"A|bir\r\niki", "A|bir\r\niki", "A|bir\r\niki"};
    r.run();
    QCOMPARE(r.pages().count(), 3);
    for (int p = 0; p < 3; ++p) {
        const Page& page = r.pages().at(p);
        const double growth = page.findText("bir\niki")->rect.height() - 300;
        QVERIFY(growth > 0);
        QCOMPARE(page.findText("parça")->rect.top(), 1500 + 600 + (p == 1 ? 0 : growth));
    }
}

void TstReportEngine::fixedLayoutFitsATextInsideItsBox_data()
{
    QTest::addColumn<QString>("metin");
    QTest::addColumn<double>("punto");
    QTest::addColumn<QRectF>("kutu");
    QTest::addColumn<bool>("butun"); // it is shown whole, else cut with its cut marked
    QTest::newRow("a name in capitals") << QStringLiteral("ECE NUR YILDIRIM KARAOSMANOĞLU") << 9.0
                                        << QRectF(0, 0, 2835, 340) << true;
    QTest::newRow("a unit's name in a row of a table")
        << QStringLiteral("Milli Uyanış: Bağımsızlık Yolunda Atılan Adımlar") << 6.0 << QRectF(0, 0, 2097, 150) << true;
    QTest::newRow("a school's line on two lines")
        << QStringLiteral("Sınav No : 12 Kurum İsmi : Özel Bahçeşehir Fen ve Teknoloji Lisesi Sınav Açıklaması : "
                          "2026-2027 I. Dönem 13. LGS Deneme Sınavı")
        << 9.0 << QRectF(0, 0, 5000, 400) << true;
    QTest::newRow("a comment far longer than its box")
        << QString(QStringLiteral("Çalışmalarını düzenli sürdürmelisin. ")).repeated(12) << 8.0 << QRectF(0, 0, 3000, 300)
        << false;
    QTest::newRow("a rank wider than its box") << QStringLiteral("12345/23456") << 9.0 << QRectF(0, 0, 600, 285) << true;
}

// A box of a fixed layout keeps its place and size, and so does everything under and beside it,
// even where it is told to grow: its text is fitted inside it, in a smaller size or in more lines
// within the box, else cut with the cut marked, its ink never outside its box.
void TstReportEngine::fixedLayoutFitsATextInsideItsBox()
{
    QFETCH(QString, metin);
    QFETCH(double, punto);
    QFETCH(QRectF, kutu);
    QFETCH(bool, butun);
    ListReport r;
    r.layoutKind = LayoutKind::Fixed;
    Section& detail = *r.section("Detail");
    detail.height = kutu.bottom() + 300;
    Control& text = *detail.control("Metin");
    text.rect = kutu;
    text.canGrow = true;
    text.setFont("Arial", punto);
    detail.addLabel("Alti", QRectF(0, kutu.bottom(), 2000, 300), "altında");
    detail.addLabel("Yani", QRectF(kutu.right(), 0, 2000, kutu.height()), "yanında");
    r.rows = {"A|" + metin, "A|tek"};
    r.run();
    const Page& page = r.pages().at(0);
    const TextItem& t = *page.findText(metin);
    QCOMPARE(t.rect, kutu.translated(1000, 1500));
    QCOMPARE(page.findText("altında")->rect.top(), 1500 + kutu.bottom());
    QCOMPARE(page.findText("yanında")->rect.top(), 1500.0);
    QCOMPARE(page.findText("tek")->rect.top(), 1500 + detail.height);
    QString gorunen;
    for (const CizilenMetin& satir : metninSatirlari(page, t)) {
        const auto boyu = [](const QFont& f) { return f.pixelSize() > 0 ? f.pixelSize() : f.pointSizeF(); };
        QVERIFY2(boyu(satir.yazi) >= boyu(report::drawingFont(text.font)) / 2 - 0.5,
                 qPrintable(satir.metin + " drawn below half its size"));
        const QRectF murekkep = kaplayan(murekkebi(satir));
        QVERIFY2(t.rect.adjusted(-0.5, -0.5, 0.5, 0.5).contains(murekkep),
                 qPrintable(QStringLiteral("\"%1\" inks %2,%3 to %4,%5")
                                .arg(satir.metin)
                                .arg(murekkep.left())
                                .arg(murekkep.top())
                                .arg(murekkep.right())
                                .arg(murekkep.bottom())));
        gorunen += (gorunen.isEmpty() ? QString() : QStringLiteral(" ")) + satir.metin.trimmed();
    }
    if (butun)
        QCOMPARE(gorunen.simplified(), metin.simplified());
    else {
        QVERIFY2(gorunen.endsWith(QChar(0x2026)), qPrintable(gorunen));
        QVERIFY2(metin.simplified().startsWith(gorunen.chopped(1).trimmed()), qPrintable(gorunen));
    }
}

void TstReportEngine::linesAtAFixedPitch()
{
    ListReport r;
    Control& text = *r.section("Detail")->control("Metin");
    text.setFont("Courier New", 6);
    text.lineHeight = 195;
    r.rows = {"A|ABCD\r\nAbcD\r\n\r\n  "};
    r.run();
    const Page& page = r.pages().at(0);
    // Each line on its own at the pitch, whatever the font's line spacing; an empty line keeps
    // its place.
    QCOMPARE(page.findText("ABCD")->rect, QRectF(1000, 1500, 3000, 195));
    QCOMPARE(page.findText("AbcD")->rect, QRectF(1000, 1695, 3000, 195));
    QCOMPARE(page.findText("  ")->rect.top(), 1500 + 3 * 195.0);
}

void TstReportEngine::tallDetailSplitsBetweenLines()
{
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.keepTogether = false;
    detail.addLabel("Sabit", QRectF(0, 0, 900, 100), "başlık");
    Control& sol = *detail.control("Metin");
    sol.rect = QRectF(1000, 100, 3000, 200);
    Control& yan = detail.addTextBox("Yan", QRectF(4000, 100, 2000, 200));
    for (Control* c : {&sol, &yan}) {
        c->canGrow = true;
        c->lineHeight = 200;
        c->setFont("Courier New", 8);
    }
    QStringList uzun, yanSatirlari;
    for (int i = 1; i <= 100; ++i) {
        uzun << QStringLiteral("l%1").arg(i);
        yanSatirlari << QStringLiteral("y%1").arg(i);
    }
    r.rows = {"A|ilk", "A|" + uzun.join("\r\n") + "\r\n", "A|son"};
    r.onFetch = [&](int row) { yan.text = row == 1 ? yanSatirlari.join("\r\n") : QString(); };
    r.run();
    QCOMPARE(r.pages().count(), 2);
    const Page& p1 = r.pages().at(0);
    const Page& p2 = r.pages().at(1);
    // The tall record starts under the first one, not on a new page, and goes on between lines:
    // 67 lines fit under its top on the first page (body 1500 to 15438), the rest on the next.
    QCOMPARE(p1.findText("l1")->rect, QRectF(2000, 1900, 3000, 200));
    QCOMPARE(p1.findText("l67")->rect.top(), 1900 + 66 * 200.0);
    QVERIFY(!p1.findText("l68"));
    QCOMPARE(p2.findText("l68")->rect.top(), 1500.0);
    QCOMPARE(p2.findText("l100")->rect.top(), 1500 + 32 * 200.0);
    for (int i : {1, 67, 68, 100}) { // the boxes side by side stay line by line
        const Page& p = i <= 67 ? p1 : p2;
        QCOMPARE(p.findText(QStringLiteral("y%1").arg(i))->rect.top(), p.findText(QStringLiteral("l%1").arg(i))->rect.top());
    }
    // The record's other controls print with its first piece only: on the second page the
    // label belongs to the next record.
    const auto basliklar = [](const Page& p) {
        QList<double> y;
        for (const TextItem* t : p.texts())
            if (t->text == QStringLiteral("başlık"))
                y << t->rect.top();
        return y;
    };
    QCOMPARE(basliklar(p1), (QList<double>{1500, 1800}));
    QCOMPARE(basliklar(p2), (QList<double>{1500 + 33 * 200.0}));
    QCOMPARE(p2.findText("son")->rect.top(), 1500 + 33 * 200.0 + 100);
}

// A detail taller than the page made of rows of boxes (a table built at run time) goes on
// between two rows: every row whole on one page, within the page's body, in order.
void TstReportEngine::tallDetailSplitsBetweenControls()
{
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.keepTogether = false;
    detail.height = 200 + 300 * 100;
    for (int i = 1; i <= 100; ++i)
        detail.addLabel(QStringLiteral("S%1").arg(i), QRectF(0, 200 + 300.0 * (i - 1), 2000, 250), QStringLiteral("s%1").arg(i));
    r.rows = {"A|ilk"};
    r.run();
    QCOMPARE(r.pages().count(), 3);
    // 45 rows fit under the record's top (body 1500 to 15438), 46 on the next page, the rest on
    // the third.
    const auto yer = [&](int sayfa, const QString& metin) {
        const TextItem* t = r.pages().at(sayfa).findText(metin);
        return t ? t->rect : QRectF();
    };
    QCOMPARE(yer(0, "s1"), QRectF(1000, 1700, 2000, 250));
    QCOMPARE(yer(0, "s45").top(), 1700 + 44 * 300.0);
    QCOMPARE(yer(1, "s46").top(), 1500.0);
    QCOMPARE(yer(1, "s91").top(), 1500 + 45 * 300.0);
    QCOMPARE(yer(2, "s92").top(), 1500.0);
    QCOMPARE(yer(2, "s100").top(), 1500 + 8 * 300.0);
    for (int i = 1; i <= 100; ++i) {
        int kez = 0;
        for (int p = 0; p < r.pages().count(); ++p)
            if (const QRectF y = yer(p, QStringLiteral("s%1").arg(i)); !y.isNull()) {
                ++kez;
                QVERIFY2(y.top() >= 1500 && y.bottom() <= 15438, qPrintable(QStringLiteral("s%1 on page %2").arg(i).arg(p + 1)));
            }
        QCOMPARE(kez, 1);
    }
}

void TstReportEngine::controlUnderASplitTableFollowsItsLastLine_data()
{
    QTest::addColumn<int>("lines");
    // 69 lines of 200 fill the first page's body under the record's top; 67 leave no room under
    // them for the control, so it goes to a page of its own.
    for (int n : {20, 67, 68, 80, 137, 150})
        QTest::addRow("%d", n) << n;
}

// A control designed under a growing fixed-pitch box prints once, under the box's last line, on
// the page that line is on (or the next when it does not fit there), never past a page's body.
void TstReportEngine::controlUnderASplitTableFollowsItsLastLine()
{
    QFETCH(int, lines);
    ListReport r;
    Section& detail = *r.section("Detail");
    detail.keepTogether = false;
    detail.height = 600;
    Control& tablo = *detail.control("Metin");
    tablo.rect = QRectF(0, 0, 3000, 200);
    tablo.canGrow = true;
    tablo.lineHeight = 200;
    tablo.setFont("Courier New", 8);
    Control& alt = detail.addLabel("Alt", QRectF(0, 300, 3000, 300));
    QStringList satirlar;
    for (int i = 1; i <= lines; ++i)
        satirlar << QStringLiteral("l%1").arg(i);
    r.rows = {"A|ilk", "A|" + satirlar.join("\r\n")};
    r.onFetch = [&](int row) { alt.text = row == 1 ? "ALT" : ""; };
    r.run();
    const double bodyBottom = 16838 - 1000 - 400;
    int kez = 0;
    for (int p = 0; p < r.pages().count(); ++p) {
        for (const TextItem* t : r.pages().at(p).texts())
            QVERIFY2(t->text.startsWith("Sayfa") || t->rect.bottom() <= bodyBottom + 0.5,
                     qPrintable(QStringLiteral("%1 on page %2 at %3").arg(t->text).arg(p + 1).arg(t->rect.bottom())));
        if (const TextItem* alt = r.pages().at(p).findText("ALT")) {
            ++kez;
            const TextItem* son = r.pages().at(p).findText(QStringLiteral("l%1").arg(lines));
            QCOMPARE(alt->rect.top(), son ? son->rect.bottom() + 100 : 1500.0);
        }
    }
    QCOMPARE(kez, 1);
}

void TstReportEngine::tallRowGoesOnUnderItsHeadings_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("before");
    // A list of names that grows with the class: one line, a few, about one page, two and three
    // pages, after as many lines as put it at the top, in the middle and at the foot of a page.
    const std::pair<const char*, QList<int>> kutular[] = {
        {"grows", {1, 8, 150, 300, 450}},         // wraps, two names a line
        {"set by format", {1, 8, 150, 300, 450}}, // the layout makes the row as tall as its text
        {"fixed pitch", {1, 20, 70, 140, 210}},   // a name a line
    };
    for (const auto& [kutu, sayilar] : kutular)
        for (int n : sayilar)
            for (int before : {0, 1, 20, 44, 45})
                QTest::addRow("%s, %d names, %d lines before", kutu, n, before) << QString(kutu) << n << before;
}

// A row taller than the room left goes on over the pages between the lines of its text, each
// page under the group's repeated heading, the heading on the page of the row's first line:
// every text on the paper within the page's body, none over another, every name printed once.
void TstReportEngine::tallRowGoesOnUnderItsHeadings()
{
    QFETCH(QString, box);
    QFETCH(int, names);
    QFETCH(int, before);
    ListReport r;
    Section& gh = r.addGroup("GroupHeader1", "grp", 300, QString());
    gh.addTextBox("Ders", QRectF(0, 0, 3000, 300)).dataField = "grp";
    gh.repeatOnEveryPage = true;
    Section& detail = *r.section("Detail");
    Control& cerceve = detail.addShape("ShpAdlar", QRectF(3000, 0, 4000, 300));
    Control& adlar = detail.addTextBox("Adlar", QRectF(3040, 0, 3920, 300));
    Control& sayi = detail.addTextBox("Sayi", QRectF(7000, 0, 1500, 300));
    sayi.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    adlar.setFont("Arial", 8);
    if (box == "grows")
        adlar.canGrow = true;
    if (box == "fixed pitch") {
        adlar.canGrow = true;
        adlar.lineHeight = 200;
        adlar.setFont("Courier New", 8);
    }
    QStringList adlarListesi;
    for (int i = 1; i <= names; ++i)
        adlarListesi << QStringLiteral("MEHMET ALİ KARAKAYA %1").arg(i);
    const QString liste = adlarListesi.join(box == "fixed pitch" ? "\n" : ", ");
    r.rows = ListReport::groupedRows({before, 2});
    r.onFetch = [&](int row) {
        adlar.text = row == before ? liste : QString();
        sayi.text = row == before ? QStringLiteral("%40") : QString();
    };
    r.onFormat = [&](Section& s) {
        if (box != "set by format" || s.name() != "Detail")
            return;
        const double h = std::max(300.0, wrappedSize(adlar.font, adlar.text, adlar.rect.width(), adlar.alignment).height());
        for (Control* c : {&cerceve, &adlar, &sayi})
            c->rect.setHeight(h);
        s.height = h;
    };
    r.run();

    const double bodyBottom = 16838 - 1000 - 400;
    QStringList shown;
    int sayilar = 0, ilkSayfa = -1;
    for (int p = 0; p < r.pages().count(); ++p) {
        const Page& page = r.pages().at(p);
        const std::vector<const TextItem*> texts = page.texts();
        const QString yer = QStringLiteral("page %1: ").arg(p + 1);
        double ilkAd = -1; // the top of the page's first line of names
        for (const TextItem* t : texts) {
            if (t->text.isEmpty())
                continue;
            const bool footer = t->text.startsWith("Sayfa");
            QVERIFY2(t->rect.top() >= 1000 - 0.5 && t->rect.bottom() <= (footer ? 16838 - 1000 : bodyBottom) + 0.5,
                     qPrintable(yer + t->text.left(40) + QStringLiteral(" at %1-%2").arg(t->rect.top()).arg(t->rect.bottom())));
            for (const TextItem* u : texts)
                if (u != t && !u->text.isEmpty()) {
                    const QRectF ortak = t->rect.intersected(u->rect);
                    QVERIFY2(ortak.width() < 1 || ortak.height() < 1,
                             qPrintable(yer + t->text.left(30) + " over " + u->text.left(30)));
                }
            if (t->rect.left() == 4040) {
                shown << t->text;
                if (ilkAd < 0)
                    ilkAd = t->rect.top();
            }
            sayilar += t->text == "%40";
        }
        QVERIFY2(tasanMetinler(page).isEmpty(), qPrintable(yer + tasanMetinler(page).join(" | ")));
        if (ilkAd >= 0) {
            if (ilkSayfa < 0)
                ilkSayfa = p;
            // The heading of the group leads every page its names are on.
            const TextItem* baslik = page.findText("B");
            QVERIFY2(baslik && baslik->rect.top() < ilkAd, qPrintable(yer + pageTexts(page).join(',').left(200)));
        }
    }
    QCOMPARE(shown.join(' ').simplified(), QString(liste).replace('\n', ' ').simplified());
    QCOMPARE(sayilar, 1);
    QVERIFY(ilkSayfa >= 0);
    QCOMPARE(pageTexts(r.pages().at(ilkSayfa)).count("B1"), 1); // the row's own line starts with its names
    int sonraki = 0;
    for (const Page& page : r.pages())
        sonraki += pageTexts(page).count("B2");
    QCOMPARE(sonraki, 1);
}

// A picture taller than a page's body cannot be split: it goes to a page of its own, is cut at
// the body's bottom and the cut is marked there; the row's other texts stay where it begins.
void TstReportEngine::pictureTallerThanAPageIsCutAndMarked()
{
    ListReport r;
    QImage resim(100, 2000, QImage::Format_RGB32);
    resim.fill(Qt::gray);
    Section& detail = *r.section("Detail");
    Control& picture = detail.addPicture("Resim", QRectF(3000, 0, 1500, 20000));
    r.rows = {"A|ilk", "A|resim", "A|son"};
    r.onFetch = [&](int row) {
        picture.picture = row == 1 ? resim : QImage();
        detail.height = row == 1 ? 20000 : 300;
    };
    r.run();
    const double bodyBottom = 16838 - 1000 - 400;
    QCOMPARE(r.pages().count(), 3);
    QCOMPARE(r.pages().at(0).findText("resim")->rect.top(), 1800.0);
    const ImageItem* kesik = nullptr;
    int isaret = 0;
    for (const PageItem& item : r.pages().at(1).items) {
        if (const auto* i = std::get_if<ImageItem>(&item))
            kesik = i;
        if (const auto* l = std::get_if<LineItem>(&item); l && std::max(l->line.y1(), l->line.y2()) == bodyBottom)
            ++isaret;
    }
    QVERIFY(kesik);
    QCOMPARE(kesik->rect, QRectF(4000, 1500, 1500, bodyBottom - 1500));
    QCOMPARE(kesik->image.height(), int(2000 * (bodyBottom - 1500) / 20000));
    QVERIFY2(isaret > 0, "the cut is marked at the body's bottom");
    QCOMPARE(r.pages().at(2).findText("son")->rect.top(), 1500.0);
}

void TstReportEngine::formatEventsChangeVisibilityAndHeight()
{
    ListReport r;
    r.rows = ListReport::groupedRows({4});
    r.onFormat = [&](Section& s) {
        if (s.name() != "Detail")
            return;
        s.visible = r.position != 2;                 // the second row is not printed
        s.height = r.position == 1 ? 1000 : 300;     // the first row is taller
        s.control("Metin")->text += QStringLiteral("*");
    };
    r.run();
    const Page& page = r.pages().at(0);
    QVERIFY(!page.findText("A2*"));
    QCOMPARE(page.findText("A1*")->rect.top(), 1500.0);
    QCOMPARE(page.findText("A3*")->rect.top(), 2500.0);
    QCOMPARE(page.findText("A4*")->rect.top(), 2800.0);
}

void TstReportEngine::reportHeaderAndFooterOrder()
{
    ListReport r;
    r.addSection(SectionKind::ReportHeader, "ReportHeader", 700).addLabel("Kapak", QRectF(0, 0, 5000, 700), "KAPAK");
    r.addSection(SectionKind::ReportFooter, "ReportFooter", 300).addLabel("Son", QRectF(0, 0, 5000, 300), "SON");
    r.addGroup("GroupHeader1", "grp", 0, "GroupFooter1", 300).addTextBox("Anahtar", QRectF(0, 0, 1, 1));
    r.section("GroupHeader1")->control("Anahtar")->visible = false;
    r.section("GroupFooter1")->addTextBox("Grup", QRectF(0, 0, 3000, 300)).dataField = "grp";
    r.rows = ListReport::groupedRows({1, 1});
    r.run();
    QCOMPARE(r.pages().count(), 1);
    // The footer of A shows the field's value at its close, which is already B's key.
    QCOMPARE(pageTexts(r.pages().at(0)),
             QStringList({"KAPAK", "GENEL SIRALI LİSTE", "A1", "B", "B1", "B", "SON", "Sayfa 1 / 1"}));
    QCOMPARE(r.pages().at(0).findText("GENEL SIRALI LİSTE")->rect.top(), 1700.0);
}

void TstReportEngine::controlsByNameRunTimeAndHidden()
{
    ListReport r;
    Section& detail = *r.section("DETAIL");
    QCOMPARE(detail.control("METIN"), detail.control("Metin"));
    QCOMPARE(r.control("sayfano"), r.section("PageFooter")->control("SayfaNo"));
    QVERIFY(!detail.control("yok"));
    QVERIFY_THROWS_EXCEPTION(PlatformError, detail.addLabel("metin", QRectF()));
    Control& hidden = detail.addLabel("Gizli", QRectF(5000, 0, 1000, 300), "GİZLİ");
    hidden.visible = false;
    r.rows = ListReport::groupedRows({2});
    int added = 0;
    r.onFormat = [&](Section& s) {
        if (s.name() == "Detail" && !s.control("Yeni")) {
            Control& c = s.addTextBox("Yeni", QRectF(6000, 50, 2500, 250), "yeni alan");
            c.setFont("Times New Roman", 12, true);
            c.alignment = Qt::AlignRight | Qt::AlignVCenter;
            c.border.width = 15;
            c.transparent = false;
            c.backColor = Qt::yellow;
            ++added;
        }
    };
    r.run();
    QCOMPARE(added, 1);
    const Page& page = r.pages().at(0);
    QVERIFY(!page.findText("GİZLİ"));
    QList<const TextItem*> news;
    for (const auto* t : page.texts())
        if (t->text == "yeni alan")
            news << t;
    QCOMPARE(news.size(), 2);
    QCOMPARE(news[1]->rect, QRectF(7000, 1850, 2500, 250));
    QCOMPARE(news[0]->style->font.family(), QStringLiteral("Liberation Serif"));
    QVERIFY(news[0]->style->font.bold() && news[0]->style->opaque && news[0]->style->border.width == 15);
    QCOMPARE(news[0]->style, news[1]->style); // one look, shared
}

void TstReportEngine::fieldsAreCaseInsensitive()
{
    Fields f;
    f.add("Field16");
    f.add("FIELD16", "ignored");
    QCOMPARE(f.count(), 1);
    f.setValue("field16", "8-A");
    QCOMPARE(f.value("fIeLd16").toString(), QStringLiteral("8-A"));
    try {
        f.value("f_no");
        QFAIL("a missing field must not read");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 3265);
    }
    QVERIFY_THROWS_EXCEPTION(PlatformError, f.setValue("f_no", 1));
}

void TstReportEngine::restartAfterMarginChange()
{
    ListReport r;
    r.rows = ListReport::groupedRows({50});
    r.run();
    QCOMPARE(r.pages().at(0).findText("A1")->rect.topLeft(), QPointF(1000, 1500));
    r.pageSetup.leftMargin = 737;
    r.pageSetup.topMargin = 2000;
    r.restart();
    QCOMPARE(r.pages().count(), 2);
    QCOMPARE(r.pages().at(0).findText("A1")->rect.topLeft(), QPointF(737, 2500));
    QCOMPARE(r.pages().at(1).findText("A44")->rect.topLeft(), QPointF(737, 2500)); // 43 lines fit now
    QCOMPARE(r.events, QStringList({"initialize", "start", "end", "start", "end"}));
}

void TstReportEngine::restartAndStopDuringRun()
{
    ListReport r;
    r.rows = ListReport::groupedRows({100});
    bool restarted = false;
    r.onFetch = [&](int row) {
        if (row == 60 && !restarted) {
            restarted = true;
            r.pageSetup.leftMargin = 500;
            r.restart();
        }
    };
    r.run();
    QCOMPARE(r.pages().count(), 3);
    QCOMPARE(r.pages().at(0).findText("A1")->rect.left(), 500.0);
    QVERIFY(!r.isRunning());

    r.onFetch = [&](int row) {
        if (row == 50)
            r.stop();
    };
    r.run();
    QCOMPARE(r.pages().count(), 2);
    QVERIFY(r.pages().at(1).findText("A50"));
    QVERIFY(!r.pages().at(1).findText("A51"));
    QVERIFY(r.pages().at(1).findText("Sayfa 2 / 2"));
    QCOMPARE(r.events.last(), QStringLiteral("end"));
}

void TstReportEngine::paperSizes_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("size");
    QTest::newRow("A4") << Paper::A4 << 1 << QSizeF(11906, 16838);
    QTest::newRow("A4 landscape") << Paper::A4 << 2 << QSizeF(16838, 11906);
    QTest::newRow("A5") << Paper::A5 << 1 << QSizeF(8391, 11906);
    QTest::newRow("user") << Paper::User << 1 << QSizeF(13721.4, 5760);
    QTest::newRow("user landscape") << Paper::User << 2 << QSizeF(13721.4, 5760);
    QTest::newRow("unknown code") << 999 << 1 << QSizeF(11906, 16838);
}

void TstReportEngine::paperSizes()
{
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(QSizeF, size);
    ListReport r;
    r.pageSetup.paperSize = paper;
    r.pageSetup.orientation = Orientation(orientation);
    r.pageSetup.paperWidth = 13721.4;
    r.pageSetup.paperHeight = 5760;
    r.run();
    QCOMPARE(r.pages().at(0).size, size);
    QCOMPARE(r.pages().at(0).findText("Sayfa 1 / 1")->rect.top(), size.height() - 1400);
}

void TstReportEngine::pagesTakenFromAnotherReport()
{
    ListReport container("AR_BosListe");
    for (int rows : {100, 50}) {
        ListReport part;
        part.rows = ListReport::groupedRows({rows});
        part.run();
        for (const Page& page : part.pages()) {
            container.pages().append(QSizeF(11906, 16838));
            container.pages().assign(container.pages().count() - 1, page);
        }
        part.unload();
    }
    container.collectsPages = true;
    container.run(); // a container formats nothing of its own: the pages put in stay
    QCOMPARE(container.pages().count(), 5);
    QVERIFY(container.pages().at(2).findText("A93"));
    QVERIFY(container.pages().at(4).findText("A50"));
    QVERIFY(container.pages().isCommitted());
    QVERIFY_THROWS_EXCEPTION(PlatformError, container.pages().at(5));
}

// A list layout whose handler of one event fails, the way a data source fails on a damaged
// database, with one kind of error.
class FailingReport : public ListReport {
public:
    QString failAt;    // "initialize", "start", "fetch" (at row 60) or "end"
    int kind = 0;      // 0 PlatformError, 1 std::runtime_error, 2 anything else
    void initialize() override
    {
        ListReport::initialize();
        fail("initialize");
    }
    void reportStart() override
    {
        ListReport::reportStart();
        fail("start");
    }
    void reportEnd() override
    {
        ListReport::reportEnd();
        fail("end");
    }
    void fetchData(bool& eof) override
    {
        ListReport::fetchData(eof);
        if (position == 60)
            fail("fetch");
    }

private:
    void fail(const char* event)
    {
        if (failAt != QLatin1String(event))
            return;
        failAt.clear(); // once
        if (kind == 0)
            throw PlatformError(3049, QStringLiteral("Veritabanı okunamıyor"));
        if (kind == 1)
            throw std::runtime_error("kaynak yok");
        throw 42;
    }
};

void TstReportEngine::errorOfALayoutEndsItsRunAndIsReported_data()
{
    QTest::addColumn<QString>("failAt");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("pagesKept");
    QTest::newRow("initialize, platform error") << "initialize" << 0 << 3049 << "Veritabanı okunamıyor" << 0;
    QTest::newRow("start, standard error") << "start" << 1 << 51 << "kaynak yok" << 0;
    QTest::newRow("fetch, platform error") << "fetch" << 0 << 3049 << "Veritabanı okunamıyor" << 2;
    QTest::newRow("fetch, anything") << "fetch" << 2 << 51 << "Internal error" << 2;
    QTest::newRow("end, standard error") << "end" << 1 << 51 << "kaynak yok" << 3;
}

void TstReportEngine::errorOfALayoutEndsItsRunAndIsReported()
{
    QFETCH(QString, failAt);
    QFETCH(int, kind);
    QStringList reported;
    ErrorBarrier::setHandler([&](int number, const QString& description, const QString& where) {
        reported << QString::number(number) << description << where;
    });
    FailingReport r;
    r.rows = ListReport::groupedRows({100});
    r.failAt = failAt;
    r.kind = kind;
    QSignalSpy finished(&r, &Report::runFinished);

    QVERIFY(!r.run());
    ErrorBarrier::setHandler(nullptr);
    QFETCH(int, number);
    QFETCH(QString, description);
    QCOMPARE(reported, QStringList({QString::number(number), description, "ar_test_liste"}));
    QVERIFY(!r.isRunning());
    QCOMPARE(finished.count(), 1);
    QFETCH(int, pagesKept);
    QCOMPARE(r.pages().count(), pagesKept);
    QVERIFY(r.pages().isCommitted());

    // The report, and whoever ran it, go on: the next run is whole.
    QVERIFY(r.run());
    QCOMPARE(r.pages().count(), 3);
    QVERIFY(r.pages().at(2).findText("A100"));
}

QTEST_MAIN(TstReportEngine)
#include "tst_report_engine.moc"
