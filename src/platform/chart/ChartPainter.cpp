#include "platform/chart/ChartPainter.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <cmath>

namespace chart {

QColor seriesColor(int index)
{
    static const QColor palette[] = {QColor(0x1f, 0x4e, 0xa8), QColor(0xd0, 0x30, 0x2a), QColor(0x2e, 0x9a, 0x3c),
                                     QColor(0xf0, 0x9a, 0x1a), QColor(0x7b, 0x3f, 0xa8), QColor(0x1a, 0xa0, 0xb0),
                                     QColor(0x8a, 0x5a, 0x2b), QColor(0xe0, 0x5a, 0xa0)};
    const int n = int(std::size(palette));
    if (index < n)
        return palette[index];
    // Past the palette every series still gets a colour of its own: hues a golden angle apart,
    // in three shades, none of them the palette's.
    const int i = index - n;
    return QColor::fromHsv(int(std::lround(15 + i * 137.508)) % 360, 255 - (i / 3 % 3) * 60, 235 - (i % 3) * 55);
}

QStringList wrapWords(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    for (const QString& paragraph : QString(text).remove(QLatin1Char('\r')).split(QLatin1Char('\n'))) {
        if (fm.horizontalAdvance(paragraph) <= width) {
            lines << paragraph; // as written, its blanks and all
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && fm.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

QStringList wrapWhole(const QString& text, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    for (QString line : wrapWords(text, fm, width)) {
        while (line.size() > 1 && fm.horizontalAdvance(line) > width) {
            qsizetype n = line.size() - 1;
            while (n > 1 && fm.horizontalAdvance(line.left(n)) > width)
                --n;
            lines << line.left(n);
            line = line.mid(n);
        }
        lines << line;
    }
    return lines;
}

namespace {

struct Scale {
    double low;
    double high;
    int divisions;
};

Scale scaleFor(const ChartModel& m)
{
    const ValueAxis& a = m.valueAxis;
    if (!a.autoScale && a.maximum > a.minimum)
        return {a.minimum, a.maximum, std::max(1, a.majorDivisions)};
    double low = 0;
    double high = 0;
    for (int r = 1; r <= m.rowCount(); ++r)
        for (int c = 1; c <= m.columnCount(); ++c) {
            low = std::min(low, m.value(r, c));
            high = std::max(high, m.value(r, c));
        }
    if (high - low < 1e-9)
        high = low + 1;
    const double step = roundStep((high - low) / 5);
    low = std::floor(low / step + 1e-9) * step;
    high = std::ceil(high / step - 1e-9) * step;
    return {low, high, std::max(1, int(std::lround((high - low) / step)))};
}

QString number(double v)
{
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QString s = turkish.toString(v, 'f', 2);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith(turkish.decimalPoint()))
        s.chop(1);
    return s == "-0" ? "0" : s;
}

// The legend within `box`: the names one under another, each wrapped in its column's width, a
// column going on in the next when the box's height is full; in as few columns as hold them
// all, as wide as the box allows. Every name is drawn whole, its swatch by its first line.
struct LegendLayout {
    double column = 0;
    std::vector<QStringList> lines;
    std::vector<QPointF> places; // each name's top left
    bool fits = false;
};

LegendLayout legendLayout(const QStringList& names, const QFontMetricsF& fm, const QRectF& box)
{
    const double line = fm.height() * 1.3;
    const double swatch = fm.height() * 0.7;
    LegendLayout l;
    const int n = std::max(1, int(names.size()));
    for (int columns = 1; columns <= n && !l.fits; ++columns) {
        l.column = box.width() / columns;
        const double text = std::max(fm.height(), l.column - swatch * 1.6 - fm.height() * 0.4);
        l.lines.clear();
        l.places.clear();
        int used = 1;
        double y = 0, tallest = 0;
        for (const QString& name : names) {
            l.lines.push_back(wrapWhole(name, fm, text));
            const double h = line + fm.height() * double(l.lines.back().size() - 1);
            if (y > 0 && y + h > box.height()) {
                ++used;
                y = 0;
            }
            l.places.emplace_back(box.left() + l.column * (used - 1), y);
            y += h;
            tallest = std::max(tallest, y);
        }
        l.fits = used <= columns && tallest <= box.height();
        if (l.fits || columns == n) {
            // The columns stand in the middle of the box's height.
            const double top = box.top() + std::max(0.0, (box.height() - tallest) / 2);
            for (QPointF& p : l.places)
                p.ry() += top;
        }
    }
    return l;
}

void drawLegend(QPainter& p, const LegendLayout& l, const QFontMetricsF& fm)
{
    const double line = fm.height() * 1.3;
    const double swatch = fm.height() * 0.7;
    for (size_t i = 0; i < l.lines.size(); ++i) {
        const QPointF at = l.places[i];
        p.fillRect(QRectF(at.x(), at.y() + (line - swatch) / 2, swatch, swatch), seriesColor(int(i)));
        p.setPen(Qt::black);
        for (qsizetype k = 0; k < l.lines[i].size(); ++k)
            p.drawText(QRectF(at.x() + swatch * 1.6, at.y() + fm.height() * double(k), l.column - swatch * 1.6, line),
                       Qt::AlignLeft | Qt::AlignVCenter, l.lines[i][k]);
    }
}

// The labels under the groups, every one whole: across under its group in up to three lines
// of its words; where a word is wider than the group or a label needs more lines, every label
// is turned to run upward under its group, in lines as long as the longest label or as 45 % of
// the chart's height allows, the font made smaller (down to 5 points) while a label's lines are
// more than the group's width holds.
struct CategoryLabels {
    bool turned = false;
    QFont font;
    std::vector<QStringList> lines;
    double room = 0; // the height taken under the plot
};

CategoryLabels categoryLabels(const ChartModel& m, QFont font, QPaintDevice* device, double slot, double height)
{
    CategoryLabels l;
    l.font = font;
    const QFontMetricsF fm(font, device);
    bool across = true;
    for (int r = 1; r <= m.rowCount(); ++r) {
        l.lines.push_back(wrapWords(m.rowLabel(r), fm, slot * 0.95));
        across = across && l.lines.back().size() <= 3;
        for (const QString& line : l.lines.back())
            across = across && fm.horizontalAdvance(line) <= slot * 0.95;
    }
    if (across) {
        qsizetype most = 1;
        for (const QStringList& lines : l.lines)
            most = std::max(most, lines.size());
        l.room = fm.height() * (double(most) + 0.6);
        return l;
    }
    l.turned = true;
    for (;;) {
        const QFontMetricsF f(l.font, device);
        double longest = 0;
        for (int r = 1; r <= m.rowCount(); ++r)
            longest = std::max(longest, f.horizontalAdvance(QString(m.rowLabel(r)).remove(QLatin1Char('\r')).replace(QLatin1Char('\n'), QLatin1Char(' '))));
        const double length = std::min(longest, height * 0.45);
        qsizetype most = 1;
        l.room = 0;
        for (int r = 1; r <= m.rowCount(); ++r) {
            l.lines[size_t(r - 1)] = wrapWords(m.rowLabel(r), f, length);
            most = std::max(most, l.lines[size_t(r - 1)].size());
            for (const QString& line : l.lines[size_t(r - 1)])
                l.room = std::max(l.room, f.horizontalAdvance(line));
        }
        l.room += f.height() * 0.6;
        if (double(most) * f.height() <= slot || l.font.pointSizeF() <= 5)
            return l;
        l.font.setPointSizeF(std::max(5.0, l.font.pointSizeF() - 0.5));
    }
}

void drawCategoryLabels(QPainter& p, const CategoryLabels& l, const QRectF& frame, double slot)
{
    p.save();
    p.setFont(l.font);
    p.setPen(Qt::black);
    const QFontMetricsF fm(l.font, p.device());
    for (size_t r = 0; r < l.lines.size(); ++r) {
        const double x0 = frame.left() + slot * double(r);
        const QStringList& lines = l.lines[r];
        if (!l.turned) {
            for (qsizetype i = 0; i < lines.size(); ++i)
                p.drawText(QRectF(x0, frame.bottom() + 2 + fm.height() * double(i), slot, fm.height()),
                           Qt::AlignHCenter | Qt::AlignTop, lines[i]);
            continue;
        }
        // Turned a quarter upward: each line ends under the axis, the lines side by side
        // across the group.
        p.save();
        p.translate(x0 + slot / 2, frame.bottom() + 3);
        p.rotate(-90);
        const double stack = fm.height() * double(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i)
            p.drawText(QRectF(-l.room, -stack / 2 + fm.height() * double(i), l.room, fm.height()),
                       Qt::AlignRight | Qt::AlignVCenter, lines[i]);
        p.restore();
    }
    p.restore();
}

void drawPie(const ChartModel& m, QPainter& p, const QRectF& plot)
{
    if (m.columnCount() == 0)
        return;
    double total = 0;
    for (int r = 1; r <= m.rowCount(); ++r)
        total += std::max(0.0, m.value(r, 1));
    if (total <= 0)
        return;
    const double side = std::min(plot.width(), plot.height());
    const QRectF pie(plot.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    double start = 90 * 16;
    for (int r = 1; r <= m.rowCount(); ++r) {
        const double span = -std::max(0.0, m.value(r, 1)) / total * 360 * 16;
        p.setBrush(seriesColor(r - 1));
        p.setPen(QPen(Qt::white, 1));
        p.drawPie(pie, int(start), int(span));
        start += span;
    }
}

} // namespace

void paintChart(const ChartModel& m, QPainter& p, const QRectF& area)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    QRectF rest = area.adjusted(4, 4, -4, -4);

    if (!m.title.isEmpty()) {
        QFont titleFont = font;
        titleFont.setPointSizeF(10);
        titleFont.setBold(true);
        p.setFont(titleFont);
        const double h = QFontMetricsF(titleFont, p.device()).height() * 1.4;
        p.setPen(Qt::black);
        p.drawText(QRectF(rest.left(), rest.top(), rest.width(), h), Qt::AlignCenter, m.title);
        rest.setTop(rest.top() + h);
        p.setFont(font);
    }

    const bool pie = m.chartType == ChartType::Pie2d;
    if (m.showLegend) {
        QStringList names;
        const int n = pie ? m.rowCount() : m.columnCount();
        double width = 0;
        for (int i = 1; i <= n; ++i) {
            names << (pie ? m.rowLabel(i) : m.columnLabel(i));
            width = std::max(width, fm.horizontalAdvance(names.last()));
        }
        width += fm.height() * 2;
        // Names that do not fit one column go on in more; the legend takes a third of the chart at
        // most, and names wider than their column wrap in it.
        LegendLayout legend;
        for (const double most : {rest.width() / 3, rest.width() * 2 / 3}) {
            const double line = fm.height() * 1.3;
            const int rows = std::max(1, int(rest.height() / line));
            const double w = std::min(width * ((n + rows - 1) / rows), most);
            legend = legendLayout(names, fm, QRectF(rest.right() - w, rest.top(), w, rest.height()));
            if (legend.fits)
                break;
        }
        drawLegend(p, legend, fm);
        const double left = legend.places.empty() ? rest.right() : legend.places.front().x();
        rest.setRight(left - fm.height());
    }
    if (pie) {
        drawPie(m, p, rest);
        p.restore();
        return;
    }

    const Scale s = scaleFor(m);
    double labelWidth = 0;
    for (int i = 0; i <= s.divisions; ++i)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(number(s.low + (s.high - s.low) * i / s.divisions)));
    const QRectF plot(rest.left() + labelWidth + 6, rest.top() + fm.height() / 2, 0, 0);
    const int rows = std::max(1, m.rowCount());
    const int cols = std::max(1, m.columnCount());
    const double slot = (rest.right() - plot.left()) / rows;
    const CategoryLabels labels = categoryLabels(m, font, p.device(), slot, rest.height());
    const QRectF frame(plot.topLeft(), QPointF(rest.right(), rest.bottom() - labels.room));
    const auto yOf = [&](double v) {
        const double clamped = std::clamp(v, s.low, s.high);
        return frame.bottom() - (clamped - s.low) / (s.high - s.low) * frame.height();
    };

    // Grid, minor ticks and value labels.
    for (int i = 0; i <= s.divisions; ++i) {
        const double v = s.low + (s.high - s.low) * i / s.divisions;
        const double y = yOf(v);
        p.setPen(QPen(QColor(0xc0, 0xc0, 0xc0), 0));
        p.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(rest.left(), y - fm.height() / 2, labelWidth, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
                   number(v));
        for (int k = 1; i < s.divisions && k < m.valueAxis.minorDivisions; ++k) {
            const double ty = y - frame.height() / s.divisions * k / m.valueAxis.minorDivisions;
            p.drawLine(QPointF(frame.left() - 3, ty), QPointF(frame.left(), ty));
        }
    }
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(frame.bottomLeft(), frame.topLeft());
    p.drawLine(QPointF(frame.left(), yOf(0)), QPointF(frame.right(), yOf(0)));

    drawCategoryLabels(p, labels, frame, slot);
    const double barWidth = slot * 0.75 / cols;
    for (int r = 1; r <= m.rowCount(); ++r) {
        const double x0 = frame.left() + slot * (r - 1);
        if (m.chartType == ChartType::Line2d)
            continue;
        for (int c = 1; c <= m.columnCount(); ++c) {
            if (!m.hasValue(r, c))
                continue; // the series' place in the group stays empty
            const double v = m.value(r, c);
            const QRectF bar = QRectF(QPointF(x0 + slot * 0.125 + barWidth * (c - 1), yOf(v)),
                                      QPointF(x0 + slot * 0.125 + barWidth * c, yOf(0)))
                                   .normalized();
            const QColor colour = seriesColor(c - 1);
            p.fillRect(bar, colour);
            if (m.chartType == ChartType::Bar3d && bar.height() > 0) {
                const double d = barWidth * 0.3;
                p.setPen(Qt::NoPen);
                p.setBrush(colour.darker(140));
                p.drawPolygon(QPolygonF({bar.topRight(), bar.topRight() + QPointF(d, -d), bar.bottomRight() + QPointF(d, -d),
                                         bar.bottomRight()}));
                p.setBrush(colour.lighter(130));
                p.drawPolygon(QPolygonF({bar.topLeft(), bar.topLeft() + QPointF(d, -d), bar.topRight() + QPointF(d, -d),
                                         bar.topRight()}));
            }
        }
    }
    if (m.chartType == ChartType::Line2d)
        for (int c = 1; c <= m.columnCount(); ++c) {
            QPolygonF line;
            for (int r = 1; r <= m.rowCount(); ++r)
                if (m.hasValue(r, c))
                    line << QPointF(frame.left() + slot * (r - 0.5), yOf(m.value(r, c)));
            p.setPen(QPen(seriesColor(c - 1), 2));
            p.drawPolyline(line);
        }
    p.restore();
}

QImage renderChart(const ChartModel& model, QSize pixels, double dpi)
{
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    paintChart(model, p, QRectF(QPointF(), QSizeF(pixels)));
    return image;
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    paintChart(m_model, p, QRectF(rect()));
}

} // namespace chart
