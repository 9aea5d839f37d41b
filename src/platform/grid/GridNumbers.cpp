#include "platform/grid/GridNumbers.h"

#include <cmath>

namespace gridnum {

std::optional<double> parse(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double lower = std::floor(scaled);
    const double tolerance = 1e-9 * std::max(1.0, std::fabs(scaled));
    double rounded;
    if (std::fabs(scaled - lower - 0.5) <= tolerance)
        rounded = std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
    else
        rounded = std::round(scaled);
    return rounded / scale;
}

QString invariant(double value)
{
    QString s = QString::number(value, 'g', 15);
    if (s.contains(QLatin1Char('e')) && std::fabs(value) >= 1)
        s = QString::number(value, 'f', 0);
    return s;
}

}
