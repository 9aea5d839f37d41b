#include "platform/input/TypedNumber.h"

#include "platform/regional/Regional.h"

std::optional<qint64> wholeNumberInRange(double value, qint64 min, qint64 max)
{
    if (!(value >= double(min) && value <= double(max)))
        return std::nullopt;
    return qint64(value);
}

std::optional<qint64> typedWholeNumber(const QString& text, qint64 min, qint64 max)
{
    return wholeNumberInRange(Regional::roundHalfEven(Regional::parseNumber(text.trimmed()).value_or(0.0), 0), min, max);
}

QString typedNumberRangeMessage(const QString& label, qint64 min, qint64 max)
{
    return QStringLiteral("%1 %2 ile %3 arasında bir sayı olmalıdır.").arg(label).arg(min).arg(max);
}
