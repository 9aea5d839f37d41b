#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A picture box used as a progress bar: the bar grows from the left in the fore colour and the
// caption with the percentage stands in the middle, turned to the back colour where the bar
// covers it.

// The percentage drawn for current of total: rounded half up; 0 becomes 1 unless zero is allowed,
// so a started run shows a sliver. Not limited to 100. A total of 0 throws PlatformError 11.
int IlerlemeYuzdesi(qint32 current, qint32 total, bool zeroAllowed = false);

// Draws the bar into the picture (cleared to the back colour first).
void IlerlemeCubuguCiz(QImage& picture, qint32 current, qint32 total, const QString& caption,
                       const QColor& fore, const QColor& back, bool zeroAllowed = false);

// The widget that shows such a picture; the long-running windows place one where they show progress.
class IlerlemeKutusu : public QWidget {
    Q_OBJECT
public:
    explicit IlerlemeKutusu(QWidget* parent = nullptr);

    QImage& picture() { return m_picture; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
};

// Draws into the widget's picture at its current size and repaints it.
void IlerlemeCubuguCiz(IlerlemeKutusu* box, qint32 current, qint32 total, const QString& caption,
                       const QColor& fore, const QColor& back, bool zeroAllowed = false);
