#include "platform/report/Engine.h"

#include "platform/report/Fonts.h"
#include "platform/report/Pushes.h"
#include "platform/report/TextWrap.h"

#include <QStringTokenizer>

#include <algorithm>
#include <limits>
#include <tuple>

namespace report {

namespace {
bool has(NewPage value, NewPage flag)
{
    return (int(value) & int(flag)) != 0;
}

QString normalisedLines(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

// The lines of a fixed-pitch box; a closing line break opens no further line.
QStringList pitchLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// How many lines pitchLines gives, counted without making them: a growing table measures every
// column of every record.
qsizetype pitchLineCount(const QString& text)
{
    const qsizetype breaks = text.count(QLatin1Char('\n'));
    return breaks > 0 && text.endsWith(QLatin1Char('\n')) ? breaks : breaks + 1;
}

bool splitsByLines(const Control& c)
{
    return c.visible && c.isText() && c.canGrow && c.lineHeight > 0;
}
}

Engine::Engine(Report& report)
    : r(report), m_reportHeader(r.sectionOfKind(SectionKind::ReportHeader)),
      m_pageHeader(r.sectionOfKind(SectionKind::PageHeader)), m_detail(r.sectionOfKind(SectionKind::Detail)),
      m_pageFooter(r.sectionOfKind(SectionKind::PageFooter)),
      m_reportFooter(r.sectionOfKind(SectionKind::ReportFooter))
{
}

void Engine::run()
{
    r.m_pages.clear();
    r.m_pageNumber = 0;
    r.reportStart();

    // The start handler may change the page settings; they are taken from here on.
    const PageSetup& ps = r.pageSetup;
    m_pageSize = ps.pageSize();
    m_left = ps.leftMargin;
    m_top = ps.topMargin;
    m_width = r.printWidth > 0 ? r.printWidth : ps.printableWidth();
    m_bodyBottom = m_pageSize.height() - ps.bottomMargin - (m_pageFooter ? m_pageFooter->height : 0);
    m_open.assign(r.m_groups.size(), -1);
    m_bodyTop = m_top;

    bool eof = false;
    if (!r.m_stopRequested)
        r.fetchData(eof);
    startPage();
    m_rowAhead = !eof;

    QStringList lastKeys;
    bool first = true;
    while (!eof && !r.m_stopRequested) {
        const QStringList keys = groupKeys();
        int changed = first ? 0 : -1;
        for (int i = 0; !first && i < keys.size(); ++i)
            if (keys[i] != lastKeys[i]) {
                changed = i;
                break;
            }
        m_rowPageBegun = false;
        if (changed >= 0 && !keys.isEmpty()) {
            closeGroups(changed);
            keepWithFirstLine(changed);
            for (int level = changed; level < keys.size(); ++level)
                openGroup(level);
        }
        lastKeys = keys;
        first = false;
        m_rowAhead = false;
        if (m_detail)
            printDetail(*m_detail);
        keepPrintedRow();
        r.fetchData(eof);
        m_rowAhead = !eof;
    }
    if (!r.m_stopRequested) {
        closeGroups(0);
        if (m_reportFooter)
            printSection(*m_reportFooter);
    }
    finishPage();
    resolvePageTexts();
    r.m_pages.commit();
    r.reportEnd();
}

QStringList Engine::groupKeys() const
{
    QStringList keys;
    for (const auto& g : r.m_groups)
        keys << r.m_fields.value(g.header->groupField).toString();
    return keys;
}

void Engine::keepPrintedRow()
{
    m_printed.taken = true;
    m_printed.fields = r.m_fields;
    m_printed.texts.clear();
    const auto keep = [this](const Section* s) {
        if (s)
            for (const auto& c : s->controls())
                m_printed.texts.emplace_back(c.get(), c->text);
    };
    keep(m_pageHeader);
    keep(m_pageFooter);
    for (const auto& g : r.m_groups)
        if (g.header->repeatOnEveryPage)
            keep(g.header);
}

// While it lives, the report's fields and the texts of the sections that name a page are those
// of the row printed last; the fill's own, of a row fetched since, come back after.
class Engine::PrintedRowShown {
public:
    PrintedRowShown(Engine& e, bool when) : m_e(e), m_on(when && e.m_printed.taken) { swap(); }
    ~PrintedRowShown() { swap(); }
    PrintedRowShown(const PrintedRowShown&) = delete;
    PrintedRowShown& operator=(const PrintedRowShown&) = delete;

private:
    void swap()
    {
        if (!m_on)
            return;
        std::swap(m_e.r.m_fields, m_e.m_printed.fields);
        for (auto& [control, text] : m_e.m_printed.texts)
            std::swap(control->text, text);
    }
    Engine& m_e;
    bool m_on;
};

void Engine::openGroup(int level)
{
    m_open[size_t(level)] = int(m_instances.size());
    m_instances.push_back({});
    m_openingLevel = level;
    printSection(*r.m_groups[size_t(level)].header, level);
    m_openingLevel = -1;
}

// The headers of the groups opening and the row they open with go on one page: a heading never
// stands at the foot of a page with its first line on the next, whatever starts that page.
void Engine::keepWithFirstLine(int fromLevel)
{
    if (m_detail && printsAnything(*m_detail) && has(m_detail->newPage, NewPage::Before)) {
        // The row starts a page of its own: its headings start it with it.
        leaveColumns();
        if (!m_bodyEmpty)
            breakPage();
        m_rowPageBegun = true;
        return;
    }
    double need = 0;
    for (size_t level = size_t(fromLevel); level < r.m_groups.size(); ++level) {
        const Section& header = *r.m_groups[level].header;
        if (has(header.newPage, NewPage::Before))
            return; // they start a page of their own
        if (printsAnything(header))
            need += measure(header).height;
    }
    if (need <= 0 || !m_detail || !printsAnything(*m_detail))
        return;
    const Layout first = measure(*m_detail);
    // A row that goes on over pages needs its first line only.
    const double pitch =
        std::max(1, m_detail->columnCount) == 1 && (!m_detail->keepTogether || tallerThanAPage(first.height))
            ? std::min(first.height, firstLineOf(*m_detail, first))
            : first.height;
    leaveColumns();
    if (m_pendingBreak && !m_bodyEmpty)
        return; // the page ends before them anyway
    ensureRoom(need + pitch);
}

// How much of a row that goes on over pages its first page must hold: a table of fixed-pitch
// lines its first line, with the controls beside and above it; any other row what ends first
// once its boxes are split between their lines.
double Engine::firstLineOf(const Section& d, const Layout& lay) const
{
    const auto& controls = d.controls();
    if (!d.keepTogether && std::any_of(controls.begin(), controls.end(), [](const auto& c) { return splitsByLines(*c); })) {
        double bottom = 0;
        for (const auto& c : controls)
            if (c->visible)
                bottom = std::max(bottom, splitsByLines(*c) ? c->top() + c->lineHeight : c->bottom());
        return bottom;
    }
    double first = lay.height;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (!c.visible || isFrame(c))
            continue;
        const double height = lay.heightOf(i, c);
        first = std::min(first, c.top() + lay.shiftOf(i) + (c.isText() ? std::min(height, firstLineBottom(c)) : height));
    }
    return first;
}

bool Engine::tallerThanAPage(double height) const
{
    return height > m_bodyBottom - m_bodyTop + 0.5;
}

void Engine::closeGroups(int fromLevel)
{
    for (int level = int(m_open.size()) - 1; level >= fromLevel; --level) {
        if (m_open[size_t(level)] < 0)
            continue;
        if (Section* footer = r.m_groups[size_t(level)].footer) {
            m_closing = true;
            printSection(*footer, level);
            m_closing = false;
        }
        m_open[size_t(level)] = -1;
    }
}

bool Engine::printsAnything(const Section& s) const
{
    if (!s.visible)
        return false;
    if (s.height > 0)
        return true;
    for (const auto& c : s.controls())
        if (c->visible)
            return true;
    return false;
}

// Whether a box may grow with its text: in a flowing layout, where it is told to, and wherever its
// text holds words (a name, a class, a school's address, a topic, an outcome, a comment), which
// print whole in their own font over as many lines as they need, never cut nor drawn smaller. A
// value alone (a number, a date, a rank, a code "8-A") keeps to its box, drawn smaller where it
// must; rows of fixed places and lines at a fixed pitch keep their own rules, and a page's footer,
// fixed at the page's foot, grows only where told. Nothing of a fixed layout grows: its fields
// stand where the form has their boxes, and each fits its text inside its own.
bool Engine::mayGrow(const Section& s, const Control& c, const QString& text) const
{
    if (r.layoutKind == LayoutKind::Fixed)
        return false;
    if (c.canGrow)
        return true;
    return s.kind() != SectionKind::PageFooter && !c.fixedPlaces && c.lineHeight <= 0 && c.pageFormat.isEmpty() &&
           holdsWords(text);
}

namespace {

// A frame round a box (a shape, a line down the section, a box's border) stretches with what grows
// within it, so that the text stays within the frame it was designed in.
bool stretches(const Control& c)
{
    return isFrame(c) || (c.isText() && c.border.width > 0);
}

} // namespace

Engine::Layout Engine::measure(const Section& s) const
{
    const auto& controls = s.controls();
    Layout lay;
    lay.height = s.height;
    std::vector<double> growth; // per control, how far it grows with its own text
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (!c.visible || !c.isText())
            continue;
        const QString text = fieldText(c);
        if (text.isEmpty() || !mayGrow(s, c, text))
            continue;
        // A box with a border draws its text inside its margins (see textArea).
        const QMarginsF m = textMargins(c.border.width, c.font, c.alignment, c.fixedPlaces);
        const double width = c.rect.width() - m.left() - m.right();
        // Most texts fit their one line: those are not laid out.
        if (!c.canGrow && fitsOneLine(m_drawingFonts.of(c.font), text, width))
            continue;
        double need = c.lineHeight > 0 ? double(pitchLineCount(text)) * c.lineHeight
                                       : wrappedSize(c.font, text, width, c.alignment).height();
        if (c.lineHeight <= 0 && need + m.top() + m.bottom() <= c.rect.height())
            continue;
        if (c.lineHeight <= 0) {
            // A box that grows keeps room between its text and its border above and below,
            // however its text is aligned, so that no letter meets its frame.
            const QMarginsF room = textMargins(c.border.width, c.font, Qt::AlignTop, c.fixedPlaces);
            need += room.top() + room.bottom();
        }
        if (need > c.rect.height()) {
            if (growth.empty())
                growth.assign(controls.size(), 0);
            growth[i] = need - c.rect.height();
        }
    }
    // Most sections have nothing that grows: then every control keeps its place and size.
    if (growth.empty())
        return lay;
    const size_t n = controls.size();
    std::vector<PushBox> boxes(n);
    for (size_t i = 0; i < n; ++i) {
        const Control& c = *controls[i];
        boxes[i] = {c.rect.normalized(), c.visible, stretches(c), growth[i]};
    }
    const Pushes pushes = pushDown(boxes);
    if (pushes.shifts.empty())
        return lay;
    lay.shifts = pushes.shifts;
    const std::vector<double>& ends = pushes.ends; // how far each control's bottom moves
    std::vector<QRectF> rects(n);
    for (size_t i = 0; i < n; ++i)
        rects[i] = boxes[i].rect;
    lay.heights.assign(n, -1);
    double sectionEnd = 0; // how far the section's bottom moves: as far as what ends above it
    for (size_t i = 0; i < n; ++i) {
        const Control& c = *controls[i];
        if (!c.visible)
            continue;
        if (ends[i] > lay.shifts[i] + 0.5)
            lay.heights[i] = rects[i].height() + ends[i] - lay.shifts[i];
        if (endsAbove(rects[i].top(), rects[i].bottom(), s.height))
            sectionEnd = std::max(sectionEnd, ends[i]);
    }
    lay.height = s.height + sectionEnd;
    for (size_t i = 0; i < n; ++i) {
        const Control& c = *controls[i];
        if (c.visible && (c.canGrow || lay.heights[i] >= 0))
            lay.height = std::max(lay.height, c.top() + lay.shiftOf(i) + lay.heightOf(i, c));
    }
    return lay;
}

double Engine::Layout::heightOf(size_t i, const Control& c) const
{
    return heights.empty() || heights[i] < 0 ? c.bottom() - c.top() : heights[i];
}

namespace {

// What of a section its measure reads: each control's place, whether it shows, and its text.
struct Look {
    bool visible;
    QRectF rect;
    QLineF line;
    QString text;
    QFont font;
    bool operator==(const Look&) const = default;
};

std::vector<Look> lookOf(const Section& s)
{
    std::vector<Look> out;
    out.reserve(s.controls().size());
    for (const auto& c : s.controls())
        out.push_back({c->visible, c->rect, c->line, c->text, c->font});
    return out;
}

} // namespace

// What a layout places or fills once the section's page is known (a chart drawn for the record)
// is pushed as everything else is: the section is measured again when its layout changed it.
Engine::Layout Engine::beforePrint(Section& s, const Layout& measured)
{
    const std::vector<Look> before = lookOf(s);
    r.sectionBeforePrint(s);
    return lookOf(s) == before ? measured : measure(s);
}

// As beforePrint, for a section placed whole where the room left was measured: grown taller than
// that room, it starts the next page.
Engine::Layout Engine::beforePrintWithRoom(Section& s, const Layout& measured)
{
    Layout lay = beforePrint(s, measured);
    if (lay.height > measured.height + 0.5 && m_y + lay.height > m_bodyBottom + 0.5 && !m_bodyEmpty) {
        breakPage();
        lay = beforePrint(s, lay);
    }
    return lay;
}

void Engine::leaveColumns()
{
    if (m_inColumns) {
        m_y = std::max(m_y, m_blockBottom);
        m_inColumns = false;
    }
}

void Engine::ensureRoom(double height)
{
    if (m_y + height > m_bodyBottom + 0.5 && !m_bodyEmpty)
        breakPage();
}

void Engine::printSection(Section& s, int groupLevel)
{
    r.sectionFormat(s);
    if (!s.visible)
        return;
    // A section that prints nothing still starts its page (a group header of height 0 that
    // only carries the group's key); a break that an earlier section asked for waits for
    // something to print.
    if (has(s.newPage, NewPage::Before) && !m_bodyEmpty)
        breakPage();
    if (!printsAnything(s)) {
        m_pendingBreak = m_pendingBreak || has(s.newPage, NewPage::After);
        return;
    }
    leaveColumns();
    const Layout lay = measure(s);
    // Mere room between blocks that the page has no more room for is not carried to the next.
    if (m_y + lay.height > m_bodyBottom + 0.5 && !m_bodyEmpty &&
        std::none_of(s.controls().begin(), s.controls().end(), [](const auto& c) { return c->visible; })) {
        m_pendingBreak = m_pendingBreak || has(s.newPage, NewPage::After);
        return;
    }
    if (m_pendingBreak && !m_bodyEmpty)
        breakPage();
    m_pendingBreak = false;
    if (m_y + lay.height > m_bodyBottom + 0.5 && tallerThanAPage(lay.height)) {
        printInSlices(s, beforePrint(s, lay), groupLevel);
    } else {
        ensureRoom(lay.height);
        const Layout placed = beforePrintWithRoom(s, lay);
        place(s, placed, m_left, m_y, groupLevel);
        m_y += placed.height;
    }
    m_bodyEmpty = false;
    m_pendingBreak = has(s.newPage, NewPage::After);
}

void Engine::printDetail(Section& d)
{
    r.sectionFormat(d);
    if (!printsAnything(d))
        return;
    const Layout lay = measure(d);
    const double h = lay.height;
    if ((m_pendingBreak || (has(d.newPage, NewPage::Before) && !m_rowPageBegun)) && !m_bodyEmpty)
        breakPage();
    m_pendingBreak = false;
    m_rowPageBegun = false;

    const int n = std::max(1, d.columnCount);
    if (n == 1 && !d.keepTogether && m_y + h > m_bodyBottom + 0.5) {
        leaveColumns();
        printSplit(d, lay);
    } else if (n == 1 && m_y + h > m_bodyBottom + 0.5 && tallerThanAPage(h)) {
        leaveColumns();
        printInSlices(d, beforePrint(d, lay), -1);
    } else if (n == 1) {
        leaveColumns();
        ensureRoom(h);
        const Layout placed = beforePrintWithRoom(d, lay);
        place(d, placed, m_left, m_y, -1);
        m_y += placed.height;
    } else {
        const double colWidth = (m_width - d.columnSpacing * (n - 1)) / n;
        const auto beginBlock = [this] {
            m_inColumns = true;
            m_col = 0;
            m_colTop = m_y;
            m_blockBottom = m_y;
        };
        if (d.columnDirection == ColumnDirection::DownAcross) {
            if (!m_inColumns)
                beginBlock();
            if (m_y + h > m_bodyBottom + 0.5) {
                if (m_y > m_colTop && m_col + 1 < n) {
                    ++m_col;
                    m_y = m_colTop;
                } else if (!m_bodyEmpty) {
                    breakPage();
                    beginBlock();
                }
            }
        } else if (!m_inColumns || m_col == n) {
            leaveColumns();
            ensureRoom(h);
            beginBlock();
        }
        // A row of columns keeps the height its place was chosen for.
        const Layout placed = beforePrint(d, lay);
        const double y = d.columnDirection == ColumnDirection::DownAcross ? m_y : m_colTop;
        place(d, placed, m_left + m_col * (colWidth + d.columnSpacing), y, -1);
        m_blockBottom = std::max(m_blockBottom, y + h);
        if (d.columnDirection == ColumnDirection::DownAcross)
            m_y += h;
        else
            ++m_col;
    }
    m_bodyEmpty = false;
    m_pendingBreak = has(d.newPage, NewPage::After);
}

void Engine::printSplit(Section& d, const Layout& measured)
{
    const Layout lay = beforePrint(d, measured);
    const auto& controls = d.controls();
    std::vector<QStringList> lines(controls.size());
    double pitch = 0, top = lay.height, tableBottom = 0;
    qsizetype total = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (splitsByLines(*controls[i])) {
            lines[i] = pitchLines(fieldText(*controls[i]));
            pitch = std::max(pitch, controls[i]->lineHeight);
            top = std::min(top, controls[i]->top());
            tableBottom = std::max(tableBottom, controls[i]->bottom());
            total = std::max(total, lines[i].size());
        }
    if (pitch <= 0) {
        printInSlices(d, lay, -1);
        return;
    }
    // The controls designed under the lines follow the last of them; the others print with the
    // first piece, above or beside the lines.
    const auto under = [&](const Control& c) { return c.top() >= tableBottom - 0.5; };
    qsizetype done = 0;
    bool first = true;
    while (done < total) {
        // The first piece keeps the section's other controls above its lines; the pieces after
        // it start their lines at the top of the page body.
        const double lead = first ? top : 0;
        qsizetype fit = qsizetype((m_bodyBottom - m_y - lead + 0.5) / pitch);
        if (fit < 1 && !m_bodyEmpty) {
            breakPage();
            continue;
        }
        fit = std::max<qsizetype>(fit, 1);
        qsizetype upto = std::min(total, done + fit);
        // A row of the table goes on over the lines its first column leaves blank: the page
        // breaks before a row, unless the row is longer than what the page takes.
        if (const QStringList* rows = firstColumn(controls, lines); rows && upto < total) {
            qsizetype at = upto;
            while (at > done && at < rows->size() && rows->at(at).trimmed().isEmpty())
                --at;
            if (at > done)
                upto = at;
        }
        const QPointF origin(m_left, m_y - (first ? 0 : top));
        countPageForGroups();
        for (size_t i = 0; i < controls.size(); ++i) {
            const Control& c = *controls[i];
            if (!c.visible)
                continue;
            if (lines[i].isEmpty() && !splitsByLines(c)) {
                if (first && !under(c))
                    emitControl(c, origin, lay.shiftOf(i), lay.heightOf(i, c), -1);
                continue;
            }
            const QString piece = lines[i].mid(done, upto - done).join(QLatin1Char('\n'));
            emitControl(c, origin, 0, double(upto - done) * c.lineHeight, -1, &piece);
        }
        m_y = origin.y() + top + double(upto - done) * pitch;
        m_bodyEmpty = false;
        done = upto;
        first = false;
        if (done < total)
            breakPage();
    }
    // Under the last line, as far below it as designed; on the next page when they do not fit.
    const double linesEnd = top + double(total) * pitch; // in the grown section
    double rest = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (const Control& c = *controls[i]; c.visible && under(c) && !splitsByLines(c))
            rest = std::max(rest, c.top() + lay.shiftOf(i) + lay.heightOf(i, c) - linesEnd);
    if (rest <= 0)
        return;
    if (m_y + rest > m_bodyBottom + 0.5)
        breakPage();
    const QPointF origin(m_left, m_y - linesEnd);
    countPageForGroups();
    for (size_t i = 0; i < controls.size(); ++i)
        if (const Control& c = *controls[i]; c.visible && under(c) && !splitsByLines(c))
            emitControl(c, origin, lay.shiftOf(i), lay.heightOf(i, c), -1);
    m_y += std::max(rest, lay.height - linesEnd);
    m_bodyEmpty = false;
}

// The lines of the leftmost box that splits by lines: the first column of a table.
const QStringList* Engine::firstColumn(const std::vector<std::unique_ptr<Control>>& controls,
                                       const std::vector<QStringList>& lines)
{
    const QStringList* column = nullptr;
    double left = 0;
    for (size_t i = 0; i < controls.size(); ++i)
        if (splitsByLines(*controls[i]) && (!column || controls[i]->rect.left() < left)) {
            column = &lines[i];
            left = controls[i]->rect.left();
        }
    return column;
}

// A section that no page holds whole, or a row that may go on over pages, goes on from where
// the page stands: each page takes what ends above its body's bottom, and what is left goes on at
// the top of the next page's body, under its headings. A text box the page's end passes through
// is split between its lines; shapes, lines down the section and boxes' frames are drawn in
// parts, one on each page. Only what no page holds (a picture, a line taller than a page's body)
// is cut at the body's bottom, and the cut is marked.
void Engine::printInSlices(Section& s, const Layout& lay, int groupLevel)
{
    const auto& controls = s.controls();
    std::vector<SectionSlice> pieces;
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (!c.visible)
            continue;
        const double top = c.top() + lay.shiftOf(i);
        pieces.push_back({isFrame(c) ? SectionSlice::Frame : SectionSlice::Whole, i, top, top + lay.heightOf(i, c), {}});
    }
    const auto pending = [](const SectionSlice& p) { return !p.done && p.kind != SectionSlice::Frame; };
    double from = 0; // where this page's piece starts, in the section
    while (true) {
        const double cut = from + (m_bodyBottom - m_y);
        std::vector<SectionSlice> split;
        for (SectionSlice& p : pieces)
            if (p.kind == SectionSlice::Whole && !p.done && p.top < cut - 0.5 && p.bottom > cut + 0.5 &&
                holdsLines(*controls[p.control], p.bottom - p.top)) {
                p.done = true;
                const Control& c = *controls[p.control];
                std::vector<SectionSlice> lines = splitBoxLines(c, p.control, fieldText(c), p.top, p.bottom - p.top);
                split.insert(split.end(), lines.begin(), lines.end());
            }
        pieces.insert(pieces.end(), split.begin(), split.end());
        std::vector<size_t> here;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (pending(pieces[k]) && pieces[k].bottom <= cut + 0.5)
                here.push_back(k);
        double cutAt = -1; // where the one piece no page holds is cut
        if (here.empty()) {
            if (!m_bodyEmpty) {
                breakPage();
                continue;
            }
            size_t first = pieces.size();
            for (size_t k = 0; k < pieces.size(); ++k)
                if (pending(pieces[k]) && (first == pieces.size() || pieces[k].top < pieces[first].top))
                    first = k;
            here.push_back(first);
            cutAt = cut;
        }
        double end = from, next = std::numeric_limits<double>::infinity();
        for (size_t k : here) {
            pieces[k].done = true;
            end = std::max(end, cutAt >= 0 ? cutAt : pieces[k].bottom);
        }
        for (const SectionSlice& p : pieces)
            if (pending(p))
                next = std::min(next, p.top);
        const bool last = next == std::numeric_limits<double>::infinity();
        // Frames run down to where the next page's piece starts, or to what this page holds.
        const double framesTo = last ? std::numeric_limits<double>::infinity() : std::max(next, end);
        const QPointF origin(m_left, m_y - from);
        countPageForGroups();
        // In the section's order: what a layout adds later is drawn over what it added before.
        std::vector<size_t> order = here;
        for (size_t k = 0; k < pieces.size(); ++k)
            if (!pieces[k].done && pieces[k].kind == SectionSlice::Frame && pieces[k].top < framesTo &&
                pieces[k].bottom > from)
                order.push_back(k);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return std::tie(pieces[a].control, pieces[a].top) < std::tie(pieces[b].control, pieces[b].top);
        });
        for (size_t k : order) {
            SectionSlice& p = pieces[k];
            const double to = p.kind == SectionSlice::Frame ? std::min(p.bottom, framesTo)
                              : cutAt >= 0                 ? std::min(p.bottom, cutAt)
                                                           : p.bottom;
            emitSlice(p, *controls[p.control], origin, std::max(p.top, from), to, groupLevel);
            if (p.kind == SectionSlice::Frame) {
                end = std::max(end, to);
                p.done = p.bottom <= framesTo + 0.5;
            }
        }
        m_bodyEmpty = false;
        if (last) {
            // Room the section leaves under a cut is not carried to the next page.
            m_y = std::min(origin.y() + std::max(lay.height, end), std::max(m_y, m_bodyBottom));
            return;
        }
        breakPage();
        from = next;
    }
}

// One piece, drawn from `from` to `to` in the section.
void Engine::emitSlice(const SectionSlice& p, const Control& c, QPointF origin, double from, double to,
                       int groupLevel)
{
    const QPointF at = origin + QPointF(0, from);
    const double height = to - from;
    const bool cut = to < p.bottom - 0.5 && p.kind != SectionSlice::Frame;
    if (p.kind == SectionSlice::Line) {
        if (!p.text.isEmpty())
            m_page->items.emplace_back(TextItem{QRectF(at.x() + c.rect.left(), at.y(), c.rect.width(), height), p.text,
                                                lineStyleOf(c)});
    } else if (p.kind == SectionSlice::Whole && !cut) {
        emitControl(c, origin, p.top - c.top(), p.bottom - p.top, groupLevel);
    } else if (c.kind == ControlKind::Line) {
        m_page->items.emplace_back(
            LineItem{QLineF(at.x() + c.line.x1(), at.y(), at.x() + c.line.x1(), at.y() + height), c.lineWeight, c.lineColor});
    } else if (c.kind == ControlKind::Shape) {
        m_page->items.emplace_back(ShapeItem{QRectF(at.x() + c.rect.left(), at.y(), c.rect.width(), height), c.shape,
                                             c.lineWeight, c.lineColor, c.transparent ? QColor() : c.backColor});
    } else if (c.kind == ControlKind::Picture) {
        // The part of the picture down to the cut, as it stands in its whole box.
        if (!c.picture.isNull())
            m_page->items.emplace_back(ImageItem{QRectF(at.x() + c.rect.left(), at.y(), c.rect.width(), height),
                                                 topRows(c.picture, height / (p.bottom - p.top)), SizeMode::Stretch});
    } else {
        // A box's frame, or a box of one line taller than a page's body.
        m_page->items.emplace_back(TextItem{QRectF(at.x() + c.rect.left(), at.y(), c.rect.width(), height),
                                            p.kind == SectionSlice::Frame ? QString() : fieldText(c), styleOf(c)});
    }
    if (cut)
        emitCutMark(at.x() + c.rect.left(), at.x() + c.rect.right(), at.y() + height);
}

// The mark of a cut at the foot of what is cut: a zigzag along its width, as a torn edge.
void Engine::emitCutMark(double left, double right, double y)
{
    constexpr double Tooth = 120;
    for (double x = left; x < right - 0.5; x += Tooth) {
        const double mid = std::min(x + Tooth / 2, right), end = std::min(x + Tooth, right);
        m_page->items.emplace_back(LineItem{QLineF(x, y, mid, y - Tooth / 2), 10, Qt::black});
        m_page->items.emplace_back(LineItem{QLineF(mid, y - Tooth / 2, end, y), 10, Qt::black});
    }
}

void Engine::countPageForGroups()
{
    const int pageIndex = r.m_pages.count() - 1;
    for (int inst : m_open)
        if (inst >= 0) {
            Instance& i = m_instances[size_t(inst)];
            if (i.firstPage < 0)
                i.firstPage = pageIndex;
            i.lastPage = pageIndex;
        }
}

void Engine::place(Section& s, const Layout& lay, double x, double y, int groupLevel, bool countsForGroups)
{
    if (countsForGroups)
        countPageForGroups();
    const auto& controls = s.controls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (c.visible)
            emitControl(c, QPointF(x, y), lay.shiftOf(i), lay.heightOf(i, c), groupLevel);
    }
}

std::shared_ptr<const TextStyle> Engine::styleOf(const Control& c)
{
    TextStyle style{c.font, c.foreColor, c.backColor, !c.transparent, c.alignment, c.multiLine || c.canGrow,
                    c.border, c.fixedPlaces, r.layoutKind == LayoutKind::Fixed};
    auto& shared = m_styles[&c];
    if (!shared || !(*shared == style))
        shared = std::make_shared<const TextStyle>(std::move(style));
    return shared;
}

// A line of a split box: set from its top, its frame and background drawn apart.
std::shared_ptr<const TextStyle> Engine::lineStyleOf(const Control& c)
{
    TextStyle style = *styleOf(c);
    style.alignment = (style.alignment & ~int(Qt::AlignVertical_Mask)) | Qt::AlignTop;
    style.border = {};
    style.opaque = false;
    auto& shared = m_lineStyles[&c];
    if (!shared || !(*shared == style))
        shared = std::make_shared<const TextStyle>(std::move(style));
    return shared;
}

const QFont& Engine::DrawingFonts::of(const QFont& design) const
{
    for (const auto& [font, drawing] : m_fonts)
        if (font == design)
            return drawing;
    return m_fonts.emplace_back(design, drawingFont(design)).second;
}

QString Engine::fieldText(const Control& c) const
{
    if (!c.dataField.isEmpty() && r.m_fields.contains(c.dataField))
        return normalisedLines(r.m_fields.value(c.dataField).toString());
    return normalisedLines(c.text);
}

void Engine::emitControl(const Control& c, QPointF origin, double shift, double height, int groupLevel,
                         const QString* text)
{
    const QPointF at = origin + QPointF(0, shift);
    switch (c.kind) {
    case ControlKind::Label:
    case ControlKind::TextBox: {
        TextItem t;
        t.rect = QRectF(at + c.rect.topLeft(), QSizeF(c.rect.width(), height));
        t.text = text ? *text : fieldText(c);
        t.style = styleOf(c);
        if (c.lineHeight > 0 && t.text.contains(QLatin1Char('\n'))) {
            qsizetype i = 0;
            for (const QStringView line : QStringTokenizer(t.text, QLatin1Char('\n'))) {
                if (!line.isEmpty())
                    m_page->items.emplace_back(TextItem{
                        QRectF(t.rect.left(), t.rect.top() + double(i) * c.lineHeight, t.rect.width(), c.lineHeight),
                        line.toString(), t.style});
                ++i;
            }
            break;
        }
        if (!c.pageFormat.isEmpty()) {
            t.text = QString(c.pageFormat).replace(QLatin1String("{page}"), QString::number(r.m_pageNumber));
            int instance = groupLevel >= 0 ? m_open[size_t(groupLevel)] : -1;
            for (int level = int(m_open.size()) - 1; instance < 0 && level >= 0; --level)
                instance = m_open[size_t(level)];
            m_pending.push_back({r.m_pages.count() - 1, m_page->items.size(), c.pageFormat, instance});
        }
        m_page->items.emplace_back(std::move(t));
        break;
    }
    case ControlKind::Line: {
        QLineF line = c.line;
        if (isFrame(c) && height > c.bottom() - c.top() + 0.5) { // a line down a box that grew
            const double top = std::min(line.y1(), line.y2());
            line.setLine(line.x1(), top, line.x2(), top + height);
        }
        m_page->items.emplace_back(LineItem{line.translated(at), c.lineWeight, c.lineColor});
        break;
    }
    case ControlKind::Shape: // as tall as what grew within it makes it
        m_page->items.emplace_back(ShapeItem{QRectF(at + c.rect.topLeft(), QSizeF(c.rect.width(), height)), c.shape,
                                             c.lineWeight, c.lineColor, c.transparent ? QColor() : c.backColor});
        break;
    case ControlKind::Picture:
        if (!c.picture.isNull())
            m_page->items.emplace_back(ImageItem{c.rect.translated(at), c.picture, c.sizeMode});
        break;
    }
}

void Engine::startPage()
{
    const size_t expected = m_page ? m_page->items.size() : 0;
    m_page = &r.m_pages.append(m_pageSize);
    m_page->items.reserve(expected); // pages of a list are much alike
    r.m_pageNumber = r.m_pages.count();
    m_y = m_top;
    m_bodyEmpty = true;
    m_inColumns = false;
    m_pendingBreak = false;
    if (r.m_pages.count() == 1 && m_reportHeader)
        printSection(*m_reportHeader);
    // The report's header takes room on its first page only: a page's body is measured under
    // the headers every page has.
    const double reportHeader = m_y - m_top;
    // A page begun by a group's footer holds that group's end: its headings name the rows
    // printed before, not the row that ended the group.
    const PrintedRowShown shown(*this, m_closing);
    const auto printAtTop = [this](Section& s, int level) {
        r.sectionFormat(s);
        if (!printsAnything(s))
            return;
        const Layout lay = beforePrint(s, measure(s));
        place(s, lay, m_left, m_y, level);
        m_y += lay.height;
    };
    if (m_pageHeader)
        printAtTop(*m_pageHeader, -1);
    const int repeatUpTo = m_openingLevel >= 0 ? m_openingLevel : int(m_open.size());
    for (int level = 0; level < repeatUpTo; ++level) {
        Section& header = *r.m_groups[size_t(level)].header;
        if (m_open[size_t(level)] >= 0 && header.repeatOnEveryPage)
            printAtTop(header, level);
    }
    m_bodyTop = m_y - reportHeader;
}

void Engine::finishPage()
{
    leaveColumns();
    // The page ends before a fetched row that has not printed: its footer names the rows on it.
    const PrintedRowShown shown(*this, m_rowAhead);
    if (m_pageFooter) {
        r.sectionFormat(*m_pageFooter);
        if (printsAnything(*m_pageFooter)) {
            const Layout lay = beforePrint(*m_pageFooter, measure(*m_pageFooter));
            // The footer closes the page: a group opened just now, whose header starts the next
            // page, has no part in it.
            place(*m_pageFooter, lay, m_left,
                  m_pageSize.height() - r.pageSetup.bottomMargin - m_pageFooter->height, -1, false);
        }
    }
    emit r.pageAdded(r.m_pages.count());
}

void Engine::breakPage()
{
    finishPage();
    startPage();
}

void Engine::resolvePageTexts()
{
    const int total = r.m_pages.count();
    for (const Pending& p : m_pending) {
        const Instance whole{0, total - 1};
        const Instance& inst = p.instance >= 0 ? m_instances[size_t(p.instance)] : whole;
        QString text = p.format;
        text.replace(QLatin1String("{page}"), QString::number(p.page + 1))
            .replace(QLatin1String("{pages}"), QString::number(total))
            .replace(QLatin1String("{grouppage}"), QString::number(p.page - inst.firstPage + 1))
            .replace(QLatin1String("{grouppages}"), QString::number(inst.lastPage - inst.firstPage + 1));
        std::get<TextItem>(r.m_pages.at(p.page).items[p.item]).text = text;
    }
}

} // namespace report
