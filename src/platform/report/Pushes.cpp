#include "platform/report/Pushes.h"

#include <algorithm>

namespace report {

bool endsAbove(double top, double bottom, double y)
{
    return bottom <= y + 1 || (bottom <= y + SharedBorder && top < y - 0.5);
}

namespace {

// Whether two boxes stand in one column: they share more of their widths than a border, or one
// of no width (a line down) stands within the other's.
bool oneColumn(const QRectF& a, const QRectF& b)
{
    const double shared = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    return shared >= 0 && shared >= std::min({SharedBorder, a.width() / 2, b.width() / 2});
}

bool centreWithin(const QRectF& a, const QRectF& b)
{
    const double centre = (a.top() + a.bottom()) / 2;
    return centre > b.top() + 0.5 && centre < b.bottom() - 0.5;
}

// The frames each box stands inside, by index, in order.
std::vector<std::vector<size_t>> framesAround(const std::vector<PushBox>& boxes)
{
    std::vector<std::vector<size_t>> frames(boxes.size());
    for (size_t j = 0; j < boxes.size(); ++j) {
        const PushBox& f = boxes[j];
        if (!f.visible || !f.stretches)
            continue;
        const QRectF around = f.rect.adjusted(-0.5, -0.5, 0.5, 0.5);
        const double area = f.rect.width() * f.rect.height();
        for (size_t i = 0; i < boxes.size(); ++i)
            if (i != j && boxes[i].visible && around.contains(boxes[i].rect) &&
                boxes[i].rect.width() * boxes[i].rect.height() < area - 0.5)
                frames[i].push_back(j);
    }
    return frames;
}

// Per box, the boxes of its row: those sharing its top edge, and those inside the same frames
// whose middles each stand within the other's height.
std::vector<std::vector<size_t>> rowsOf(const std::vector<PushBox>& boxes)
{
    const std::vector<std::vector<size_t>> frames = framesAround(boxes);
    std::vector<std::vector<size_t>> rows(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i].visible)
            continue;
        const QRectF& a = boxes[i].rect;
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            if (!boxes[j].visible)
                continue;
            const QRectF& b = boxes[j].rect;
            const bool row = qAbs(a.top() - b.top()) <= 0.5 ||
                             (frames[i] == frames[j] && centreWithin(a, b) && centreWithin(b, a));
            if (row) {
                rows[i].push_back(j);
                rows[j].push_back(i);
            }
        }
    }
    return rows;
}

// Per box, the cells of its table row: the boxes designed at its top and of its height. A row is
// one line, so they stretch together to the tallest of them.
std::vector<std::vector<size_t>> cellsOf(const std::vector<PushBox>& boxes)
{
    std::vector<std::vector<size_t>> cells(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const QRectF& a = boxes[i].rect;
            const QRectF& b = boxes[j].rect;
            if (boxes[i].visible && boxes[j].visible && qAbs(a.top() - b.top()) <= 0.5 &&
                qAbs(a.height() - b.height()) <= 0.5) {
                cells[i].push_back(j);
                cells[j].push_back(i);
            }
        }
    return cells;
}

} // namespace

Pushes pushDown(const std::vector<PushBox>& boxes)
{
    const size_t n = boxes.size();
    Pushes p;
    if (std::none_of(boxes.begin(), boxes.end(), [](const PushBox& b) { return b.visible && b.growth > 0; }))
        return p;
    const std::vector<std::vector<size_t>> rows = rowsOf(boxes);
    const std::vector<std::vector<size_t>> cells = cellsOf(boxes);
    // Per box, the grown boxes it stands beside from above their feet: it moves with their tops.
    std::vector<std::vector<size_t>> besideGrown(n);
    for (size_t g = 0; g < n; ++g) {
        const PushBox& grown = boxes[g];
        if (!grown.visible || grown.growth <= 0)
            continue;
        for (size_t i = 0; i < n; ++i) {
            const QRectF& r = boxes[i].rect;
            if (i != g && boxes[i].visible && !oneColumn(grown.rect, r) &&
                !endsAbove(grown.rect.top(), grown.rect.bottom(), r.top()) && r.bottom() > grown.rect.top() + 0.5)
                besideGrown[i].push_back(g);
        }
    }
    p.shifts.assign(n, 0);
    p.ends.assign(n, 0);
    // Pushes only add up, and a box takes from its row no more than the grown box it stands beside
    // moves: a chain of pushes passes each box once, so n passes take every push. The bound keeps a
    // layout that feeds a push back into itself from running on.
    bool changed = true;
    for (size_t pass = 0; changed && pass <= n; ++pass) {
        changed = false;
        for (size_t i = 0; i < n; ++i) {
            const PushBox& b = boxes[i];
            if (!b.visible)
                continue;
            double shift = 0;
            double end = 0;
            for (size_t j = 0; j < n; ++j) {
                const PushBox& o = boxes[j];
                if (j == i || p.ends[j] <= 0 || !o.visible || !oneColumn(o.rect, b.rect))
                    continue;
                if (endsAbove(o.rect.top(), o.rect.bottom(), b.rect.top()))
                    shift = std::max(shift, p.ends[j]);
                else if (b.growth <= 0 && b.stretches && o.rect.top() >= b.rect.top() - 0.5 &&
                         endsAbove(o.rect.top(), o.rect.bottom(), b.rect.bottom()))
                    end = std::max(end, p.ends[j]);
            }
            double withRow = 0;
            for (size_t j : rows[i])
                withRow = std::max(withRow, p.shifts[j]);
            for (size_t g : besideGrown[i])
                withRow = std::min(withRow, p.shifts[g]);
            shift = std::max(shift, withRow);
            end = std::max(end, shift + b.growth);
            for (size_t j : cells[i])
                end = std::max(end, shift + p.ends[j] - p.shifts[j]);
            if (shift > p.shifts[i] + 0.01 || end > p.ends[i] + 0.01) {
                p.shifts[i] = std::max(shift, p.shifts[i]);
                p.ends[i] = std::max(end, p.ends[i]);
                changed = true;
            }
        }
    }
    return p;
}

} // namespace report
