#include "platform/report/Tool.h"

#include <QToolButton>

namespace report {

QString Tool::caption() const { return m_button->text(); }
void Tool::setCaption(const QString& caption) { m_button->setText(caption); }
QString Tool::tooltip() const { return m_button->toolTip(); }
void Tool::setTooltip(const QString& tooltip) { m_button->setToolTip(tooltip); }
bool Tool::isPressed() const { return m_button->isChecked(); }
QIcon Tool::icon() const { return m_button->icon(); }
void Tool::setIcon(const QIcon& icon) { m_button->setIcon(icon); }

void Tool::setVisible(bool visible)
{
    // The toolbar decides the button's own visibility; the flag is kept for tools not yet shown.
    m_visible = visible;
    m_button->setVisible(visible);
}

void Tool::setPressed(bool pressed)
{
    m_button->setCheckable(true);
    m_button->setChecked(pressed);
}

} // namespace report
