#pragma once

#include "platform/report/Control.h"

#include <functional>
#include <memory>

namespace report {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };

// Page breaks around a section; a detail's value may be changed per record by the fill.
enum class NewPage { None = 0, Before = 1, After = 2, BeforeAfter = 3 };

enum class ColumnDirection { DownAcross, AcrossDown };

class Section {
public:
    Section(SectionKind kind, QString name, double height);

    SectionKind kind() const { return m_kind; }
    const QString& name() const { return m_name; }

    double height;
    bool visible = true;
    NewPage newPage = NewPage::None;

    // group headers
    QString groupField;           // report field whose change starts a new group
    bool repeatOnEveryPage = false;

    // detail
    // False: a detail taller than the room left on its page goes on over the next pages, split
    // between the lines of its growing fixed-pitch boxes, instead of moving whole to a new page.
    bool keepTogether = true;
    int columnCount = 1;
    double columnSpacing = 0;
    ColumnDirection columnDirection = ColumnDirection::DownAcross;

    // Finds a control by name without regard to case; nullptr when there is none.
    Control* control(const QString& name) const;
    Control& add(std::unique_ptr<Control> control);
    Control& addLabel(const QString& name, QRectF rect, const QString& text = {});
    Control& addTextBox(const QString& name, QRectF rect, const QString& text = {});
    Control& addLine(const QString& name, QPointF from, QPointF to);
    Control& addShape(const QString& name, QRectF rect, ShapeKind shape = ShapeKind::Rectangle);
    Control& addPicture(const QString& name, QRectF rect, const QImage& image = {});
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }
    // Removes the controls a layout added at run time that the test picks out.
    void removeIf(const std::function<bool(const Control&)>& test);

private:
    SectionKind m_kind;
    QString m_name;
    std::vector<std::unique_ptr<Control>> m_controls;
};

} // namespace report
