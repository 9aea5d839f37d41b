#pragma once

#include <QIcon>
#include <QString>

class QToolButton;

namespace report {

// One tool of the preview's toolbar: a button whose text is the tool's caption.
class Tool {
public:
    int id() const { return m_id; }
    QString caption() const;
    void setCaption(const QString& caption);
    QString tooltip() const;
    void setTooltip(const QString& tooltip);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isPressed() const;
    void setPressed(bool pressed);
    QIcon icon() const;
    void setIcon(const QIcon& icon);
    QToolButton* button() const { return m_button; }

private:
    friend class Viewer;
    Tool(int id, int role, QToolButton* button) : m_id(id), m_role(role), m_button(button) {}
    int m_id;
    int m_role; // the standard work of a standard tool, 0 for added tools
    QToolButton* m_button;
    bool m_visible = true;
    bool m_wholeReport = false; // works on the whole report: idle while the report runs
};

} // namespace report
