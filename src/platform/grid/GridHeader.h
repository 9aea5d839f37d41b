#pragma once

#include <QHeaderView>

// The grid's header. Qt measures every section again after each model reset (up to a hundred from
// each end) to size the header; this one measures each distinct text once for all the grids of the
// program in the same font and style (row numbers, a window's column titles opened again), so a
// grid reset as it fills costs a look-up per section. A sort indicator measures as Qt does.
class GridHeader : public QHeaderView {
public:
    explicit GridHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    // The font's key, made again only when the font changes: making it costs more than a look-up.
    mutable QFont m_keyFont;
    mutable QString m_fontKey;
};
