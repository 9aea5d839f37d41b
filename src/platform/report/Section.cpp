#include "platform/report/Section.h"

#include "platform/error/PlatformError.h"

namespace report {

Section::Section(SectionKind kind, QString name, double h) : height(h), m_kind(kind), m_name(std::move(name)) {}

Control* Section::control(const QString& name) const
{
    for (const auto& c : m_controls)
        if (c->name.compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

Control& Section::add(std::unique_ptr<Control> control)
{
    if (control->name.isEmpty() || this->control(control->name))
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument: control name '%1' in %2")
                                   .arg(control->name, m_name));
    m_controls.push_back(std::move(control));
    return *m_controls.back();
}

void Section::removeIf(const std::function<bool(const Control&)>& test)
{
    std::erase_if(m_controls, [&](const std::unique_ptr<Control>& c) { return test(*c); });
}

Control& Section::addLabel(const QString& name, QRectF rect, const QString& text)
{
    auto& c = add(std::make_unique<Control>(ControlKind::Label, name, rect));
    c.text = text;
    return c;
}

Control& Section::addTextBox(const QString& name, QRectF rect, const QString& text)
{
    auto& c = add(std::make_unique<Control>(ControlKind::TextBox, name, rect));
    c.text = text;
    return c;
}

Control& Section::addLine(const QString& name, QPointF from, QPointF to)
{
    auto& c = add(std::make_unique<Control>(ControlKind::Line, name, QRectF(from, to).normalized()));
    c.line = QLineF(from, to);
    return c;
}

Control& Section::addShape(const QString& name, QRectF rect, ShapeKind shape)
{
    auto& c = add(std::make_unique<Control>(ControlKind::Shape, name, rect));
    c.shape = shape;
    return c;
}

Control& Section::addPicture(const QString& name, QRectF rect, const QImage& image)
{
    auto& c = add(std::make_unique<Control>(ControlKind::Picture, name, rect));
    c.picture = image;
    return c;
}

} // namespace report
