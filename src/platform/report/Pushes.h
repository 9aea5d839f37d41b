#pragma once

#include <QRectF>

#include <vector>

namespace report {

// The cells of a table are laid over each other by their borders' width.
inline constexpr double SharedBorder = 30;

// Whether a box whose bottom is at `bottom` (its top at `top`) stands above `y`: it ends there,
// or starts above and ends that little under it, a cell over the one under it.
bool endsAbove(double top, double bottom, double y);

// One control of a section as the pushes see it.
struct PushBox {
    QRectF rect; // normalised; a line's the box of its ends
    bool visible = true;
    bool stretches = false; // a frame: it stretches with what moves or grows within it
    double growth = 0;      // how far its own text makes it taller
};

// How far each box's top moves (`shifts`) and its bottom (`ends`); both empty when nothing grew.
struct Pushes {
    std::vector<double> shifts;
    std::vector<double> ends;
};

// The moves a flowing section makes when some of its boxes grow. A grown box pushes down what
// stands under it in its own column, and what that pushes pushes what is under it in its own.
// Whatever moves takes its row with it: the boxes that share its top edge, or stand in one band
// with it inside the same frames (a table's row, a label and its value, a legend's square and its
// name), so a row stays one line. What stands beside a grown box and starts above its foot moves
// no further than that box's own top, and keeps its height unless it is a cell of the grown box's
// row: the boxes designed at one top and of one height are a table's row, and stretch to its
// tallest cell so that the row's borders meet. A frame stretches with what moves or grows within it.
Pushes pushDown(const std::vector<PushBox>& boxes);

} // namespace report
