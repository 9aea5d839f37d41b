#include "platform/chart/XYChart.h"

#include "platform/chart/ChartModel.h"
#include "platform/report/Fonts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QToolTip>
#include <QtMath>
#include <cmath>

namespace chart {

QColor argbColor(quint32 value)
{
    switch (value) {
    case PaletteBackground: return Qt::white;
    case PaletteLine:
    case PaletteText: return Qt::black;
    default: break;
    }
    QColor c(QRgb(value & 0xFFFFFF));
    c.setAlpha(255 - int(value >> 24));
    return c;
}

namespace {
QString valueText(double v)
{
    return QString::number(v, 'g', 12);
}

// A box filled and framed; raised, it gets a bevel inside its frame.
void drawBox(QPainter& p, const QRect& box, const QColor& fill, const QColor& edge, int raised)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (fill.alpha())
        p.fillRect(box, fill);
    QRect inner = box;
    if (edge.alpha()) {
        p.setPen(edge);
        p.setBrush(Qt::NoBrush);
        p.drawRect(box.adjusted(0, 0, -1, -1));
        inner.adjust(1, 1, -1, -1);
    }
    const QColor base = fill.alpha() ? fill : QColor(Qt::white);
    for (int i = 0; i < raised; ++i) {
        const QRect r = inner.adjusted(i, i, -i, -i);
        p.setPen(base.lighter(160));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(base.darker(160));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    p.restore();
}
}

QString XYChart::formatValue(const QString& format, double value) const
{
    QString text = format;
    text.replace(QStringLiteral("{value}"), valueText(value));
    static const QRegularExpression decimals(QStringLiteral("\\{value\\|(\\d)\\}"));
    for (QRegularExpressionMatch m = decimals.match(text); m.hasMatch(); m = decimals.match(text))
        text.replace(m.capturedStart(), m.capturedLength(),
                     QString::number(value, 'f', m.captured(1).toInt()).replace(QLatin1Char('.'), m_decimalPoint));
    return text;
}

XYChart::XYChart(int width, int height) : m_size(width, height), m_plot(50, 50, width - 100, height - 100)
{
    m_titleFont = m_valueFont = m_legendFont = font({}, 8);
}

QFont XYChart::font(const QString& family, double size) const
{
    // Sizes are in pixels of the chart's image, as the chart's own coordinates are.
    QFont f(report::mapFontFamily(family.isEmpty() ? QStringLiteral("Arial") : family));
    f.setPixelSize(qMax(1, qRound(size * 4 / 3)));
    return f;
}

void XYChart::setBackground(quint32 color, quint32 edge, int raised)
{
    m_background = argbColor(color);
    m_edge = argbColor(edge);
    m_raised = raised;
}

void XYChart::addTitle(const QString& text, const QString& family, double size, quint32 color, quint32 background,
                       quint32 edge, int raised)
{
    m_titleRaised = raised;
    m_title = text;
    m_titleFont = font(family, size);
    m_titleColor = argbColor(color);
    m_titleBackground = argbColor(background);
    m_titleEdge = argbColor(edge);
}

void XYChart::setPlotArea(int x, int y, int width, int height, quint32 background, quint32 grid)
{
    m_plot = QRect(x, y, width, height);
    m_plotBackground = argbColor(background);
    m_grid = argbColor(grid);
}

void XYChart::addDataGroup(const QString& name)
{
    m_groups << name;
}

void XYChart::addDataSet(const QList<double>& values, quint32 color)
{
    if (m_groups.isEmpty())
        m_groups << QString();
    m_sets.append({int(m_groups.size()) - 1, values, argbColor(color)});
}

void XYChart::setValueLabels(const QString& format, const QString& family, double size, quint32 color, double angle)
{
    m_valueFormat = format;
    m_valueFont = font(family, size);
    m_valueColor = argbColor(color);
    m_valueAngle = angle;
}

void XYChart::setXLabels(const QStringList& labels, double angle)
{
    m_xLabels = labels;
    m_xAngle = angle;
}

void XYChart::setYAxisScale(double minimum, double maximum, double majorStep, double minorStep)
{
    if (maximum > minimum) {
        m_yMin = minimum;
        m_yMax = maximum;
    }
    m_yMajor = majorStep > 0 ? majorStep : (m_yMax - m_yMin) / 10;
    m_yMinor = minorStep;
    m_yFixed = true;
}

void XYChart::scaleToData()
{
    double low = 0, high = 0;
    for (const DataSet& s : m_sets)
        for (double v : s.values) {
            if (v == NoValue)
                continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    high += (high - low) * 0.1;
    if (high - low < 1e-9)
        high = low + 1;
    const double step = roundStep((high - low) / 10);
    m_yMin = std::floor(low / step + 1e-9) * step;
    m_yMax = std::ceil(high / step - 1e-9) * step;
    m_yMajor = step;
}

void XYChart::addLegend(int x, int y, const QString& family, double size, quint32 background, quint32 edge,
                        int raised)
{
    m_legendRaised = raised;
    m_legend = true;
    m_legendAt = QPoint(x, y);
    m_legendFont = font(family, size);
    m_legendBackground = argbColor(background);
    m_legendEdge = argbColor(edge);
}

double XYChart::yOf(double value) const
{
    const double v = std::clamp(value, m_yMin, m_yMax);
    return m_plot.top() + m_plot.height() - (v - m_yMin) / (m_yMax - m_yMin) * m_plot.height();
}

int XYChart::legendRowHeight() const
{
    return QFontMetrics(m_legendFont).height() + 2;
}

// The legend's names in rows: each row as many as fit between the legend's corner and the
// picture's right edge, the next ones in a row under it; a name wider than a whole row is
// shortened, its cut marked with "…".
QList<QStringList> XYChart::legendRows() const
{
    const QFontMetrics fm(m_legendFont);
    const int box = fm.height() * 2 / 3;
    const int room = m_size.width() - m_legendAt.x() - 4;
    QList<QStringList> rows{{}};
    int width = 8;
    for (const QString& g : m_groups) {
        const QString name = fm.elidedText(g, Qt::ElideRight, std::max(0, room - 8 - box - 4 - 12));
        const int w = box + 4 + fm.horizontalAdvance(name) + 12;
        if (width + w > room && !rows.back().isEmpty()) {
            rows.append(QStringList());
            width = 8;
        }
        rows.back() << name;
        width += w;
    }
    return rows;
}

void XYChart::drawLegend(QPainter& p) const
{
    const QFontMetrics fm(m_legendFont);
    const int box = fm.height() * 2 / 3;
    const QList<QStringList> rows = legendRows();
    int width = 0;
    for (const QStringList& row : rows) {
        int w = 8;
        for (const QString& name : row)
            w += box + 4 + fm.horizontalAdvance(name) + 12;
        width = std::max(width, w);
    }
    const int line = legendRowHeight();
    const QRect frame(m_legendAt, QSize(width, fm.height() + 8 + int(rows.size() - 1) * line));
    drawBox(p, frame, m_legendBackground, m_legendEdge, m_legendRaised);
    p.setFont(m_legendFont);
    int g = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QRect band(frame.left(), frame.top() + 4 + int(r) * line, frame.width(), fm.height());
        int x = frame.left() + 8;
        for (const QString& name : rows[r]) {
            QColor colour = Qt::gray;
            for (const DataSet& s : m_sets)
                if (s.group == g) {
                    colour = s.color;
                    break;
                }
            ++g;
            p.fillRect(QRect(x, band.center().y() - box / 2, box, box), colour);
            x += box + 4;
            p.setPen(Qt::black);
            p.drawText(QRect(x, band.top(), fm.horizontalAdvance(name) + 2, band.height()), Qt::AlignVCenter, name);
            x += fm.horizontalAdvance(name) + 12;
        }
    }
}

QImage XYChart::render()
{
    QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

void XYChart::paint(QPainter& p)
{
    if (!m_yFixed)
        scaleToData();
    // A legend of more than one row pushes the plot's top down by the rows it adds.
    struct PlotKept {
        QRect& plot;
        QRect designed;
        ~PlotKept() { plot = designed; }
    } kept{m_plot, m_plot};
    if (m_legend)
        m_plot.setTop(std::min(m_plot.bottom() - 1, m_plot.top() + int(legendRows().size() - 1) * legendRowHeight()));
    drawBox(p, QRect(QPoint(), m_size), m_background, m_edge, m_raised);
    p.setRenderHint(QPainter::Antialiasing);
    if (!m_title.isEmpty()) {
        const QFontMetrics fm(m_titleFont);
        const int inset = (m_edge.alpha() ? 1 : 0) + m_raised;
        const QRect box(inset, inset, m_size.width() - 2 * inset, fm.height() + 2 + 2 * m_titleRaised);
        drawBox(p, box, m_titleBackground, m_titleEdge, m_titleRaised);
        p.setFont(m_titleFont);
        p.setPen(m_titleColor);
        p.drawText(box, Qt::AlignCenter, m_title);
    }
    if (m_plotBackground.alpha())
        p.fillRect(m_plot, m_plotBackground);

    // Y axis: grid at the major steps with their values, ticks at the minor ones.
    p.setFont(m_valueFont);
    const QFontMetrics fm(m_valueFont);
    for (double v = m_yMin; v <= m_yMax + 1e-9; v += m_yMajor) {
        const double y = yOf(v);
        p.setPen(m_grid);
        p.drawLine(QPointF(m_plot.left(), y), QPointF(m_plot.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(0, y - fm.height() / 2.0, m_plot.left() - 6, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   valueText(v));
    }
    if (m_yMinor > 0)
        for (double v = m_yMin; v <= m_yMax + 1e-9; v += m_yMinor)
            p.drawLine(QPointF(m_plot.left() - 3, yOf(v)), QPointF(m_plot.left(), yOf(v)));
    p.setPen(Qt::black);
    const QRectF plot(m_plot);
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());

    qsizetype points = m_xLabels.size();
    for (const DataSet& s : m_sets)
        points = std::max(points, s.values.size());
    m_hotSpots.clear();
    if (points == 0 || m_sets.isEmpty())
        return;
    const double slot = double(m_plot.width()) / points;
    const double bar = slot * 0.8 / m_sets.size();
    for (qsizetype i = 0; i < points; ++i) {
        const double x0 = m_plot.left() + slot * i + slot * 0.1;
        const QString label = m_xLabels.value(i);
        for (int k = 0; k < m_sets.size(); ++k) {
            const DataSet& s = m_sets[k];
            if (i >= s.values.size() || s.values[i] == NoValue)
                continue;
            const double v = s.values[i];
            const QRectF r = QRectF(QPointF(x0 + bar * k, yOf(v)), QPointF(x0 + bar * (k + 1), yOf(std::max(m_yMin, 0.0))))
                                 .normalized();
            p.fillRect(r, s.color);
            m_hotSpots.append({r.toAlignedRect(), formatValue(QString(m_toolTip).replace("{xLabel}", label), v)});
            if (!m_valueFormat.isEmpty()) {
                p.save();
                p.translate(r.center().x(), r.top() - 2);
                p.rotate(-m_valueAngle);
                p.setPen(m_valueColor);
                p.setFont(m_valueFont);
                const QString text = formatValue(m_valueFormat, v);
                const double w = fm.horizontalAdvance(text);
                p.drawText(m_valueAngle == 0 ? QPointF(-w / 2, 0) : QPointF(2, fm.ascent() / 2.0 - 2), text);
                p.restore();
            }
        }
        p.save();
        p.translate(plot.left() + slot * (i + 0.5), plot.bottom() + 4 + fm.ascent());
        // Slanted labels end at their bar and rise toward it.
        p.rotate(-m_xAngle);
        p.setPen(Qt::black);
        p.setFont(m_valueFont);
        // A label longer than the room under the plot (its slot, or down to the picture's
        // bottom and left edge along its slant) is shortened, its cut marked with "…".
        const double anchorX = plot.left() + slot * (i + 0.5), anchorY = plot.bottom() + 4 + fm.ascent();
        const double slant = qDegreesToRadians(m_xAngle);
        const double room = m_xAngle == 0 ? slot
                                          : std::min((m_size.height() - anchorY - fm.descent()) / std::sin(slant),
                                                     anchorX / std::cos(slant));
        const QString shown = fm.elidedText(label, Qt::ElideRight, int(std::max(0.0, room)));
        const double w = fm.horizontalAdvance(shown);
        p.drawText(m_xAngle == 0 ? QPointF(-w / 2, 0) : QPointF(-w, 0), shown);
        p.restore();
    }
    if (m_legend)
        drawLegend(p);
}

void ChartViewer::setChart(XYChart& chart)
{
    setPixmap(QPixmap::fromImage(chart.render()));
    m_hotSpots = chart.hotSpots();
}

QString ChartViewer::toolTipAt(QPoint pos) const
{
    for (const HotSpot& h : m_hotSpots)
        if (h.rect.contains(pos))
            return h.tooltip;
    return {};
}

bool ChartViewer::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = toolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QLabel::event(event);
}

} // namespace chart
