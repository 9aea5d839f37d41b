#include "reports/RaporIkonlari.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>
#include <cmath>

namespace {

constexpr int Boy = 32;

void harf(QPainter& p, QChar c, QColor renk)
{
    p.setBrush(renk);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, Boy - 4, Boy - 4), 4, 4);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setBold(true);
    f.setPixelSize(22);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0, Boy, Boy), Qt::AlignCenter, QString(c));
}

void durIsareti(QPainter& p)
{
    QPolygonF sekizgen;
    for (int i = 0; i < 8; ++i) {
        const double a = (22.5 + 45.0 * i) * M_PI / 180.0;
        sekizgen << QPointF(Boy / 2.0 + 14 * std::cos(a), Boy / 2.0 + 14 * std::sin(a));
    }
    p.setBrush(QColor(0xCC, 0, 0));
    p.setPen(QPen(Qt::white, 2));
    p.drawPolygon(sekizgen);
    p.fillRect(QRectF(8, 14, 16, 4), Qt::white);
}

void kalem(QPainter& p)
{
    p.translate(Boy / 2.0, Boy / 2.0);
    p.rotate(45);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xF0, 0xC0, 0x20));
    p.drawRect(QRectF(-4, -13, 8, 20));
    p.setBrush(QColor(0xE8, 0xC8, 0xA0));
    p.drawPolygon(QPolygonF({QPointF(-4, 7), QPointF(4, 7), QPointF(0, 14)}));
}

void ok(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xC0, 0x10, 0x10));
    p.drawPolygon(QPolygonF({QPointF(4, 12), QPointF(17, 12), QPointF(17, 5), QPointF(29, 16), QPointF(17, 27),
                             QPointF(17, 20), QPointF(4, 20)}));
}

} // namespace

QIcon RaporIkonu(int numara)
{
    if (numara < 101 || numara > 105)
        return {};
    // Drawn once: every preview of every report sets its tools up with them.
    const QString anahtar = QStringLiteral("RaporIkonu%1").arg(numara);
    QPixmap resim;
    if (QPixmapCache::find(anahtar, &resim))
        return QIcon(resim);
    resim = QPixmap(Boy, Boy);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    switch (numara) {
    case 101: harf(p, QLatin1Char('X'), QColor(0x1D, 0x6F, 0x42)); break;
    case 102: harf(p, QLatin1Char('W'), QColor(0x2B, 0x57, 0x9A)); break;
    case 103: durIsareti(p); break;
    case 104: kalem(p); break;
    case 105: ok(p); break;
    }
    p.end();
    QPixmapCache::insert(anahtar, resim);
    return QIcon(resim);
}
