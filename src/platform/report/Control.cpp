#include "platform/report/Control.h"

#include "platform/report/Fonts.h"

namespace report {

Control::Control(ControlKind k, QString n, QRectF r)
    : kind(k), name(std::move(n)), rect(r), line(r.topLeft(), r.bottomRight()),
      font(makeFont("Arial", 10))
{
    // Shapes and pictures are opaque by default; labels and fields print on the page colour.
    if (kind == ControlKind::Shape)
        transparent = false;
}

void Control::setFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    font = makeFont(family, pointSize, bold, italic, underline);
}

double Control::top() const
{
    return kind == ControlKind::Line ? std::min(line.y1(), line.y2()) : rect.top();
}

double Control::bottom() const
{
    return kind == ControlKind::Line ? std::max(line.y1(), line.y2()) : rect.bottom();
}

} // namespace report
