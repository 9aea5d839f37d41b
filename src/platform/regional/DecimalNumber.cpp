#include "platform/regional/Regional.h"

#include <algorithm>
#include <cmath>

namespace {

bool allDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

} // namespace

std::optional<double> Regional::parseDecimal(const QString& text)
{
    const QString s = text.trimmed();
    if (s.count(decimalSeparator()) > 1)
        return std::nullopt;
    // The decimal mark: the comma, or else a dot that is the text's only mark.
    qsizetype mark = s.indexOf(decimalSeparator());
    if (mark < 0 && s.count(groupSeparator()) == 1)
        mark = s.indexOf(groupSeparator());
    QString whole = mark < 0 ? s : s.left(mark);
    const QString fraction = mark < 0 ? QString() : s.mid(mark + 1);
    if (!allDigits(fraction))
        return std::nullopt;
    QString sign;
    if (whole.startsWith(QLatin1Char('+')) || whole.startsWith(QLatin1Char('-'))) {
        sign = whole.left(1);
        whole.remove(0, 1);
    }
    // The whole part groups its digits as a whole number does ("1.234,5"); ",5" has none, "5," no
    // fraction, "," neither.
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    if (!whole.isEmpty() && (!whole.at(0).isDigit() || whole.back().isSpace()))
        return std::nullopt;
    const std::optional<qint64> wholeValue = whole.isEmpty() ? std::optional<qint64>(0) : parseWholeNumber(whole);
    if (!wholeValue)
        return std::nullopt;
    bool ok = false;
    const double value = (sign + QString::number(*wholeValue) + QLatin1Char('.') + (fraction.isEmpty() ? QStringLiteral("0") : fraction))
                             .toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
