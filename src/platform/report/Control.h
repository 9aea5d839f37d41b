#pragma once

#include "platform/report/Page.h"

namespace report {

enum class ControlKind { Label, TextBox, Line, Shape, Picture };

// One control of a section. Geometry is in twips relative to the section's top-left corner.
// Labels and text boxes wrap their text within their width, as the layouts were designed to
// (`multiLine`, on unless a control turns it off). In a flowing layout a text that holds words (a
// name, a class, a school's texts, a topic, a comment) is printed whole in the box's own font: the
// box grows to fit it and what stands below it in its column moves down, as `canGrow` asks of any
// text, save in a page's footer. Elsewhere a box taller than one line shows the lines its height
// holds, and a text longer than its box shows all of it that fits, never part of a number or a date
// (see textInBox). In a fixed layout no box grows: each fits its text inside it (see fittedInBox).
class Control {
public:
    Control(ControlKind kind, QString name, QRectF rect);

    ControlKind kind;
    QString name;
    QRectF rect;   // for a line: the box whose top-left and bottom-right corners are its ends
    QLineF line;   // the line's own ends when kind is Line
    bool visible = true;

    // text controls
    QString text;
    QString dataField;  // name of a report field whose value the control shows
    QString pageFormat; // "{page}", "{pages}", "{grouppage}", "{grouppages}" filled in after layout
    QFont font;
    int alignment = 0x0001 | 0x0020; // Qt::AlignLeft | Qt::AlignTop
    bool multiLine = true;
    bool canGrow = false;
    // A box of several lines at a fixed pitch (twips; 0: the font's own): each line goes onto
    // the page as a run of its own, so lines stay beside captions laid out at that pitch
    // whatever the font size.
    double lineHeight = 0;
    // A row of fixed places (an answer line, a key line, a ruler): each mark stands under its
    // question, so a line is never broken nor its blanks folded; it is cut at the box's edge
    // letter by letter, whatever the letters are.
    bool fixedPlaces = false;
    bool transparent = true;
    QColor backColor = Qt::white;
    QColor foreColor = Qt::black;
    Border border;

    // lines and shapes
    ShapeKind shape = ShapeKind::Rectangle;
    QColor lineColor = Qt::black;
    double lineWeight = 15;

    // pictures
    QImage picture;
    SizeMode sizeMode = SizeMode::Stretch;

    void setFont(const QString& family, double pointSize, bool bold = false, bool italic = false,
                 bool underline = false);
    bool isText() const { return kind == ControlKind::Label || kind == ControlKind::TextBox; }
    double top() const;
    double bottom() const;
};

} // namespace report
