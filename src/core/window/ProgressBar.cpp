#include "core/window/ProgressBar.h"

#include "platform/error/PlatformError.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>
#include <cmath>

int IlerlemeYuzdesi(qint32 current, qint32 total, bool zeroAllowed)
{
    if (total == 0)
        throw PlatformError(11, QStringLiteral("Division by zero"));
    const int percent = int(std::floor(double(current) / double(total) * 100.0 + 0.5));
    return percent == 0 && !zeroAllowed ? 1 : percent;
}

void IlerlemeCubuguCiz(QImage& picture, qint32 current, qint32 total, const QString& caption,
                       const QColor& fore, const QColor& back, bool zeroAllowed)
{
    const int percent = IlerlemeYuzdesi(current, total, zeroAllowed);
    if (picture.isNull())
        return;
    picture.fill(back);

    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPointSize(10);
    font.setBold(true);
    painter.setFont(font);
    const QString text = caption + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%');
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const int x = picture.width() / 2 - w / 2;
    const int y = picture.height() / 2 - h / 2;
    painter.fillRect(x, y, w, h, back);
    painter.setPen(fore);
    painter.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, text);

    // Not-XOR over what is drawn: the bar shows in the fore colour on the back colour and the
    // text under the bar turns to the back colour.
    if (percent > 0) {
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        const int width = int(qint64(picture.width()) * percent / 100);
        painter.fillRect(0, 0, width, picture.height(), fore);
    }
}

IlerlemeKutusu::IlerlemeKutusu(QWidget* parent)
    : QWidget(parent)
{
}

void IlerlemeKutusu::resizeEvent(QResizeEvent* event)
{
    m_picture = QImage(event->size(), QImage::Format_RGB32);
    m_picture.fill(palette().color(backgroundRole()));
    QWidget::resizeEvent(event);
}

void IlerlemeKutusu::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}

void IlerlemeCubuguCiz(IlerlemeKutusu* box, qint32 current, qint32 total, const QString& caption,
                       const QColor& fore, const QColor& back, bool zeroAllowed)
{
    if (box->picture().size() != box->size())
        box->picture() = QImage(box->size(), QImage::Format_RGB32);
    IlerlemeCubuguCiz(box->picture(), current, total, caption, fore, back, zeroAllowed);
    box->repaint();
}
