#pragma once

#include "platform/report/Control.h"

#include <QImage>

#include <vector>

namespace report {

// What a section that goes on over pages is laid out in: each visible control whole, the lines
// of a text box one by one once the box is split, and the frames (shapes, lines down the
// section, a box's border and background) that are drawn in parts, one on each page the section
// runs over. Places are in the section as it grows.
struct SectionSlice {
    enum Kind { Whole, Frame, Line };
    Kind kind = Whole;
    size_t control = 0;
    double top = 0;
    double bottom = 0;
    QString text; // a line's text
    bool done = false;
};

// Whether a control can be drawn in parts, cut anywhere: a shape, or a line down the section.
bool isFrame(const Control& c);

// The lines of a text box that is split between pages, as they stand in it once split: one under
// the other from the top of its text area, whatever its vertical alignment, each as tall as one
// line of its font (or its fixed pitch). Its border and background, if it draws any, come first
// as a frame of the whole box.
std::vector<SectionSlice> splitBoxLines(const Control& c, size_t index, const QString& text, double top,
                                        double height);

// Whether a text box `height` tall has room for more than one line: a box of one line is never
// split, it moves whole.
bool holdsLines(const Control& c, double height);

// How far below its top the first line of a text box ends once the box is split.
double firstLineBottom(const Control& c);

// The top `share` (0 to 1) of a picture, at least one row: what a page shows of a picture cut at
// its body's bottom.
QImage topRows(const QImage& picture, double share);

} // namespace report
