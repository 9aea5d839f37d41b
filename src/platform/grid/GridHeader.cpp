#include "platform/grid/GridHeader.h"

#include <QEvent>

namespace {
// Distinct texts kept before the sizes are measured afresh (a long grid's row numbers).
constexpr qsizetype kKeptSizes = 4096;
}

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    // As the table view's own headers are.
    setSectionsClickable(true);
    setHighlightSections(true);
}

QSize GridHeader::sectionSizeFromContents(int logicalIndex) const
{
    if (!model() || isSortIndicatorShown())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    if (const auto found = m_sizes.constFind(text); found != m_sizes.cend())
        return *found;
    if (m_sizes.size() >= kKeptSizes)
        m_sizes.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    m_sizes.insert(text, size);
    return size;
}

void GridHeader::forgetSizes(const QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        m_sizes.clear();
}

// The header sizes itself again for a change of font or style as its own widget or its viewport
// (which is told first) hears of it.
bool GridHeader::event(QEvent* event)
{
    forgetSizes(event);
    return QHeaderView::event(event);
}

bool GridHeader::viewportEvent(QEvent* event)
{
    forgetSizes(event);
    return QHeaderView::viewportEvent(event);
}
