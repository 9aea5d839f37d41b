#include "platform/report/Export.h"
#include "platform/sheet/XlsxOutput.h"

#include <QMap>
#include <xlsxwriter.h>

namespace report {

namespace {

struct Cell {
    int row;
    int column;
    const TextItem* text;
};

// Left edges closer than this share a column.
constexpr double ColumnTolerance = 90;

std::vector<double> columnEdges(const PageList& pages)
{
    std::vector<double> lefts;
    for (const Page& page : pages)
        for (const TextItem* t : page.texts())
            if (!t->text.trimmed().isEmpty())
                lefts.push_back(t->rect.left());
    std::sort(lefts.begin(), lefts.end());
    std::vector<double> edges;
    for (double x : lefts)
        if (edges.empty() || x - edges.back() > ColumnTolerance)
            edges.push_back(x);
    return edges;
}

int columnOf(const std::vector<double>& edges, double x)
{
    const auto it = std::upper_bound(edges.begin(), edges.end(), x + ColumnTolerance);
    return std::max(0, int(it - edges.begin()) - 1);
}

// The line a text is printed on: the top and height of its first line of type, placed in its box
// as the drawing places a single line. A tall box (a framed title beside two lines of fields)
// then does not stretch its row over the lines next to it.
struct Line {
    double top;
    double height;
};

Line lineOf(const TextItem& t)
{
    const double points = t.style->font.pointSizeF();
    const double height = points > 0 ? std::min(t.rect.height(), points * 20 * 1.2) : t.rect.height();
    const int align = t.style->alignment;
    const double top = align & Qt::AlignBottom    ? t.rect.bottom() - height
                       : align & Qt::AlignVCenter ? t.rect.top() + (t.rect.height() - height) / 2
                                                  : t.rect.top();
    return {top, height};
}

std::vector<Cell> cells(const PageList& pages, const std::vector<double>& edges)
{
    std::vector<Cell> out;
    int row = -1;
    for (const Page& page : pages) {
        std::vector<std::pair<Line, const TextItem*>> texts;
        for (const TextItem* t : page.texts())
            if (!t->text.trimmed().isEmpty())
                texts.push_back({lineOf(*t), t});
        std::stable_sort(texts.begin(), texts.end(),
                         [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
        // A text shares the row when its line starts within half a line of the row's: half of
        // the lower of its own line and the row's lowest.
        double rowTop = -1e9;
        double rowHeight = 0;
        for (const auto& [line, t] : texts) {
            if (line.top > rowTop + std::max(20.0, std::min(rowHeight, line.height) / 2)) {
                ++row;
                rowTop = line.top;
                rowHeight = line.height;
            }
            rowHeight = std::min(rowHeight, line.height);
            out.push_back({row, columnOf(edges, t->rect.left()), t});
        }
    }
    return out;
}

} // namespace

void exportXlsx(const PageList& pages, const QString& path)
{
    XlsxOutput output(path);
    lxw_workbook* book = output.workbook();
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);

    const std::vector<double> edges = columnEdges(pages);
    // Joined texts of runs that fall into the same cell.
    QMap<std::pair<int, int>, std::pair<QString, bool>> grid;
    for (const Cell& c : cells(pages, edges)) {
        auto& [text, isBold] = grid[{c.row, c.column}];
        text = text.isEmpty() ? c.text->text : text + QLatin1Char(' ') + c.text->text;
        isBold = isBold || c.text->style->font.bold();
    }
    for (auto it = grid.cbegin(); it != grid.cend(); ++it)
        worksheet_write_string(sheet, lxw_row_t(it.key().first), lxw_col_t(it.key().second),
                               it.value().first.toUtf8().constData(), it.value().second ? bold : nullptr);
    for (size_t i = 0; i + 1 < edges.size(); ++i) // about 110 twips to a character of the default font
        worksheet_set_column(sheet, lxw_col_t(i), lxw_col_t(i), std::max(2.0, (edges[i + 1] - edges[i]) / 110.0),
                             nullptr);
    output.finish();
}

} // namespace report
