#include "platform/report/TextWrap.h"

#include "platform/report/Fonts.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace report {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isValue(QStringView run);
qsizetype placesThatFit(const QFontMetricsF& fm, const QString& line, double width);

// Where the first line of a paragraph ends. The text layout breaks at blanks, and inside a run
// of digits and commas at most after its first comma; a list of numbers ("1,2,3,…"), and any
// list wider than the line, breaks after its last comma that fits. A word wider than the whole
// line (a long name or a word run on without blanks) breaks after its last letter that fits, so
// that none of it is lost past the box's edge. Any other run is never split, so that a number
// ("412,350"), a date or a range ("2026-2027") stays whole: it goes on to the next line, or,
// alone on a line too narrow for it, stays whole there.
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
    const QStringView run = QStringView(text).mid(runStart, runEnd - runStart);
    if (runStart == 0 && !isValue(run))
        return std::max<qsizetype>(1, placesThatFit(fm, text.left(runEnd), width));
    if (run.count(QLatin1Char(',')) < 2)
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

// The start of a text that decides where its first line ends: up to the first blank past twice
// the line's width, or the whole text. The words of the first line, the word that does not fit
// and the run the line ends in all lie within it, so a long paragraph is not laid out and
// measured again whole for each of its lines.
QString firstLineRoom(const QFontMetricsF& fm, const QString& text, double width)
{
    double advance = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        advance += fm.horizontalAdvance(text[i]);
        if (advance > 2 * width) {
            for (qsizetype j = i + 1; j < text.size(); ++j)
                if (isBlank(text[j]))
                    return text.left(j);
            break;
        }
    }
    return text;
}

// The lines of one paragraph broken within `width`.
QStringList paragraphLines(const QFont& drawing, const QFontMetricsF& fm, const QString& paragraph, double width)
{
    QStringList lines;
    QString rest = paragraph;
    for (QString room = firstLineRoom(fm, rest, width);
         room.size() < rest.size() || fm.horizontalAdvance(room) > width;
         room = firstLineRoom(fm, rest, width)) {
        const qsizetype end = firstLineEnd(drawing, fm, room, width);
        if (end >= rest.size())
            break;
        QString line = rest.left(end);
        while (!line.isEmpty() && isBlank(line.back()))
            line.chop(1);
        lines << line;
        rest = rest.mid(end);
    }
    lines << rest;
    return lines;
}

// A number as it is printed: a score, a net, a count, a percentage ("%45"), a rank "1234/2345",
// a date, a year range "2026-2027", a range of dates, and a code or phone of digits in parts
// joined by dashes ("2026-2027-0001-01", "0532-123-45-67"): digits with their separators and a
// sign. Only a list of such numbers ("1,2,3,…") may be cut, after one of its commas.
bool isNumber(QStringView run)
{
    const auto separator = [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/') || c == QLatin1Char(':') ||
               c == QLatin1Char('-');
    };
    qsizetype start = 0, end = run.size();
    if (start < end && (run[start] == QLatin1Char('+') || run[start] == QLatin1Char('-') || run[start] == QChar(0x2212)))
        ++start;
    if (start < end && run[start] == QLatin1Char('%'))
        ++start;
    if (start < end && run[end - 1] == QLatin1Char('%'))
        --end;
    bool digit = false;
    for (qsizetype i = start; i < end; ++i) {
        if (run[i].isDigit())
            digit = true;
        else if (!separator(run[i]))
            return false;
    }
    return digit;
}

// A run read as one value: a number, and any run that holds a digit, a code among them ("8-A",
// "LGS2026-DENEME-03", "2026–2027–0001"), whose first part reads as a shorter code. None is shown
// in part unmarked.
bool isValue(QStringView run)
{
    return std::any_of(run.begin(), run.end(), [](QChar c) { return c.isDigit(); });
}

// A value that may not be cut at all: any but a list of numbers.
bool isWholeValue(QStringView run)
{
    return isValue(run) && (!isNumber(run) || run.count(QLatin1Char(',')) < 2);
}

// How many characters of a line fit `width`, a character never split from its pair.
qsizetype placesThatFit(const QFontMetricsF& fm, const QString& line, double width)
{
    qsizetype lo = 0, hi = line.size(); // the longest start that fits lies in [lo, hi]
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (fm.horizontalAdvance(line.left(mid)) <= width)
            lo = mid;
        else
            hi = mid - 1;
    }
    if (lo > 0 && lo < line.size() && line[lo - 1].isHighSurrogate())
        --lo;
    return lo;
}

// How much of a line a box `width` wide shows: the characters that fit, but never part of a
// value, which is left out whole, save a list of numbers, cut after its last comma that fits.
// 0 when not even the line's first run can show.
qsizetype visibleEnd(const QFontMetricsF& fm, const QString& line, double width)
{
    qsizetype end = placesThatFit(fm, line, width);
    if (end < line.size() && end > 0 && !isBlank(line[end]) && !isBlank(line[end - 1])) {
        qsizetype runStart = end, runEnd = end;
        while (runStart > 0 && !isBlank(line[runStart - 1]))
            --runStart;
        while (runEnd < line.size() && !isBlank(line[runEnd]))
            ++runEnd;
        const QStringView run = QStringView(line).mid(runStart, runEnd - runStart);
        if (isValue(run)) {
            const qsizetype comma = !isWholeValue(run)
                                        ? QStringView(line).left(end).lastIndexOf(QLatin1Char(','))
                                        : -1;
            end = comma >= runStart ? comma + 1 : runStart;
        }
    }
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    return end;
}

// The line as a box `width` wide shows it: whole when it fits; otherwise cut so that a blank
// stays between it and each edge it is drawn towards (both, when it is centred), or, when all it
// can show of its first run is part of a number, that number whole. Any other text is cut like a
// name, never drawn past its box into the text beside it.
QString withinWidth(const QFontMetricsF& fm, const QString& line, double width, int alignment)
{
    if (fm.horizontalAdvance(line) <= width)
        return line;
    const double blanks = alignment & Qt::AlignHCenter ? 2 : 1;
    if (const qsizetype end = visibleEnd(fm, line, width - blanks * fm.horizontalAdvance(QLatin1Char(' '))); end > 0)
        return line.left(end);
    qsizetype runStart = 0;
    while (runStart < line.size() && isBlank(line[runStart]))
        ++runStart;
    qsizetype runEnd = runStart;
    while (runEnd < line.size() && !isBlank(line[runEnd]))
        ++runEnd;
    if (isValue(QStringView(line).mid(runStart, runEnd - runStart)))
        return line.left(runEnd);
    return {};
}

} // namespace

bool holdsWords(QStringView text)
{
    for (qsizetype i = 0; i < text.size();) {
        while (i < text.size() && text[i].isSpace())
            ++i;
        qsizetype end = i;
        bool letter = false, digit = false;
        for (; end < text.size() && !text[end].isSpace(); ++end) {
            letter = letter || text[end].isLetter();
            digit = digit || text[end].isDigit();
        }
        if (letter && !digit)
            return true;
        i = end;
    }
    return false;
}

bool fitsOneLine(const QFont& drawing, const QString& text, double width)
{
    return !text.contains(QLatin1Char('\n')) && QFontMetricsF(drawing).horizontalAdvance(text) <= width;
}

QString wrapText(const QFont& drawing, const QString& text, double width)
{
    if (text.isEmpty() || width <= 0)
        return text;
    const QFontMetricsF fm(drawing);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines << paragraphLines(drawing, fm, paragraph, width);
    return lines.size() > text.count(QLatin1Char('\n')) + 1 ? lines.join(QLatin1Char('\n')) : text;
}

namespace {

QSizeF laidOutSize(const QFontMetricsF& fm, const QString& wrapped, double width, int alignment)
{
    return fm.boundingRect(QRectF(0, 0, width, 1e7), alignment, wrapped).size();
}

// How many of the lines a box holds: as many as its height takes, the first one always.
qsizetype linesHeld(const QFont& font, const QStringList& lines, QSizeF box, int alignment)
{
    const QFontMetricsF twips(twipsFont(font));
    qsizetype shown = 1;
    while (shown < lines.size() &&
           laidOutSize(twips, lines.mid(0, shown + 1).join(QLatin1Char('\n')), box.width(), alignment).height() <=
               box.height() + 0.5)
        ++shown;
    return shown;
}

} // namespace

QSizeF wrappedSize(const QFont& font, const QString& text, double width, int alignment)
{
    return laidOutSize(QFontMetricsF(twipsFont(font)), wrapText(drawingFont(font), text, width), width, alignment);
}

namespace {

// The least size a text is drawn in to keep its numbers whole within their box.
constexpr double MinimumFittedPoints = 4;

// Whether a line shown up to `end` leaves out a number: one cut there, or any further on. A list
// of numbers may end after a comma.
bool leavesOutNumber(QStringView line, qsizetype end)
{
    while (end > 0 && end < line.size() && !isBlank(line[end - 1]) && !isBlank(line[end]))
        --end;
    for (qsizetype i = end; i < line.size();) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        qsizetype runEnd = i;
        while (runEnd < line.size() && !isBlank(line[runEnd]))
            ++runEnd;
        const QStringView run = line.mid(i, runEnd - i);
        if (!run.isEmpty() && isWholeValue(run))
            return true;
        i = runEnd;
    }
    return false;
}

struct BoxLines {
    QString text;
    bool numbersWhole = true; // every number of the text shown whole within the box, every line of it begun
};

// The mark of a cut that leaves part of a number out.
const QChar CutMark(0x2026);

// The line cut where it leaves the box, the cut marked, so that no reader takes the part shown
// for the whole value: as many characters as fit before the mark, a blank short of the edge.
QString markedCut(const QFontMetricsF& fm, const QString& line, double width, int alignment)
{
    const double blanks = alignment & Qt::AlignHCenter ? 2 : 1;
    qsizetype end =
        placesThatFit(fm, line, width - blanks * fm.horizontalAdvance(QLatin1Char(' ')) - fm.horizontalAdvance(CutMark));
    while (end > 0 && isBlank(line[end - 1]))
        --end;
    return line.left(end) + CutMark;
}

// `marked`: every line that does not fit its box, and the last one shown when lines are left
// out, is cut where the box ends with its cut marked, as a box that cannot show its numbers
// whole at any size does.
BoxLines boxLines(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps, bool marked = false)
{
    const QFont drawing = drawingFont(font);
    const QFontMetricsF fm(drawing);
    // Each line, and the rest of its paragraph from its start.
    QStringList lines, rests;
    std::vector<int> paragraphs; // the paragraph of each line
    int paragraphNo = 0;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        ++paragraphNo;
        const QStringList broken =
            wraps ? paragraphLines(drawing, fm, paragraph, box.width()) : QStringList{paragraph};
        for (qsizetype i = 0; i < broken.size(); ++i) {
            lines << broken[i];
            rests << broken.mid(i).join(QLatin1Char(' '));
            paragraphs.push_back(paragraphNo);
        }
    }
    const qsizetype shown = linesHeld(font, lines, box, alignment);
    BoxLines out;
    QStringList visible;
    for (qsizetype i = 0; i < shown; ++i) {
        const QString& line = i + 1 == shown ? rests[i] : lines[i];
        if (marked) {
            const bool whole = fm.horizontalAdvance(line) <= box.width() &&
                               (i + 1 < shown || paragraphs[i] == paragraphs.back());
            visible << (whole ? line : markedCut(fm, line, box.width(), alignment));
            continue;
        }
        visible << withinWidth(fm, line, box.width(), alignment);
        if (fm.horizontalAdvance(visible.back()) > box.width() + 0.5 || leavesOutNumber(line, visible.back().size()))
            out.numbersWhole = false;
    }
    for (qsizetype i = shown; i < lines.size() && out.numbersWhole; ++i)
        out.numbersWhole = !leavesOutNumber(lines[i], 0);
    // A box of several lines that leaves out words, and any box that leaves out a line of the
    // text's own whole (a description under a long name), leaves them out as it would a number:
    // no reader could tell what is missing. A name cut at the edge of its one line is read as cut.
    if (paragraphs[size_t(shown - 1)] != paragraphs.back() ||
        (shown > 1 && fm.horizontalAdvance(rests[shown - 1]) > box.width()))
        out.numbersWhole = false;
    out.text = visible.join(QLatin1Char('\n'));
    return out;
}

} // namespace

BoxText textInBox(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps)
{
    if (text.isEmpty() || box.width() <= 0)
        return {text, font};
    const BoxLines designed = boxLines(font, text, box, alignment, wraps);
    if (designed.numbersWhole || font.pointSizeF() <= 0)
        return {designed.text, font};
    // Half a point at a time, as the answer lines step down, to no less than half the size.
    QFont smaller = font;
    const double least = std::max(MinimumFittedPoints, font.pointSizeF() / 2);
    for (double size = font.pointSizeF() - 0.5; size >= least; size -= 0.5) {
        smaller.setPointSizeF(size);
        if (const BoxLines fitted = boxLines(smaller, text, box, alignment, wraps); fitted.numbersWhole)
            return {fitted.text, smaller};
    }
    // Not even the least size shows every number whole: it shows what fits and marks the cut.
    smaller.setPointSizeF(std::min(least, font.pointSizeF()));
    return {boxLines(smaller, text, box, alignment, wraps, true).text, smaller};
}

namespace {

// The room lines of `font` stacked in a box may take: the accents of a Turkish capital ("Ö", "Ş")
// rise above a line's ascent, so a box filled with lines keeps a little of a line clear, and its
// lines meet no text of the box under or over it.
QSizeF accentRoom(const QFont& font, QSizeF box)
{
    return {box.width(), std::max(0.0, box.height() - QFontMetricsF(twipsFont(font)).height() * 0.15)};
}

// The text's lines at `font` when they all stand whole within the box, no more than `most` of them.
std::optional<QString> wholeWithin(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps,
                                   qsizetype most)
{
    const QFont drawing = drawingFont(font);
    const QFontMetricsF fm(drawing);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        lines << (wraps ? paragraphLines(drawing, fm, paragraph, box.width()) : QStringList{paragraph});
    if (lines.size() > most)
        return std::nullopt;
    for (const QString& line : lines)
        if (fm.horizontalAdvance(line) > box.width() + 0.5)
            return std::nullopt;
    if (lines.size() > 1 && laidOutSize(QFontMetricsF(twipsFont(font)), lines.join(QLatin1Char('\n')), box.width(),
                                        alignment)
                                    .height() > accentRoom(font, box).height() + 0.5)
        return std::nullopt;
    return lines.join(QLatin1Char('\n'));
}

// The size, in half points, at or above `least` points.
double halfPointsFrom(double least)
{
    return std::ceil(least * 2) / 2;
}

} // namespace

BoxText fittedInBox(const QFont& font, const QString& text, QSizeF box, int alignment, bool wraps)
{
    if (text.isEmpty() || box.width() <= 0 || font.pointSizeF() <= 0)
        return {text, font};
    // How many lines of its own font the box was designed for: the first one always.
    const QFontMetricsF twips(twipsFont(font));
    qsizetype designed = 1;
    while (double(designed + 1) * twips.height() + double(designed) * twips.leading() <= box.height() + 0.5)
        ++designed;
    const double own = font.pointSizeF();
    QFont sized = font;
    const auto tryDown = [&](double least, qsizetype most) -> std::optional<BoxText> {
        for (double size = own; size >= least - 1e-9; size -= 0.5) {
            sized.setPointSizeF(size);
            if (std::optional<QString> shown = wholeWithin(sized, text, box, alignment, wraps, most))
                return BoxText{*shown, sized};
        }
        return std::nullopt;
    };
    const double least = std::min(own, std::max(MinimumFittedPoints, halfPointsFrom(own / 2)));
    if (std::optional<BoxText> b = tryDown(std::min(own, std::max(least, halfPointsFrom(own * 2 / 3))), designed))
        return *b;
    if (wraps)
        if (std::optional<BoxText> b = tryDown(least, std::numeric_limits<qsizetype>::max()))
            return *b;
    sized.setPointSizeF(least);
    return {boxLines(sized, text, accentRoom(sized, box), alignment, wraps, true).text, sized};
}

QString placesWithin(const QFont& font, const QString& text, QSizeF box, int alignment)
{
    if (text.isEmpty() || box.width() <= 0)
        return text;
    const QFontMetricsF fm(drawingFont(font));
    const QStringList lines = text.split(QLatin1Char('\n'));
    const qsizetype shown = linesHeld(font, lines, box, alignment);
    QStringList out;
    for (qsizetype i = 0; i < shown; ++i) {
        // A row that goes on past the box gives its last place to the mark of the cut, so that
        // no reader takes the places shown for the whole row.
        const qsizetype fit = placesThatFit(fm, lines[i], box.width());
        const bool cut = !QStringView(lines[i]).mid(fit).trimmed().isEmpty();
        out << (cut && fit > 0 ? lines[i].left(fit - 1) + CutMark : lines[i].left(fit));
    }
    return out.join(QLatin1Char('\n'));
}

BoxText shownText(const TextItem& item)
{
    const TextStyle& s = *item.style;
    const QSizeF box = textArea(item).size();
    if (s.fixedPlaces)
        return {placesWithin(s.font, item.text, box, s.alignment), s.font};
    return s.fitted ? fittedInBox(s.font, item.text, box, s.alignment, s.wrap)
                    : textInBox(s.font, item.text, box, s.alignment, s.wrap);
}

} // namespace report
