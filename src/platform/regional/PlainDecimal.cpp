#include "platform/regional/PlainDecimal.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>

std::optional<double> plainDecimal(QStringView text, QChar mark1, QChar mark2)
{
    char buffer[48];
    const qsizetype n = text.size();
    if (n == 0 || n >= qsizetype(sizeof buffer))
        return std::nullopt;
    qsizetype i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) {
        negative = text[0] == QLatin1Char('-');
        ++i;
    }
    int length = 0, digitsBefore = 0, digitsAfter = 0;
    bool mark = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            (mark ? digitsAfter : digitsBefore)++;
            buffer[length++] = char(c);
        } else if (!mark && (c == mark1.unicode() || c == mark2.unicode())) {
            mark = true;
            buffer[length++] = '.';
        } else {
            return std::nullopt;
        }
    }
    if (digitsBefore == 0 || (mark && digitsAfter == 0))
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer, buffer + length, value, std::chars_format::fixed);
    if (error != std::errc() || end != buffer + length)
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<QString> plainFifteenDigits(double value)
{
    const double magnitude = std::fabs(value);
    if (value != 0 && !(magnitude >= 1e-4 && magnitude < 1e15))
        return std::nullopt;
    if (value == 0 && std::signbit(value))
        return std::nullopt;
    if (value == std::trunc(value))
        return QString::number(qint64(value));
    char buffer[40];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    if (error != std::errc() || std::find(buffer, end, 'e') != end)
        return std::nullopt;
    return QString::fromLatin1(buffer, end - buffer);
}
