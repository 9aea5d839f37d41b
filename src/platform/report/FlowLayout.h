#pragma once

#include <QLayout>
#include <QList>

namespace report {

// Lays its widgets out in a row, each at the size it asks for, and goes on in a further row
// below when the next one would not fit the width: a row of tools in a window narrower than the
// row then shows every tool whole and none over another. Rows are as high as their highest
// widget; the others stand centred in it. Hidden widgets take no room.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(int spacing);
    ~FlowLayout() override;

    void insertWidget(int index, QWidget* widget);

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;
    void invalidate() override;

private:
    // Places the items within `rect` when `place` is set; the height they take either way.
    int arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
    int m_gap;
    mutable int m_heightWidth = -1; // the width whose height was last worked out
    mutable int m_height = 0;
};

} // namespace report
