#pragma once

#include <QHash>
#include <QHeaderView>
#include <QSize>

// The grid's header. Qt measures every section again after each model reset (up to a hundred from
// each end) to size the header; this one measures each distinct text once, so a grid reset as it
// fills costs a look-up per section. What a section's size depends on beside its text (the font,
// the style, a sort indicator) measures again.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // Forgets the sizes measured when the font or the style changes.
    void forgetSizes(const QEvent* event);

    mutable QHash<QString, QSize> m_sizes;
};
