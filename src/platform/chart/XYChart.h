#pragma once

#include <QImage>
#include <QLabel>
#include <QList>
#include <QStringList>

class QPainter;

namespace chart {

// Colours as 0xAARRGGBB where AA is the transparency: 0x00 opaque, 0xFF fully transparent.
// Three values stand for the palette's colours: its background (white), line and text (black).
QColor argbColor(quint32 value);
constexpr quint32 Transparent = 0xFF000000;
constexpr quint32 PaletteBackground = 0xFFFF0000;
constexpr quint32 PaletteLine = 0xFFFF0001;
constexpr quint32 PaletteText = 0xFFFF0002;
// A data value that stands for no value: its point keeps its place and x label but shows no
// bar, value label or hot spot.
constexpr double NoValue = 1.7e308;

struct HotSpot {
    QRect rect;
    QString tooltip;
};

// An XY bar chart built call by call: a background, a title, a plot area, data groups of
// data sets side by side, value labels over the bars (where they keep clear of each other),
// slanted x labels, a fixed y scale and a legend with its entries in a row. Rendered to an image with a hot spot per bar.
// The chart, its title box and its legend may stand raised: a bevel of `raised` pixels,
// light on the top and left, dark on the bottom and right.
class XYChart {
public:
    XYChart(int width, int height);

    void setBackground(quint32 color, quint32 edge = Transparent, int raised = 0);
    void addTitle(const QString& text, const QString& font = {}, double size = 10, quint32 color = 0,
                  quint32 background = Transparent, quint32 edge = Transparent, int raised = 0);
    void setPlotArea(int x, int y, int width, int height, quint32 background = Transparent, quint32 grid = 0xC0C0C0);
    void addDataGroup(const QString& name);
    void addDataSet(const QList<double>& values, quint32 color);
    // "{value}" stands for the bar's value, e.g. "%{value}"; "{value|2}" for the value with two
    // decimals after the chart's decimal point.
    void setValueLabels(const QString& format, const QString& font = {}, double size = 8, quint32 color = 0,
                        double angle = 0);
    void setXLabels(const QStringList& labels, double angle = 0);
    const QStringList& xLabels() const { return m_xLabels; }
    // A fixed y scale. Without one the scale follows the data, from zero (or the lowest value)
    // to a round step above the highest value with a tenth to spare for the value labels.
    void setYAxisScale(double minimum, double maximum, double majorStep, double minorStep = 0);
    void addLegend(int x, int y, const QString& font = {}, double size = 8, quint32 background = Transparent,
                   quint32 edge = Transparent, int raised = 0);
    // "{xLabel}" and "{value}" (or "{value|n}") stand for the bar's label and value.
    void setToolTipFormat(const QString& format) { m_toolTip = format; }
    // The decimal point of values written with a number of decimals; "." unless set.
    void setDecimalPoint(QChar point) { m_decimalPoint = point; }

    // The picture's size: the size it was made with, grown downward where its legend's rows or
    // its x labels need more room than it leaves.
    QSize size() const { return layout().size; }
    // Whether the x labels stand closer than a line of their font, so that neighbours would
    // touch even turned upright: the chart has more points than its plot's width holds.
    bool crowded() const { return layout().crowded; }
    // Whether the values over the bars keep clear of each other, each as wide across as its bar.
    // Where they do not, the chart shows none and says so under its labels.
    bool valuesFit() const;

    QImage render();
    // Draws the chart on `p`, in the picture's pixels from its top-left corner.
    void paint(QPainter& p);
    const QList<HotSpot>& hotSpots() const { return m_hotSpots; }

private:
    struct DataSet {
        int group;
        QList<double> values;
        QColor color;
    };
    // Where the legend's names and the x labels go: every one whole, in lines of their own.
    struct Layout {
        QList<QList<QStringList>> legendRows; // per row, each name's lines
        QSize legendSize;
        QRect plot;                 // the plot, under the legend's rows
        QList<QStringList> labels;  // per point, its label's lines
        double angle = 0;           // the slant the labels are drawn at
        double turnedLength = 0;    // upright: the room of the longest line under the plot
        bool crowded = false;
        double noteTop = -1; // where the line saying the values are left off stands; below 0: none
        QSize size;
    };
    Layout layout() const;
    QList<QList<QStringList>> legendRows() const;
    void layoutLabels(Layout& l, const QRect& plot) const;
    QFont font(const QString& family, double size) const;
    QString formatValue(const QString& format, double value) const;
    double yOf(double value) const;
    void scaleToData();
    void drawLegend(QPainter& p, const Layout& l) const;
    void drawLabels(QPainter& p, const Layout& l) const;
    qsizetype pointCount() const;

    QSize m_size;
    QColor m_background = Qt::white;
    QColor m_edge;
    int m_raised = 0;
    QString m_title;
    QFont m_titleFont;
    QColor m_titleColor = Qt::black;
    QColor m_titleBackground;
    QColor m_titleEdge;
    int m_titleRaised = 0;
    QRect m_plot;
    QColor m_plotBackground;
    QColor m_grid = QColor(0xc0, 0xc0, 0xc0);
    QStringList m_groups;
    QList<DataSet> m_sets;
    QString m_valueFormat;
    QFont m_valueFont;
    QColor m_valueColor = Qt::black;
    double m_valueAngle = 0;
    QStringList m_xLabels;
    double m_xAngle = 0;
    double m_yMin = 0;
    double m_yMax = 100;
    double m_yMajor = 10;
    double m_yMinor = 0;
    bool m_yFixed = false;
    bool m_legend = false;
    QPoint m_legendAt;
    QFont m_legendFont;
    QColor m_legendBackground;
    QColor m_legendEdge;
    int m_legendRaised = 0;
    QChar m_decimalPoint = QLatin1Char('.');
    QString m_toolTip = QStringLiteral("{xLabel}:{value}");
    QList<HotSpot> m_hotSpots;
};

// Shows a rendered chart and the tooltip of the bar under the mouse.
class ChartViewer : public QLabel {
    Q_OBJECT
public:
    explicit ChartViewer(QWidget* parent = nullptr) : QLabel(parent) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }
    void setChart(XYChart& chart);
    // The chart shown, as it was given.
    const XYChart& chart() const { return m_chart; }
    QString toolTipAt(QPoint pos) const;

protected:
    bool event(QEvent* event) override;

private:
    QList<HotSpot> m_hotSpots;
    XYChart m_chart{0, 0};
};

} // namespace chart
