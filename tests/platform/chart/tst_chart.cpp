#include "platform/chart/ChartPainter.h"
#include "platform/chart/XYChart.h"
#include "platform/error/PlatformError.h"
#include "platform/report/Report.h"
#include "support/CizilenMetinler.h"
#include "support/GrafikOkuma.h"

#include <QtTest>

using namespace chart;

class TstChart : public QObject {
    Q_OBJECT
private slots:
    void regionalData_data();
    void regionalData();
    void seriesNamedByTheirOwnData();
    void barsFollowTheValueAxis();
    void chartAsPictureOnAReportPage();
    void xyChartBarsColoursAndHotSpots();
    void xyChartValueFormats_data();
    void xyChartValueFormats();
    void xyChartRaisedBoxesAndPalette_data();
    void xyChartRaisedBoxesAndPalette();
    void xyChartTurnedValueLabels_data();
    void xyChartTurnedValueLabels();
    void xyChartScalesToItsData();
    void xyChartNoValueDrawsNoBar();
    void everyBarUnderItsOwnName_data();
    void everyBarUnderItsOwnName();
    void legendAndLabelsFitAtTheLargestCounts_data();
    void legendAndLabelsFitAtTheLargestCounts();
};

namespace {

// The box around the pixels of `image` inside `area` that are darker than mid grey.
QRect darkPixels(const QImage& image, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

void TstChart::regionalData_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "12,5" << 12.5;
    QTest::newRow("negative") << "-1,25" << -1.25;
    QTest::newRow("thousands dot") << "1.234,5" << 1234.5;
    QTest::newRow("whole") << "7" << 7.0;
    QTest::newRow("dash") << "-" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
}

void TstChart::regionalData()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    ChartModel m;
    m.setValue(m.addCategory("Türkçe"), "8A", text);
    QCOMPARE(m.value(1, 1), value);
    QVERIFY(m.hasValue(1, 1));
}

// Filled the way the class-net chart is: a course's class rows name their own series, so a
// class missing from a course leaves its place there empty and a class first met in a later
// course is added after the others.
void TstChart::seriesNamedByTheirOwnData()
{
    ChartModel m;
    const int turkce = m.addCategory("Türkçe");
    m.setValue(turkce, "8B", 4.0);
    m.setValue(turkce, "8C", QStringLiteral("2,5"));
    const int mat = m.addCategory("Matematik");
    m.setValue(mat, "8A", 2.0);
    m.setValue(mat, "8C", 9.0);
    QCOMPARE(m.rowCount(), 2);
    QCOMPARE(m.columnCount(), 3);
    QCOMPARE(m.columnLabel(1), QStringLiteral("8B"));
    QCOMPARE(m.columnLabel(3), QStringLiteral("8A"));
    QCOMPARE(m.value(1, 2), 2.5);
    QVERIFY(!m.hasValue(1, 3));
    QVERIFY(!m.hasValue(2, 1));
    QCOMPARE(m.value(2, 1), 0.0);
    QCOMPARE(m.value(2, 2), 9.0);
    QCOMPARE(m.addSeries("8C"), 2);
    m.setCategoryLabel(mat, "MAT");
    QCOMPARE(m.rowLabel(2), QStringLiteral("MAT"));
    try {
        m.value(3, 1);
        QFAIL("group 3 of 2 must fail");
    } catch (const PlatformError& e) {
        QCOMPARE(e.number(), 380);
    }
    QVERIFY_THROWS_EXCEPTION(PlatformError, m.setValue(0, "8A", 1.0));
    m.clear();
    QCOMPARE(m.rowCount() + m.columnCount(), 0);
}

void TstChart::barsFollowTheValueAxis()
{
    ChartModel m;
    m.setValue(m.addCategory("a"), "s", 100.0);
    m.setValue(m.addCategory("b"), "s", 50.0);
    m.valueAxis = {false, 0, 100, 10, 1};
    const QImage image = renderChart(m, QSize(400, 300));
    // Find the bar of each row on a scan line at half the plot height.
    const auto barColumns = [&](int y) {
        int first = -1, count = 0;
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == seriesColor(0)) {
                first = first < 0 ? x : first;
                ++count;
            }
        return std::pair{first, count};
    };
    const auto [x1, high] = barColumns(60);   // above the 50 line: only the full bar
    const auto [x2, mid] = barColumns(240);   // near the bottom: both bars
    QVERIFY(high > 50);
    QVERIFY(mid > 1.8 * high);
    QCOMPARE(x1, x2);
    QVERIFY(image.pixelColor(x1 + high / 2, 10) != seriesColor(0)); // nothing above the axis maximum

    m.setValue(2, "s", QStringLiteral("-1,25"));
    m.valueAxis.autoScale = true;
    m.chartType = ChartType::Bar3d;
    m.showLegend = true;
    m.title = QStringLiteral("Netlerinizin Karşılaştırılmalı Grafik Gösterimi");
    QVERIFY(!renderChart(m, QSize(400, 300)).isNull());
    m.chartType = ChartType::Pie2d;
    QVERIFY(!renderChart(m, QSize(400, 300)).isNull());
}

void TstChart::chartAsPictureOnAReportPage()
{
    // One card per student; the group header's format draws the student's chart.
    struct Card : report::Report {
        ChartModel model;
        int left = 2;
        Card(const QString& name) : Report(name) { model.addCategory("Türkçe"); }
        void fetchData(bool& eof) override
        {
            eof = left-- == 0;
            fields().setValue("f_no", left);
        }
        void sectionFormat(report::Section& s) override
        {
            if (s.name() != "GroupHeader1")
                return;
            model.setValue(1, "net", double(left + 1));
            report::Control& c = *s.control("KART");
            c.picture = renderChart(model, (c.rect.size() / 15).toSize(), 96);
        }
    } card("ar_karne4");
    card.addGroup("GroupHeader1", "f_no", 5300, QString()).addPicture("kart", QRectF(60, 2940, 10290, 2310));
    card.run();
    QCOMPARE(card.pages().count(), 1);
    int images = 0;
    for (const auto& item : card.pages().at(0).items)
        if (const auto* i = std::get_if<report::ImageItem>(&item)) {
            QCOMPARE(i->image.size(), QSize(686, 154));
            ++images;
        }
    QCOMPARE(images, 2);
}

void TstChart::xyChartBarsColoursAndHotSpots()
{
    for (quint32 colour : {0x80FF0000u, 0x800000FFu}) {
        XYChart c(650, 250);
        c.setBackground(0xFFFFFF, 0x000000);
        c.addTitle("SBS Puanı", "tahoma.ttf", 10, 0x000000, 0x70FFFF00);
        c.setPlotArea(50, 50, 550, 150, Transparent, 0xC0C0C0);
        c.addDataGroup("SBS Puanı");
        c.addDataSet({350, 420.5, 600}, colour);
        c.setValueLabels("{value}", "tahoma.ttf", 8);
        c.setXLabels({"01.02.2010", "05.06.2010", "07.09.2010"}, 10);
        c.setYAxisScale(100, 600, 50, 25);
        c.addLegend(275, 20, "tahoma.ttf", 8, 0xDCFFFF, 0x000000);
        c.setToolTipFormat("{xLabel}:{value}");
        const QImage image = c.render();
        QCOMPARE(c.hotSpots().size(), 3);
        QCOMPARE(c.hotSpots()[1].tooltip, QStringLiteral("05.06.2010:420.5"));
        QCOMPARE(c.hotSpots()[2].rect.top(), 50);  // the maximum reaches the plot's top
        QCOMPARE(c.hotSpots()[2].rect.height(), 150);
        const QColor bar = image.pixelColor(c.hotSpots()[2].rect.center());
        const bool red = colour == 0x80FF0000u;
        QVERIFY2(red ? bar.red() > 200 && bar.blue() < 150 : bar.blue() > 200 && bar.red() < 150, qPrintable(bar.name()));
        QCOMPARE(bar.alpha(), 255); // half-transparent bar over the white background
        QVERIFY(bar.green() > 100);

        ChartViewer viewer;
        viewer.setChart(c);
        QCOMPARE(viewer.toolTipAt(c.hotSpots()[0].rect.center()), QStringLiteral("01.02.2010:350"));
        QVERIFY(viewer.toolTipAt(QPoint(5, 5)).isEmpty());
    }
    QCOMPARE(argbColor(Transparent).alpha(), 0);
}

void TstChart::xyChartValueFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << "%{value|2}" << 200.0 / 3 << "%66,67";
    QTest::newRow("whole") << "%{value|2}" << 50.0 << "%50,00";
    QTest::newRow("no decimals") << "{value|0}" << 66.4 << "66";
    QTest::newRow("plain") << "{xLabel}:{value}" << 420.5 << "Konu:420.5";
}

// The value labels and the tooltips are written through one format.
void TstChart::xyChartValueFormats()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, text);
    XYChart c(300, 200);
    c.addDataSet({value}, 0x0000FF);
    c.setXLabels({"Konu"});
    c.setDecimalPoint(QLatin1Char(','));
    c.setToolTipFormat(format);
    c.render();
    QCOMPARE(c.hotSpots().at(0).tooltip, text);
}

void TstChart::xyChartRaisedBoxesAndPalette_data()
{
    QTest::addColumn<int>("raised");
    QTest::newRow("flat") << 0;
    QTest::newRow("raised") << 2;
}

void TstChart::xyChartRaisedBoxesAndPalette()
{
    QFETCH(int, raised);
    XYChart c(400, 200);
    c.setBackground(0xFFFFFF, 0x000000, raised);
    c.addTitle("Türkçe Dersine Ait Konuların Başarısı", "tahoma.ttf", 10, PaletteText, 0x70FFFF00, Transparent, raised);
    c.setPlotArea(50, 80, 300, 80);
    c.addDataGroup("8A");
    c.addDataSet({50}, 0xFF0000);
    c.addDataGroup("8B");
    c.addDataSet({70}, 0x0000FF);
    c.addLegend(100, 40, "tahoma.ttf", 8, 0x00FFFF, 0x000000, raised);
    const QImage image = c.render();
    // The chart's frame, then its bevel: dark on the right and bottom, inside the frame.
    QCOMPARE(image.pixelColor(0, 100), QColor(Qt::black));
    const bool bevel = raised > 0;
    QCOMPARE(image.pixelColor(398, 100) != QColor(Qt::white), bevel);
    QCOMPARE(image.pixelColor(200, 198) != QColor(Qt::white), bevel);
    // The title box: yellow at transparency 0x70 over white, its text in the palette's text colour.
    const QColor kutu = image.pixelColor(395 - raised, 6);
    QVERIFY2(kutu.red() == 255 && kutu.green() == 255 && qAbs(kutu.blue() - 0x70) <= 1, qPrintable(kutu.name()));
    QVERIFY(darkPixels(image, QRect(60, 3, 280, 12)).width() > 150);
    // The legend's box is cyan; raised, its lower edge darkens.
    QCOMPARE(image.pixelColor(103, 45).rgb(), QColor(0, 255, 255).rgb());
    int alt = 45;
    while (image.pixelColor(103, alt) != QColor(Qt::black))
        ++alt;
    QCOMPARE(image.pixelColor(103, alt - 1) != QColor(0, 255, 255), bevel);
    // Its entries stand in a row: 8A's swatch, then 8B's, across the legend's middle line.
    int kirmizi = -1, mavi = -1;
    for (int x = 100; x < 300; ++x) {
        const QColor p = image.pixelColor(x, (40 + alt) / 2);
        if (p == QColor(Qt::red) && kirmizi < 0)
            kirmizi = x;
        if (p == QColor(Qt::blue) && mavi < 0)
            mavi = x;
    }
    QVERIFY(kirmizi > 100);
    QVERIFY(mavi > kirmizi + 10);
}

void TstChart::xyChartTurnedValueLabels_data()
{
    QTest::addColumn<double>("angle");
    QTest::newRow("level") << 0.0;
    QTest::newRow("turned") << 90.0;
}

void TstChart::xyChartTurnedValueLabels()
{
    QFETCH(double, angle);
    XYChart c(300, 300);
    c.setPlotArea(50, 20, 200, 260);
    c.addDataSet({20}, 0x00C000);
    c.setDecimalPoint(QLatin1Char(','));
    c.setValueLabels("%{value|2}", "tahoma.ttf", 8, 0, angle);
    c.setXLabels({QString()});
    const QImage image = c.render();
    const QRect bar = c.hotSpots().at(0).rect;
    // The label "%20,00" over the bar: wide when level, tall when turned.
    const QRect label = darkPixels(image, QRect(bar.left(), 21, bar.width(), bar.top() - 22));
    QVERIFY(!label.isEmpty());
    QVERIFY(label.bottom() < bar.top());
    QCOMPARE(label.height() > label.width(), angle == 90);
}

// Without a fixed scale a full bar leaves room above it for its label: 100 on a scale to 120.
void TstChart::xyChartScalesToItsData()
{
    XYChart c(300, 300);
    c.setPlotArea(50, 20, 200, 240);
    c.addDataSet({100, 25}, 0x00C000);
    c.render();
    QCOMPARE(c.hotSpots().at(0).rect.top(), 60);
    QCOMPARE(c.hotSpots().at(1).rect.top(), 210);
}

// A missing value keeps its slot and takes no part in the scale: the other bars stand where
// they would beside a value, and nothing answers the mouse over the empty slot.
void TstChart::xyChartNoValueDrawsNoBar()
{
    XYChart c(300, 300);
    c.setPlotArea(50, 20, 200, 240);
    c.addDataSet({100, NoValue, 25}, 0x00C000);
    c.setValueLabels("{value}");
    c.setXLabels({"a", "b", "c"});
    const QImage resim = c.render();
    QCOMPARE(c.hotSpots().size(), 2);
    QCOMPARE(c.hotSpots().at(0).rect.top(), 60);
    QCOMPARE(c.hotSpots().at(1).rect.top(), 210);
    QVERIFY(c.hotSpots().at(1).rect.left() > 50 + 200 * 2 / 3);
    QCOMPARE(c.hotSpots().at(1).tooltip, QStringLiteral("c:25"));
    // The middle slot stays the plot's background.
    QCOMPARE(resim.pixelColor(50 + 100, 250), QColor(Qt::white));
}

void TstChart::everyBarUnderItsOwnName_data()
{
    QTest::addColumn<QSize>("boyut");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("seri");
    QTest::addColumn<int>("kategori");
    // The general success chart's picture (a landscape page's width, drawn at twice the screen's
    // resolution) and a window's chart; the counts from one course to a school's largest exam.
    for (const auto& [boyut, dpi] : {std::pair{QSize(2128, 1066), 192}, std::pair{QSize(800, 450), 96}})
        for (const auto& [seri, kategori] : {std::pair{1, 9}, std::pair{2, 40}, std::pair{12, 9}, std::pair{3, 60}, std::pair{2, 1}})
            QTest::addRow("%dx%d, %d series over %d", boyut.width(), boyut.height(), seri, kategori)
                << boyut << dpi << seri << kategori;
}

// Series that differ from group to group: every bar stands in its own group in the colour of
// its own series' legend entry, as long as its value makes it; a series without a value in a
// group has no bar there; every label is drawn whole, percentage and all.
void TstChart::everyBarUnderItsOwnName()
{
    QFETCH(QSize, boyut);
    QFETCH(int, dpi);
    QFETCH(int, seri);
    QFETCH(int, kategori);
    ChartModel m;
    grafikokuma::doldur(m, seri, kategori);
    MetinSayfasi sayfa(boyut, dpi);
    {
        QPainter p(&sayfa);
        paintChart(m, p, QRectF(QPointF(), boyut));
    }
    const QStringList hatalar = grafikokuma::denetle(m, sayfa.kutular(), sayfa.metinler(), false);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 10).join('\n')));
    const QRectF resim = QRectF(QPointF(), boyut).adjusted(-0.5, -0.5, 0.5, 0.5);
    for (const CizilenMetin& y : sayfa.metinler())
        QVERIFY2(resim.contains(y.taban) && resim.contains(y.son), qPrintable(y.metin));
}

void TstChart::legendAndLabelsFitAtTheLargestCounts_data()
{
    QTest::addColumn<int>("seri");
    QTest::addColumn<int>("kategori");
    QTest::addColumn<double>("egim");
    QTest::addColumn<int>("lejant"); // the legend's left edge
    // The most a school has: 40 classes, 9 courses, 60 topics of a course; a single bar; level,
    // at the slants the program asks for, and with a legend of a row narrower than a long name.
    for (const auto& [egim, lejant] : {std::pair{0.0, 800}, std::pair{10.0, 275}, std::pair{40.0, 400}})
        for (const auto& [seri, kategori] : {std::pair{3, 9}, std::pair{40, 9}, std::pair{1, 60}, std::pair{9, 60},
                                             std::pair{40, 60}, std::pair{1, 1}})
            QTest::addRow("slant %g, legend at %d, %d series over %d", egim, lejant, seri, kategori)
                << seri << kategori << egim << lejant;
}

// Names of 1 to 120 letters under the bars and in the legend: each drawn whole (in lines of its
// own, slanted or turned upright), none over another or off the picture, which grows downward
// to hold them; every bar still stands under its own label in its own class's colour.
void TstChart::legendAndLabelsFitAtTheLargestCounts()
{
    QFETCH(int, seri);
    QFETCH(int, kategori);
    QFETCH(double, egim);
    QFETCH(int, lejant);
    XYChart c(1065, 400);
    c.setPlotArea(50, 50, 1000, 220, Transparent, 0xC0C0C0);
    ChartModel m;
    QStringList konular;
    for (int k = 1; k <= kategori; ++k)
        konular << grafikokuma::uzunAd("K", k);
    for (const QString& konu : konular)
        m.addCategory(konu);
    for (int s = 1; s <= seri; ++s) {
        const QString sinif = grafikokuma::uzunAd("S", s);
        m.addSeries(sinif);
        QList<double> degerler;
        for (int k = 1; k <= kategori; ++k) {
            const bool var = grafikokuma::degerVar(k, s, seri);
            degerler << (var ? grafikokuma::deger(k, s) : NoValue);
            if (var)
                m.setValue(k, sinif, grafikokuma::deger(k, s));
        }
        c.addDataGroup(sinif);
        c.addDataSet(degerler, quint32(0x10203 * s + 0x400000 * (s % 3)));
    }
    c.setValueLabels("%{value|2}", "tahoma.ttf", 8, 0, 90);
    c.setXLabels(konular, egim);
    c.addLegend(lejant, 20, "tahoma.ttf", 8, 0x00FFFF, 0x000000, 2);
    m.showLegend = true;
    const QStringList hatalar = grafikokuma::denetle(c, m);
    QVERIFY2(hatalar.isEmpty(), qPrintable(hatalar.mid(0, 10).join('\n')));
    // Where the bars leave room, every value stands over its bar.
    if (seri * kategori <= 27) {
        MetinSayfasi sayfa(c.size(), 96);
        {
            QPainter p(&sayfa);
            c.paint(p);
        }
        int degerler = 0;
        for (const CizilenMetin& t : sayfa.metinler())
            degerler += t.metin.startsWith(u'%') ? 1 : 0;
        int cubuklar = 0;
        for (int k = 1; k <= kategori; ++k)
            for (int s = 1; s <= seri; ++s)
                cubuklar += grafikokuma::degerVar(k, s, seri) ? 1 : 0;
        QCOMPARE(degerler, cubuklar);
    }
    QCOMPARE(c.size().width(), 1065);
    QVERIFY(c.size().height() >= 400);
    QVERIFY(!c.crowded());
}

QTEST_MAIN(TstChart)
#include "tst_chart.moc"
