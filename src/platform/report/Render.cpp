#include "platform/report/Render.h"

#include "platform/report/Fonts.h"

#include <QGlyphRun>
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
    std::vector<PreparedFont> fonts;

    const PreparedFont& get(const QFont& font)
    {
        for (const PreparedFont& f : fonts)
            if (f.font == font)
                return f;
        QFont twips = twipsFont(font);
        twips.setHintingPreference(QFont::PreferNoHinting);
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
        if (s.opaque)
            m_p.fillRect(t.rect, s.backColor);
        if (!t.text.isEmpty()) {
            if (&s != m_style) {
                m_font = &m_fonts.get(s.font);
                m_p.setFont(m_font->twips);
            }
            if (&s != m_style || m_penChanged)
                m_p.setPen(s.foreColor);
            m_style = &s;
            m_penChanged = false;
            if (s.wrap || !drawGlyphs(t))
                m_p.drawText(t.rect, s.alignment | (s.wrap ? Qt::TextWordWrap : 0), t.text);
        }
        if (s.border.width > 0) {
            setPen(QPen(s.border.color, s.border.width));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(t.rect);
        }
    }

    void operator()(const LineItem& l)
    {
        setPen(QPen(l.color, l.width, Qt::SolidLine, Qt::FlatCap));
        m_p.drawLine(l.line);
    }

    void operator()(const ShapeItem& s)
    {
        setPen(s.lineColor.isValid() ? QPen(s.lineColor, s.lineWidth) : QPen(Qt::NoPen));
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
    // One line of text that fits its box, placed as the painter would place it; false when
    // the text needs the painter's own layout (line breaks, glyphs from other fonts, overflow).
    bool drawGlyphs(const TextItem& t)
    {
        const QRawFont& raw = m_font->raw;
        if (!raw.isValid() || t.text.contains(QLatin1Char('\n')))
            return false;
        const QList<quint32> glyphs = raw.glyphIndexesForString(t.text);
        if (glyphs.isEmpty() || glyphs.contains(0u))
            return false;
        QList<QPointF> advances = raw.advancesForGlyphIndexes(
            glyphs, QRawFont::LayoutFlags(QRawFont::KernedAdvances | QRawFont::UseDesignMetrics));
        double width = 0;
        for (QPointF& a : advances) {
            const double step = a.x();
            a = QPointF(width, 0);
            width += step;
        }
        if (width > t.rect.width() + 0.5)
            return false;
        const int align = t.style->alignment;
        const double x = align & Qt::AlignRight     ? t.rect.right() - width
                         : align & Qt::AlignHCenter ? t.rect.left() + (t.rect.width() - width) / 2
                                                    : t.rect.left();
        const double lineHeight = raw.ascent() + raw.descent();
        const double y = align & Qt::AlignBottom    ? t.rect.bottom() - raw.descent()
                         : align & Qt::AlignVCenter ? t.rect.top() + (t.rect.height() - lineHeight) / 2 + raw.ascent()
                                                    : t.rect.top() + raw.ascent();
        QGlyphRun run;
        run.setRawFont(raw);
        run.setGlyphIndexes(glyphs);
        run.setPositions(advances);
        run.setUnderline(t.style->font.underline());
        run.setStrikeOut(t.style->font.strikeOut());
        m_p.drawGlyphRun(QPointF(x, y), run);
        return true;
    }

    // Pens of lines and borders replace the text colour; the next text sets it again.
    void setPen(const QPen& pen)
    {
        m_p.setPen(pen);
        m_penChanged = true;
    }

    QPainter& m_p;
    PageRenderer::Fonts& m_fonts;
    const PreparedFont* m_font = nullptr;
    const TextStyle* m_style = nullptr; // look of the last text drawn
    bool m_penChanged = false;
};

} // namespace

PageRenderer::PageRenderer() : m_fonts(std::make_unique<Fonts>()) {}
PageRenderer::~PageRenderer() = default;

void PageRenderer::render(const Page& page, QPainter& painter, double scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageDrawer draw(painter, *m_fonts);
    for (const auto& item : page.items)
        std::visit(draw, item);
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
