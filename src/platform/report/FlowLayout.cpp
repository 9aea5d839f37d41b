#include "platform/report/FlowLayout.h"

#include <QWidget>

namespace report {

FlowLayout::FlowLayout(int spacing) : m_gap(spacing) {}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::insertWidget(int index, QWidget* widget)
{
    addChildWidget(widget);
    m_items.insert(std::clamp(index, 0, count()), new QWidgetItem(widget));
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

void FlowLayout::invalidate()
{
    m_heightWidth = -1;
    QLayout::invalidate();
}

int FlowLayout::heightForWidth(int width) const
{
    if (width != m_heightWidth) {
        m_height = arrange(QRect(0, 0, width, 0), false);
        m_heightWidth = width;
    }
    return m_height;
}

QSize FlowLayout::minimumSize() const
{
    // As narrow as its widest widget, each widget then in a row of its own.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size.grownBy(m);
}

QSize FlowLayout::sizeHint() const
{
    // All in one row.
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize s = item->sizeHint();
        width += (width ? m_gap : 0) + s.width();
        height = std::max(height, s.height());
    }
    const QMargins m = contentsMargins();
    return QSize(width, height).grownBy(m);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::arrange(const QRect& rect, bool place) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int bottom = area.y();
    bool rows = false;
    // One row at a time: the items that fit, then their places, centred in the row's height.
    for (int first = 0, last = 0; first < count(); first = last) {
        int x = area.x();
        int height = 0;
        for (last = first; last < count(); ++last) {
            const QLayoutItem* item = m_items[last];
            if (item->isEmpty())
                continue;
            const QSize s = item->sizeHint();
            if (x > area.x() && x + s.width() > area.x() + area.width())
                break;
            x += s.width() + m_gap;
            height = std::max(height, s.height());
        }
        if (height == 0)
            continue;
        const int top = rows ? bottom + m_gap : bottom;
        x = area.x();
        for (int i = first; place && i < last; ++i) {
            QLayoutItem* item = m_items[i];
            if (item->isEmpty())
                continue;
            const QSize s = item->sizeHint();
            item->setGeometry(QRect(QPoint(x, top + (height - s.height()) / 2), s));
            x += s.width() + m_gap;
        }
        bottom = top + height;
        rows = true;
    }
    return bottom - area.y() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace report
