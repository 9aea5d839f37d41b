#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QMargins>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <variant>
#include <vector>

namespace report {

// A rendered page: a display list in twips, origin at the paper's top-left corner.

struct Border {
    double width = 0; // twips; 0 draws no border
    QColor color = Qt::black;
};

// How a text run looks. Shared by the runs of one control while its look stays the same,
// which keeps long reports small in memory.
struct TextStyle {
    QFont font; // point size as designed
    QColor foreColor = Qt::black;
    QColor backColor = Qt::white;
    bool opaque = false;
    int alignment = 0x0001 | 0x0020; // Qt::AlignLeft | Qt::AlignTop
    bool wrap = false;
    Border border;
    bool fixedPlaces = false; // see Control::fixedPlaces
    bool fitted = false;      // a box of a fixed layout: its text is fitted inside it (see fittedInBox)

    bool operator==(const TextStyle& o) const
    {
        return font == o.font && foreColor == o.foreColor && backColor == o.backColor && opaque == o.opaque &&
               alignment == o.alignment && wrap == o.wrap && border.width == o.border.width &&
               border.color == o.border.color && fixedPlaces == o.fixedPlaces && fitted == o.fitted;
    }
};

struct TextItem {
    QRectF rect;
    QString text;
    std::shared_ptr<const TextStyle> style;

    bool operator==(const TextItem&) const = default;
};

// Where a box's text is drawn within it: a box that draws its own border keeps its text off it,
// above and below by the border's width, above by as much again as the dots and accents of the
// font's capitals reach above its ascent, and across by the half of the border drawn inside the
// box (the letters' side bearings keep them off the rest). Text centred between the top and the
// bottom keeps its place and room between them, as a row of fixed places does across.
QMarginsF textMargins(double border, const QFont& font, int alignment, bool fixedPlaces);
QRectF textArea(const TextItem& t);

struct LineItem {
    QLineF line;
    double width = 15;
    QColor color = Qt::black;

    bool operator==(const LineItem&) const = default;
};

enum class ShapeKind { Rectangle, Ellipse, RoundRect };

struct ShapeItem {
    QRectF rect;
    ShapeKind kind = ShapeKind::Rectangle;
    double lineWidth = 15;
    QColor lineColor = Qt::black; // invalid colour: no outline
    QColor fillColor;             // invalid colour: not filled

    bool operator==(const ShapeItem&) const = default;
};

enum class SizeMode { Clip, Stretch, Zoom };

struct ImageItem {
    QRectF rect;
    QImage image;
    SizeMode sizeMode = SizeMode::Stretch;

    bool operator==(const ImageItem&) const = default;
};

using PageItem = std::variant<TextItem, LineItem, ShapeItem, ImageItem>;

struct Page {
    QSizeF size; // twips
    std::vector<PageItem> items;

    bool operator==(const Page&) const = default;

    std::vector<const TextItem*> texts() const;
    // The first text run whose text equals `text`; nullptr when there is none.
    const TextItem* findText(const QString& text) const;
};

// The rendered pages of a report. Pages can also be put in from other reports.
class PageList {
public:
    int count() const { return int(m_pages.size()); }
    bool isEmpty() const { return m_pages.empty(); }
    const Page& at(int index) const;
    Page& at(int index);
    // Appends an empty page of the given size and returns it.
    Page& append(QSizeF size);
    void append(Page page);
    // Puts the content and size of `source` on the page at `index`.
    void assign(int index, const Page& source);
    // Marks the collection complete, so a viewer showing it stops waiting for pages.
    void commit() { m_committed = true; }
    bool isCommitted() const { return m_committed; }
    void clear();

    auto begin() const { return m_pages.begin(); }
    auto end() const { return m_pages.end(); }

private:
    std::vector<Page> m_pages;
    bool m_committed = false;
};

} // namespace report
