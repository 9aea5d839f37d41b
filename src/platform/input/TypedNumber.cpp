#include "platform/input/TypedNumber.h"

#include "platform/regional/Regional.h"

std::optional<qint64> typedWholeNumber(const QString& text, qint64 min, qint64 max)
{
    const double value = Regional::roundHalfEven(Regional::parseNumber(text.trimmed()).value_or(0.0), 0);
    // Compared as doubles first: a value far outside the range must not be cast at all.
    if (!(value >= double(min) && value <= double(max)))
        return std::nullopt;
    return qint64(value);
}

QString typedNumberRangeMessage(const QString& label, qint64 min, qint64 max)
{
    return QStringLiteral("%1 %2 ile %3 arasında bir sayı olmalıdır.").arg(label).arg(min).arg(max);
}
