#include "platform/grid/GridHeader.h"

#include <QHash>
#include <QStyle>

namespace {
// Distinct sections kept before the sizes are measured afresh.
constexpr qsizetype kKeptSizes = 8192;

// What a section's size depends on: its text, the header's orientation, font and style.
struct SectionKey {
    QString text;
    QString font;
    const QStyle* style;
    Qt::Orientation orientation;
    bool operator==(const SectionKey&) const = default;
};

size_t qHash(const SectionKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.font, key.style, int(key.orientation));
}

QHash<SectionKey, QSize>& measuredSizes()
{
    static QHash<SectionKey, QSize> sizes;
    return sizes;
}
} // namespace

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
    if (m_fontKey.isEmpty() || !(font() == m_keyFont)) {
        m_keyFont = font();
        m_fontKey = m_keyFont.key();
    }
    SectionKey key{model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(), m_fontKey, style(),
                   orientation()};
    QHash<SectionKey, QSize>& sizes = measuredSizes();
    if (const auto found = sizes.constFind(key); found != sizes.cend())
        return *found;
    if (sizes.size() >= kKeptSizes)
        sizes.clear();
    const QSize size = QHeaderView::sectionSizeFromContents(logicalIndex);
    sizes.insert(std::move(key), size);
    return size;
}
