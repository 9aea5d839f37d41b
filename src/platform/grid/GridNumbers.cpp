#include "platform/grid/GridNumbers.h"

#include "platform/regional/PlainDecimal.h"
#include "platform/regional/Regional.h"

#include <cmath>

namespace gridnum {

std::optional<double> parse(const QString& text)
{
    return Regional::parseNumber(text);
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
