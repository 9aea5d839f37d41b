#include "platform/grid/GridNumbers.h"

#include "platform/regional/PlainDecimal.h"

#include <cmath>

namespace gridnum {

std::optional<double> parse(const QString& text)
{
    if (const auto plain = plainDecimal(text, QLatin1Char('.'), QLatin1Char(',')))
        return plain;
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString invariant(double value)
{
    if (auto plain = plainFifteenDigits(value))
        return *std::move(plain);
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e')) && std::fabs(value) >= 1)
        s = QString::number(value, 'f', 0);
    return s;
}

}
