#include "platform/report/Render.h"

#include "platform/report/Fonts.h"

#include <QPainter>

namespace report {

namespace {

class PageDrawer {
public:
    explicit PageDrawer(QPainter& p) : m_p(p) {}

    void operator()(const TextItem& t)
    {
        if (t.opaque)
            m_p.fillRect(t.rect, t.backColor);
        if (!t.text.isEmpty()) {
            if (t.font != m_font) {
                m_font = t.font;
                m_p.setFont(twipsFont(t.font));
            }
            m_p.setPen(t.foreColor);
            m_p.drawText(t.rect, t.alignment | (t.wrap ? Qt::TextWordWrap : 0), t.text);
        }
        if (t.border.width > 0) {
            m_p.setPen(QPen(t.border.color, t.border.width));
            m_p.setBrush(Qt::NoBrush);
            m_p.drawRect(t.rect);
        }
    }

    void operator()(const LineItem& l)
    {
        m_p.setPen(QPen(l.color, l.width, Qt::SolidLine, Qt::FlatCap));
        m_p.drawLine(l.line);
    }

    void operator()(const ShapeItem& s)
    {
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
    QPainter& m_p;
    QFont m_font;
};

} // namespace

void renderPage(const Page& page, QPainter& painter, double scale)
{
    painter.save();
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    PageDrawer draw(painter);
    for (const auto& item : page.items)
        std::visit(draw, item);
    painter.restore();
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
