#include "platform/report/SectionSlices.h"

#include "platform/report/Fonts.h"
#include "platform/report/TextWrap.h"

#include <QPainter>

namespace report {

namespace {
// A text split between pages is set from the top of its box.
int topAligned(int alignment)
{
    return (alignment & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop;
}

struct LineMetrics {
    double first;   // from the top of the box to its first line's top
    double height;  // one line
    double spacing; // from one line's top to the next one's
};

LineMetrics lineMetrics(const Control& c)
{
    const QMarginsF m = textMargins(c.border.width, c.font, topAligned(c.alignment), c.fixedPlaces);
    if (c.lineHeight > 0)
        return {m.top(), c.lineHeight, c.lineHeight};
    const double one = wrappedSize(c.font, QStringLiteral("X"), 1e6, Qt::AlignLeft).height();
    const double two = wrappedSize(c.font, QStringLiteral("X\nX"), 1e6, Qt::AlignLeft).height();
    return {m.top(), one, two - one};
}
} // namespace

bool isFrame(const Control& c)
{
    if (c.kind == ControlKind::Shape)
        return c.rect.height() > 0;
    return c.kind == ControlKind::Line && c.line.x1() == c.line.x2() && c.line.y1() != c.line.y2();
}

std::vector<SectionSlice> splitBoxLines(const Control& c, size_t index, const QString& text, double top,
                                        double height)
{
    std::vector<SectionSlice> out;
    if (c.border.width > 0 || !c.transparent)
        out.push_back({SectionSlice::Frame, index, top, top + height, {}});
    const QMarginsF m = textMargins(c.border.width, c.font, topAligned(c.alignment), c.fixedPlaces);
    QStringList lines;
    if (c.lineHeight > 0 || c.fixedPlaces || !(c.multiLine || c.canGrow))
        lines = text.split(QLatin1Char('\n'));
    else
        lines = wrapText(drawingFont(c.font), text, c.rect.width() - m.left() - m.right()).split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast(); // a closing line break opens no further line
    const LineMetrics lm = lineMetrics(c);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double at = top + lm.first + double(i) * lm.spacing;
        out.push_back({SectionSlice::Line, index, at, at + lm.height, lines[i]});
    }
    return out;
}

bool holdsLines(const Control& c, double height)
{
    if (!c.isText())
        return false;
    const LineMetrics lm = lineMetrics(c);
    return height >= lm.first + lm.spacing + lm.height - 0.5;
}

double firstLineBottom(const Control& c)
{
    const LineMetrics lm = lineMetrics(c);
    return std::min(c.rect.height(), lm.first + lm.height);
}

QImage topRows(const QImage& picture, double share)
{
    const int rows = std::clamp(int(picture.height() * share), 1, picture.height());
    QImage top(picture.width(), rows, QImage::Format_ARGB32_Premultiplied);
    top.fill(Qt::transparent);
    QPainter p(&top);
    p.drawImage(0, 0, picture);
    return top;
}

} // namespace report
