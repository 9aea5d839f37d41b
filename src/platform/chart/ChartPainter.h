#pragma once

#include "platform/chart/ChartModel.h"

#include <QImage>
#include <QRectF>
#include <QWidget>

class QFontMetricsF;
class QPainter;

namespace chart {

// Draws the chart into `area` of the painter's device: title, value axis with its grid,
// clustered bars (flat or with depth), lines or a pie, category labels and the legend.
void paintChart(const ChartModel& model, QPainter& painter, const QRectF& area);

// The chart as a white image; `dpi` sets how large point-sized text comes out, so a chart
// placed as a picture on a report page keeps its proportions at any resolution.
QImage renderChart(const ChartModel& model, QSize pixels, double dpi = 96);

// A label as lines of its words no wider than `width` in `fm`, its own line breaks kept; a line
// that fits stays as written, and a word wider than `width` stands alone on its line.
QStringList wrapWords(const QString& text, const QFontMetricsF& fm, double width);
// The same lines, a word wider than `width` broken between its letters, so that no line is
// wider than `width` (but for a single letter wider than it) and the lines hold every letter.
QStringList wrapWhole(const QString& text, const QFontMetricsF& fm, double width);

// Colour of series `index` (0-based), each one of its own.
QColor seriesColor(int index);

// The chart on a window.
class ChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ChartWidget(QWidget* parent = nullptr) : QWidget(parent) {}
    ChartModel& model() { return m_model; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ChartModel m_model;
};

} // namespace chart
