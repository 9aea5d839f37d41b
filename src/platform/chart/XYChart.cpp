#include "platform/chart/XYChart.h"

#include "platform/chart/ChartModel.h"
#include "platform/chart/ChartPainter.h"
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
    // A tenth to spare above the highest bar, or as much as its value label needs to stand
    // within the plot.
    double spare = (high - low) * 0.1;
    if (!m_valueFormat.isEmpty() && m_plot.height() > 0) {
        const QFontMetricsF fm(m_valueFont);
        double widest = 0;
        for (const DataSet& s : m_sets)
            for (double v : s.values)
                if (v != NoValue)
                    widest = std::max(widest, fm.horizontalAdvance(formatValue(m_valueFormat, v)));
        const double reach = fm.ascent() + 4 + (widest + 2) * std::sin(qDegreesToRadians(m_valueAngle));
        const double share = reach / m_plot.height();
        if (share < 0.5)
            spare = std::max(spare, (high - low) * share / (1 - share));
    }
    high += spare;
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

namespace {
double widest(const QStringList& lines, const QFontMetricsF& fm)
{
    double w = 0;
    for (const QString& line : lines)
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}
}

// The legend's names in rows: each row as many as fit between the legend's corner and the
// picture's right edge, the next ones in a row under it; a name wider than a whole row goes
// on in more lines of its words (a word wider than the row between its letters).
QList<QList<QStringList>> XYChart::legendRows() const
{
    const QFontMetricsF fm(m_legendFont);
    const int box = QFontMetrics(m_legendFont).height() * 2 / 3;
    const double room = std::max(double(m_size.width() - m_legendAt.x() - 4), 8 + box + 4 + 12 + fm.height() * 4);
    QList<QList<QStringList>> rows{{}};
    double width = 8;
    for (const QString& g : m_groups) {
        const QStringList lines = wrapWhole(g, fm, room - 8 - box - 4 - 12);
        const double w = box + 4 + widest(lines, fm) + 12;
        if (width + w > room && !rows.back().isEmpty()) {
            rows.append(QList<QStringList>());
            width = 8;
        }
        rows.back() << lines;
        width += w;
    }
    return rows;
}

qsizetype XYChart::pointCount() const
{
    qsizetype points = m_xLabels.size();
    for (const DataSet& s : m_sets)
        points = std::max(points, s.values.size());
    return points;
}

XYChart::Layout XYChart::layout() const
{
    Layout l;
    l.size = m_size;
    l.plot = m_plot;
    if (m_legend) {
        const QFontMetricsF fm(m_legendFont);
        const int line = QFontMetrics(m_legendFont).height();
        const int box = line * 2 / 3;
        l.legendRows = legendRows();
        int width = 0, height = 6;
        for (const QList<QStringList>& row : l.legendRows) {
            double w = 8;
            qsizetype lines = 1;
            for (const QStringList& name : row) {
                w += box + 4 + widest(name, fm) + 12;
                lines = std::max(lines, name.size());
            }
            width = std::max(width, int(std::ceil(w)));
            height += int(lines) * line + 2;
        }
        l.legendSize = QSize(width, height);
        // A legend taller than one row pushes the plot's top down by the rows it adds; past half
        // the plot's height, the plot and all under it move down and the picture grows.
        const int added = height - (line + 8);
        const int given = std::min(added, m_plot.height() / 2);
        l.plot.setTop(m_plot.top() + added);
        l.plot.setBottom(m_plot.bottom() + added - given);
        l.size.rheight() += added - given;
    }
    layoutLabels(l, l.plot);
    if (!valuesFit()) {
        l.noteTop = l.size.height();
        l.size.rheight() += QFontMetrics(m_valueFont).height() + 4;
    }
    return l;
}

bool XYChart::valuesFit() const
{
    const qsizetype points = pointCount();
    if (m_valueFormat.isEmpty() || points == 0 || m_sets.isEmpty())
        return true;
    const QFontMetrics fm(m_valueFont);
    const double bar = double(m_plot.width()) / double(points) * 0.8 / double(m_sets.size());
    int widest = 0;
    for (const DataSet& s : m_sets)
        for (double v : s.values)
            if (v != NoValue)
                widest = std::max(widest, fm.horizontalAdvance(formatValue(m_valueFormat, v)));
    const double angle = qDegreesToRadians(m_valueAngle);
    return widest * std::abs(std::cos(angle)) + fm.height() * std::abs(std::sin(angle)) <= bar;
}

// The x labels, every one whole and clear of its neighbours: level under their points in up to
// three lines when the chart asks for level labels and they fit; else slanted, one line each, at
// the chart's slant or a steeper one as long as neighbours stay apart and none runs off the
// picture's left edge; or turned upright, in as many lines side by side as a point's width
// holds, whichever takes less room down. The picture grows downward to hold them.
void XYChart::layoutLabels(Layout& l, const QRect& plot) const
{
    const qsizetype points = pointCount();
    if (points == 0 || m_sets.isEmpty())
        return;
    const QFontMetricsF fm(m_valueFont);
    const double slot = double(plot.width()) / double(points);
    const double line = fm.height();
    const double top = plot.bottom() + 4;
    QList<double> widths;
    for (qsizetype i = 0; i < points; ++i)
        widths << fm.horizontalAdvance(m_xLabels.value(i));
    const auto grow = [&](double bottom) { l.size.setHeight(std::max(l.size.height(), int(std::ceil(bottom)) + 2)); };

    if (m_xAngle == 0) {
        bool fits = true;
        qsizetype most = 1;
        for (qsizetype i = 0; i < points && fits; ++i) {
            const QStringList lines = wrapWords(m_xLabels.value(i), fm, slot);
            fits = lines.size() <= 3 && widest(lines, fm) <= slot;
            most = std::max(most, lines.size());
            l.labels << lines;
        }
        if (fits) {
            l.angle = 0;
            grow(top + line * double(most));
            return;
        }
        l.labels.clear();
    }

    double slantBottom = -1;
    for (const double a : {m_xAngle, 15.0, 20.0, 30.0, 45.0, 60.0, 75.0}) {
        if (a <= 0 || a >= 90 || a < m_xAngle)
            continue;
        const double sin = std::sin(qDegreesToRadians(a)), cos = std::cos(qDegreesToRadians(a));
        bool fits = true;
        double bottom = top;
        for (qsizetype i = 0; i < points && fits; ++i) {
            const double anchorX = plot.left() + slot * (double(i) + 0.5);
            fits = anchorX - widths[i] * cos - fm.ascent() * sin >= 0;
            bottom = std::max(bottom, top + fm.ascent() + widths[i] * sin + fm.descent() * cos);
            // A neighbour k points on stands k slots along: apart across the lines by k·slot·sin,
            // along them by k·slot·cos.
            for (qsizetype k = 1; fits && i + k < points && double(k) * slot * sin < line; ++k)
                fits = widths[i] == 0 || widths[i + k] <= double(k) * slot * cos;
        }
        if (fits) {
            l.angle = a;
            slantBottom = bottom;
            break;
        }
    }

    // Upright: the lines of a label side by side across its point, as long as they need to be
    // for the most lines the point's width takes.
    const int across = std::max(1, int(slot / line));
    double longest = 0, longestWord = 0;
    for (qsizetype i = 0; i < points; ++i) {
        longest = std::max(longest, widths[i]);
        for (const QString& word : m_xLabels.value(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, fm.horizontalAdvance(word));
    }
    double length = std::max(longestWord, longest / across);
    QList<QStringList> upright;
    for (;;) {
        upright.clear();
        bool fits = true;
        for (qsizetype i = 0; i < points; ++i) {
            upright << wrapWords(m_xLabels.value(i), fm, length);
            fits = fits && upright.back().size() <= across;
        }
        if (fits || length >= longest)
            break;
        length = std::min(longest, length * 1.05 + 1);
    }
    double uprightLength = 0;
    for (const QStringList& lines : upright)
        uprightLength = std::max(uprightLength, widest(lines, fm));
    if (slantBottom >= 0 && slantBottom <= top + uprightLength) {
        for (qsizetype i = 0; i < points; ++i)
            l.labels << QStringList{m_xLabels.value(i)};
        grow(slantBottom);
        return;
    }
    l.angle = 90;
    l.labels = upright;
    l.turnedLength = uprightLength;
    l.crowded = longest > 0 && slot < line;
    grow(top + uprightLength);
}

void XYChart::drawLabels(QPainter& p, const Layout& l) const
{
    const QFontMetricsF fm(m_valueFont);
    const QRectF plot(m_plot);
    const double slot = plot.width() / std::max<qsizetype>(1, l.labels.size());
    p.save();
    p.setPen(Qt::black);
    p.setFont(m_valueFont);
    for (qsizetype i = 0; i < l.labels.size(); ++i) {
        const QStringList& lines = l.labels[i];
        const double anchorX = plot.left() + slot * (double(i) + 0.5);
        p.save();
        if (l.angle == 0) {
            p.translate(anchorX, plot.bottom() + 4 + fm.ascent());
            for (qsizetype k = 0; k < lines.size(); ++k)
                p.drawText(QPointF(-fm.horizontalAdvance(lines[k]) / 2, fm.height() * double(k)), lines[k]);
        } else if (l.angle < 90) {
            // Slanted labels end at their point and rise toward it.
            p.translate(anchorX, plot.bottom() + 4 + fm.ascent());
            p.rotate(-l.angle);
            p.drawText(QPointF(-fm.horizontalAdvance(lines.value(0)), 0), lines.value(0));
        } else {
            // Upright, read upward: each line ends under the axis, the lines side by side.
            p.translate(anchorX, plot.bottom() + 4);
            p.rotate(-90);
            const double stack = fm.height() * double(lines.size());
            for (qsizetype k = 0; k < lines.size(); ++k)
                p.drawText(QPointF(-fm.horizontalAdvance(lines[k]), -stack / 2 + fm.height() * double(k) + fm.ascent()),
                           lines[k]);
        }
        p.restore();
    }
    p.restore();
}

void XYChart::drawLegend(QPainter& p, const Layout& l) const
{
    const QFontMetricsF fm(m_legendFont);
    const int line = QFontMetrics(m_legendFont).height();
    const int box = line * 2 / 3;
    const QRect frame(m_legendAt, l.legendSize);
    drawBox(p, frame, m_legendBackground, m_legendEdge, m_legendRaised);
    p.setFont(m_legendFont);
    int g = 0;
    int y = frame.top() + 4;
    for (const QList<QStringList>& row : l.legendRows) {
        double x = frame.left() + 8;
        qsizetype lines = 1;
        for (const QStringList& name : row) {
            QColor colour = Qt::gray;
            for (const DataSet& s : m_sets)
                if (s.group == g) {
                    colour = s.color;
                    break;
                }
            ++g;
            // The swatch stands by the name's first line.
            p.fillRect(QRect(int(x), y + line / 2 - box / 2, box, box), colour);
            x += box + 4;
            p.setPen(Qt::black);
            for (qsizetype k = 0; k < name.size(); ++k)
                p.drawText(QPointF(x, y + line * int(k) + (line - fm.height()) / 2 + fm.ascent()), name[k]);
            x += widest(name, fm) + 12;
            lines = std::max(lines, name.size());
        }
        y += int(lines) * line + 2;
    }
}

QImage XYChart::render()
{
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paint(p);
    return image;
}

void XYChart::paint(QPainter& p)
{
    const Layout l = layout();
    struct PlotKept {
        QRect& plot;
        QRect designed;
        ~PlotKept() { plot = designed; }
    } kept{m_plot, m_plot};
    m_plot = l.plot;
    if (!m_yFixed)
        scaleToData();
    drawBox(p, QRect(QPoint(), l.size), m_background, m_edge, m_raised);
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

    const qsizetype points = pointCount();
    m_hotSpots.clear();
    if (points == 0 || m_sets.isEmpty())
        return;
    const double slot = double(m_plot.width()) / points;
    const double bar = slot * 0.8 / m_sets.size();
    // Value labels stand over their bars only where each keeps clear of its neighbour's: labels
    // laid over each other could be read as neither value. Where the bars stand too close, the
    // chart says that its values are left to the tooltips and the tables beside it.
    const bool showValues = !m_valueFormat.isEmpty() && valuesFit();
    if (l.noteTop >= 0) {
        p.setPen(Qt::black);
        p.drawText(QPointF(m_plot.left(), l.noteTop + 2 + fm.ascent()),
                   QStringLiteral("Değerler sütunlara sığmadığı için yazılmadı."));
    }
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
            if (showValues) {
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
    }
    drawLabels(p, l);
    if (m_legend)
        drawLegend(p, l);
}

void ChartViewer::setChart(XYChart& chart)
{
    setPixmap(QPixmap::fromImage(chart.render()));
    m_hotSpots = chart.hotSpots();
    m_chart = chart;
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
