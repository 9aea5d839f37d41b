#include "platform/report/TextWrap.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QTextLayout>

namespace report {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Where the first line of a paragraph ends. The text layout breaks at blanks, and inside a run
// of digits and commas at most after its first comma; a list of numbers ("1,2,3,…"), and any
// list wider than the line, breaks after its last comma that fits. Any other run is never split,
// so that a number ("412,350"), a date or a range ("2026-2027") stays whole: it goes on to the
// next line, or, alone on a line too narrow for it, stays whole there.
qsizetype firstLineEnd(const QFont& font, const QFontMetricsF& fm, const QString& text, double width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    layout.endLayout();
    const qsizetype end = std::min<qsizetype>(line.textLength(), text.size());
    if (end <= 0)
        return text.size();
    qsizetype shown = end;
    while (shown > 0 && isBlank(text[shown - 1]))
        --shown;
    const bool fits = fm.horizontalAdvance(text.left(shown)) <= width;
    if (fits && (shown < end || end == text.size()))
        return end; // broken at a blank, or the whole text fits
    // The run the line ends in, and its last comma that still fits on the line.
    qsizetype runStart = shown;
    while (runStart > 0 && !isBlank(text[runStart - 1]))
        --runStart;
    qsizetype runEnd = runStart;
    while (runEnd < text.size() && !isBlank(text[runEnd]))
        ++runEnd;
    if (QStringView(text).mid(runStart, runEnd - runStart).count(QLatin1Char(',')) < 2)
        return runStart > 0 ? runStart : runEnd;
    qsizetype comma = -1;
    for (qsizetype i = text.indexOf(QLatin1Char(','), runStart); i >= 0 && i < runEnd;
         i = text.indexOf(QLatin1Char(','), i + 1)) {
        if (fm.horizontalAdvance(text.left(i + 1)) > width)
            break;
        comma = i + 1;
    }
    return comma > (fits ? end : 0) ? comma : end;
}

} // namespace

QString wrapText(const QFont& drawing, const QString& text, double width)
{
    if (text.isEmpty() || width <= 0)
        return text;
    const QFontMetricsF fm(drawing);
    QStringList lines;
    bool broken = false;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString rest = paragraph;
        while (fm.horizontalAdvance(rest) > width) {
            const qsizetype end = firstLineEnd(drawing, fm, rest, width);
            if (end >= rest.size())
                break;
            QString line = rest.left(end);
            while (!line.isEmpty() && isBlank(line.back()))
                line.chop(1);
            lines << line;
            rest = rest.mid(end);
            broken = true;
        }
        lines << rest;
    }
    return broken ? lines.join(QLatin1Char('\n')) : text;
}

namespace {

QSizeF laidOutSize(const QFontMetricsF& fm, const QString& wrapped, double width, int alignment)
{
    return fm.boundingRect(QRectF(0, 0, width, 1e7), alignment, wrapped).size();
}

} // namespace

QSizeF wrappedSize(const QFont& font, const QString& text, double width, int alignment)
{
    return laidOutSize(QFontMetricsF(twipsFont(font)), wrapText(drawingFont(font), text, width), width, alignment);
}

QString linesWithin(const QFont& font, const QString& text, QSizeF box, int alignment)
{
    const QFontMetricsF fm(twipsFont(font));
    const QString wrapped = wrapText(drawingFont(font), text, box.width());
    if (laidOutSize(fm, wrapped, box.width(), alignment).height() <= box.height() + 0.5)
        return wrapped;
    QStringList lines = wrapped.split(QLatin1Char('\n'));
    do
        lines.removeLast();
    while (lines.size() > 1 &&
           laidOutSize(fm, lines.join(QLatin1Char('\n')), box.width(), alignment).height() > box.height() + 0.5);
    return lines.join(QLatin1Char('\n'));
}

} // namespace report
