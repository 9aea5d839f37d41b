#pragma once

#include "platform/report/Report.h"
#include "platform/report/SectionSlices.h"

#include <tuple>
#include <unordered_map>

namespace report {

// One formatting pass of a report into its page collection: pagination of the banded
// sections, groups with their page counters, columns, growing fields and page numbers.
class Engine {
public:
    explicit Engine(Report& report);
    void run();

private:
    struct Layout {
        double height = 0;
        // Per control, empty when nothing grows: how far its top moves down, pushed by what grew
        // above it in its own column, and its height after growing (below 0 where it keeps its own).
        std::vector<double> shifts;
        std::vector<double> heights;
        double shiftOf(size_t i) const { return shifts.empty() ? 0 : shifts[i]; }
        double heightOf(size_t i, const Control& c) const;
    };
    struct Instance { // one printed group
        int firstPage = -1;
        int lastPage = -1;
    };
    struct Pending { // a page-number text filled in once the counts are known
        int page;
        size_t item;
        QString format;
        int instance;
    };

    // The drawing forms of the design fonts met, each made once.
    class DrawingFonts {
    public:
        const QFont& of(const QFont& design) const;

    private:
        mutable std::vector<std::pair<QFont, QFont>> m_fonts;
    };

    bool mayGrow(const Section& s, const Control& c, const QString& text) const;
    Layout measure(const Section& s) const;
    Layout beforePrint(Section& s, const Layout& measured);
    Layout beforePrintWithRoom(Section& s, const Layout& measured);
    bool printsAnything(const Section& s) const;
    void printSection(Section& s, int groupLevel = -1);
    void printDetail(Section& s);
    void printSplit(Section& d, const Layout& measured);
    void printInSlices(Section& s, const Layout& lay, int groupLevel);
    void emitSlice(const SectionSlice& p, const Control& c, QPointF origin, double from, double to,
                   int groupLevel);
    void emitCutMark(double left, double right, double y);
    // Whether no page's body holds a section this tall whole.
    bool tallerThanAPage(double height) const;
    std::shared_ptr<const TextStyle> lineStyleOf(const Control& c);
    static const QStringList* firstColumn(const std::vector<std::unique_ptr<Control>>& controls,
                                          const std::vector<QStringList>& lines);
    void countPageForGroups();
    void place(Section& s, const Layout& lay, double x, double y, int groupLevel, bool countsForGroups = true);
    // `text`: the lines to print in place of the control's own text (a piece of a split box).
    void emitControl(const Control& c, QPointF origin, double shift, double height, int groupLevel,
                     const QString* text = nullptr);
    void leaveColumns();
    void ensureRoom(double height);
    void startPage();
    void finishPage();
    void breakPage();
    void openGroup(int level);
    void closeGroups(int fromLevel);
    void keepWithFirstLine(int fromLevel);
    double firstLineOf(const Section& d, const Layout& lay) const;
    void resolvePageTexts();
    QString fieldText(const Control& c) const;
    std::shared_ptr<const TextStyle> styleOf(const Control& c);
    QStringList groupKeys() const;
    // What the sections that name a page (page header and footer, repeated group headers) showed
    // with the row printed last: its fields and their controls' texts.
    void keepPrintedRow();
    class PrintedRowShown;

    struct PrintedRow {
        bool taken = false;
        Fields fields;
        std::vector<std::pair<Control*, QString>> texts;
    };

    Report& r;
    Section* m_reportHeader;
    Section* m_pageHeader;
    Section* m_detail;
    Section* m_pageFooter;
    Section* m_reportFooter;

    QSizeF m_pageSize;
    double m_left = 0;
    double m_top = 0;
    double m_bodyBottom = 0;
    double m_bodyTop = 0; // where the page's body begins, under its header and repeated headings
    double m_width = 0;

    Page* m_page = nullptr;
    double m_y = 0;
    bool m_bodyEmpty = true;     // no body section placed since the page began
    bool m_pendingBreak = false; // a section asked for a new page after itself
    bool m_inColumns = false;
    int m_col = 0;
    double m_colTop = 0;
    double m_blockBottom = 0;
    int m_openingLevel = -1; // group header whose own new page is being started
    // The row about to print asked for a new page, and its group headers began that page.
    bool m_rowPageBegun = false;
    // A row was fetched that no detail has printed yet: it belongs to the page to come.
    bool m_rowAhead = false;
    // Group footers are printing: they close the rows printed before, whatever was fetched since.
    bool m_closing = false;
    PrintedRow m_printed;

    std::vector<int> m_open; // per group level: instance index, -1 when closed
    std::vector<Instance> m_instances;
    std::vector<Pending> m_pending;
    std::unordered_map<const Control*, std::shared_ptr<const TextStyle>> m_styles;
    std::unordered_map<const Control*, std::shared_ptr<const TextStyle>> m_lineStyles;
    DrawingFonts m_drawingFonts;
};

} // namespace report
