#include "platform/report/Fonts.h"

#include <QHash>

namespace report {

QString mapFontFamily(const QString& family)
{
    static const QHash<QString, QString> map = {
        {"arial", "Liberation Sans"},         {"arial tur", "Liberation Sans"},
        {"helvetica", "Liberation Sans"},     {"times new roman", "Liberation Serif"},
        {"times new roman tur", "Liberation Serif"}, {"times", "Liberation Serif"},
        {"courier new", "Liberation Mono"},   {"courier new tur", "Liberation Mono"},
        {"courier", "Liberation Mono"},       {"tahoma", "DejaVu Sans"},
        {"ms sans serif", "DejaVu Sans"},     {"verdana", "DejaVu Sans"},
    };
    const QString key = family.trimmed().toLower();
    const auto it = map.constFind(key.endsWith(".ttf") ? key.chopped(4) : key);
    return it == map.constEnd() ? family.trimmed() : it.value();
}

QFont makeFont(const QString& family, double pointSize, bool bold, bool italic, bool underline)
{
    QFont f(mapFontFamily(family));
    f.setPointSizeF(pointSize > 0 ? pointSize : 8);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

} // namespace report

namespace report {
QFont twipsFont(const QFont& font)
{
    QFont f(font);
    const double pt = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75;
    f.setPixelSize(qMax(1, qRound(pt * 20)));
    return f;
}
}
