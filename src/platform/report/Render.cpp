#include "platform/report/Render.h"

#include "platform/report/Fonts.h"
#include "platform/report/TextWrap.h"

#include <QGlyphRun>
#include <deque>
#include <QPainter>
#include <QRawFont>

namespace report {

// A design font with its twip-sized form for drawing.
struct PreparedFont {
    QFont font;
    QFont twips;
    QRawFont raw;
};

struct PageRenderer::Fonts {
    std::deque<PreparedFont> fonts; // stays in place as it grows: drawers point into it

    const PreparedFont& get(const QFont& font)
    {
        for (const PreparedFont& f : fonts)
            if (f.font == font)
                return f;
        const QFont twips = drawingFont(font);
        fonts.push_back({font, twips, QRawFont::fromFont(twips)});
        return fonts.back();
    }
};

namespace {

class PageDrawer {
public:
    PageDrawer(QPainter& p, PageRenderer::Fonts& fonts) : m_p(p), m_fonts(fonts) {}

    void operator()(const TextItem& t)
    {
        const TextStyle& s = *t.style;
        if (s.opaque) {
            flush();
            m_p.fillRect(t.rect, s.backColor);
        }
        if (!t.text.isEmpty()) {
            if (&s != m_style) {
                m_style = &s;
                m_font = &m_fonts.get(s.font);
            }
            if (s.fixedPlaces || !addGlyphs(t)) {
                // What the box shows: numbers and dates kept whole (a number wider than its box is
                // drawn smaller rather than clipped), a row of fixed places each at its place.
                const BoxText shown = shownText(t);
                usePainterFont(shown.font == s.font ? m_font : &m_fonts.get(shown.font));
                m_p.setPen(s.foreColor);
                m_p.drawText(textArea(t), s.alignment | Qt::TextDontClip, shown.text);
            }
        }
        if (s.border.width > 0) {
            flush();
            m_p.setPen(QPen(s.border.color, s.border.width));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(t.rect);
        }
    }

    void operator()(const LineItem& l)
    {
        flush();
        m_p.setPen(QPen(l.color, l.width, Qt::SolidLine, Qt::FlatCap));
        m_p.drawLine(l.line);
    }

    void operator()(const ShapeItem& s)
    {
        flush();
        m_p.setPen(s.lineColor.isValid() ? QPen(s.lineColor, s.lineWidth) : QPen(Qt::NoPen));
        m_p.setBrush(s.fillColor.isValid() ? QBrush(s.fillColor) : QBrush(Qt::NoBrush));
        switch (s.kind) {
        case ShapeKind::Rectangle: m_p.drawRect(s.rect); break;
        case ShapeKind::Ellipse: m_p.drawEllipse(s.rect); break;
        case ShapeKind::RoundRect: {
            const double radius = std::min(s.rect.width(), s.rect.height()) * 0.15;
            m_p.drawRoundedRect(s.rect, radius, radius);
            break;
        }
        }
    }

    void operator()(const ImageItem& i)
    {
        flush();
        const QSizeF natural = QSizeF(i.image.size()) * 15.0; // a pixel at 96 dpi is 15 twips
        switch (i.sizeMode) {
        case SizeMode::Stretch: m_p.drawImage(i.rect, i.image); break;
        case SizeMode::Zoom: {
            QSizeF fit = natural.scaled(i.rect.size(), Qt::KeepAspectRatio);
            QRectF target(QPointF(), fit);
            target.moveCenter(i.rect.center());
            m_p.drawImage(target, i.image);
            break;
        }
        case SizeMode::Clip: {
            const QSizeF shown = natural.boundedTo(i.rect.size());
            m_p.drawImage(QRectF(i.rect.topLeft(), shown), i.image,
                          QRectF(QPointF(), QSizeF(shown.width() / 15.0, shown.height() / 15.0)));
            break;
        }
        }
    }

private:
    void usePainterFont(const PreparedFont* font)
    {
        flush();
        if (m_painterFont != font) {
            m_painterFont = font;
            m_p.setFont(font->twips);
        }
    }

    // One line of text that fits its box is placed as the painter would place it and joins
    // the glyphs waiting to be drawn in the same font and colour: one text object for many
    // runs keeps PDF pages small. False when the text needs the painter's own layout (line
    // breaks, glyphs from other fonts, overflow that is clipped, underlines).
    bool addGlyphs(const TextItem& t)
    {
        const QRawFont& raw = m_font->raw;
        // Underlined and struck-out text is left to the painter, which draws the line.
        if (!raw.isValid() || t.text.contains(QLatin1Char('\n')) || t.style->font.underline() ||
            t.style->font.strikeOut())
            return false;
        const QList<quint32> glyphs = raw.glyphIndexesForString(t.text);
        if (glyphs.isEmpty() || glyphs.contains(0u))
            return false;
        const QList<QPointF> advances = raw.advancesForGlyphIndexes(
            glyphs, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
        const QRectF area = textArea(t);
        double width = 0;
        for (const QPointF& a : advances)
            width += a.x();
        if (width > area.width() + 0.5)
            return false;
        const int align = t.style->alignment;
        double x = align & Qt::AlignRight     ? area.right() - width
                   : align & Qt::AlignHCenter ? area.left() + (area.width() - width) / 2
                                              : area.left();
        const double lineHeight = raw.ascent() + raw.descent();
        const double y = align & Qt::AlignBottom    ? area.bottom() - raw.descent()
                         : align & Qt::AlignVCenter ? area.top() + (area.height() - lineHeight) / 2 + raw.ascent()
                                                    : area.top() + raw.ascent();
        if (m_batchFont != m_font || m_batchColor != t.style->foreColor)
            flush();
        m_batchFont = m_font;
        m_batchColor = t.style->foreColor;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            m_glyphs.append(glyphs[i]);
            m_positions.append(QPointF(x, y));
            x += advances[i].x();
        }
        return true;
    }

public:
    void flush()
    {
        if (m_glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(m_batchFont->raw);
        run.setGlyphIndexes(m_glyphs);
        run.setPositions(m_positions);
        m_p.setPen(m_batchColor);
        m_p.drawGlyphRun(QPointF(), run);
        m_glyphs.clear();
        m_positions.clear();
    }

private:
    QPainter& m_p;
    PageRenderer::Fonts& m_fonts;
    const TextStyle* m_style = nullptr;        // look of the last text met
    const PreparedFont* m_font = nullptr;      // its font
    const PreparedFont* m_painterFont = nullptr;
    // Glyphs waiting to be drawn in one run.
    const PreparedFont* m_batchFont = nullptr;
    QColor m_batchColor;
    QList<quint32> m_glyphs;
    QList<QPointF> m_positions;
};

} // namespace

namespace {
PageRenderer::Fonts& threadFonts()
{
    // A few fonts per layout, never pruned. Left to the end of the process rather than destroyed
    // at exit, when the font system they come from is already gone.
    thread_local auto* fonts = new PageRenderer::Fonts;
    return *fonts;
}
} // namespace

PageRenderer::PageRenderer() : m_fonts(threadFonts()) {}

void PageRenderer::render(const Page& page, QPainter& painter, double scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageDrawer draw(painter, m_fonts);
    for (const auto& item : page.items)
        std::visit(draw, item);
    draw.flush();
    painter.restore();
}

void renderPage(const Page& page, QPainter& painter, double scale)
{
    PageRenderer().render(page, painter, scale);
}

QImage renderPageImage(const Page& page, double dpi)
{
    const double scale = dpi / 1440.0;
    QImage image(qMax(1, qRound(page.size.width() * scale)), qMax(1, qRound(page.size.height() * scale)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    renderPage(page, painter, scale);
    return image;
}

} // namespace report
