#include "platform/regional/Regional.h"

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

} // namespace

std::optional<qint64> Regional::parseWholeNumber(const QString& text)
{
    const QString s = text.trimmed();
    qsizetype pos = 0;
    const bool negative = pos < s.size() && s.at(pos) == QLatin1Char('-');
    if (pos < s.size() && (s.at(pos) == QLatin1Char('+') || s.at(pos) == QLatin1Char('-')))
        ++pos;
    qint64 value = 0;
    int digits = 0;
    int groupLength = 0;  // digits since the last grouping dot
    bool grouped = false;
    for (; pos < s.size(); ++pos) {
        const QChar ch = s.at(pos);
        if (isDigit(ch)) {
            if (++digits > 18)
                return std::nullopt;
            value = value * 10 + (ch.unicode() - '0');
            ++groupLength;
        } else if (ch == groupSeparator()) {
            // A grouping dot follows one to three digits at first, exactly three after that; the
            // first group has no leading zero ("0.500" and "00.001" group nothing).
            if (groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3)
                || (!grouped && s.at(pos - groupLength) == QLatin1Char('0')))
                return std::nullopt;
            grouped = true;
            groupLength = 0;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || (grouped && groupLength != 3))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<qint64> Regional::parseWholeNumber(const QString& text, qint64 least, qint64 most)
{
    const auto value = parseWholeNumber(text);
    if (!value || *value < least || *value > most)
        return std::nullopt;
    return value;
}
