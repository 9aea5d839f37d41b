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
    // A button reads as hidden while its window is not shown; the flag keeps what was asked.
    m_visible = visible;
    m_button->setVisible(visible);
}

void Tool::setPressed(bool pressed)
{
    m_button->setCheckable(true);
    m_button->setChecked(pressed);
}

} // namespace report
