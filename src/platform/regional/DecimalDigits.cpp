#include "platform/regional/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace {

// Splits "d.ddde+X" (std::to_chars scientific form) into digits and the integer-digit count.
DecimalDigits fromScientific(double value, const char* begin, const char* end)
{
    DecimalDigits d;
    d.negative = std::signbit(value);
    const QString text = QString::fromLatin1(begin, int(end - begin));
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    mantissa.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    const int exponent = text.mid(e + 1).toInt();
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    d.digits = mantissa;
    d.intDigits = d.digits.isEmpty() ? 0 : exponent + 1;
    return d;
}

} // namespace

DecimalDigits DecimalDigits::shortest(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return fromScientific(value, buf, r.ptr);
}

DecimalDigits DecimalDigits::significant15(double value)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    return fromScientific(value, buf, r.ptr);
}

void DecimalDigits::round(int decimals, Half half)
{
    const int keep = intDigits + decimals;
    if (keep >= digits.size())
        return;
    if (keep < 0) {
        digits.clear();
        intDigits = 0;
        return;
    }
    const QChar first = digits.at(keep);
    const bool restNonZero = digits.size() > keep + 1; // trailing zeros are never stored
    const bool prevOdd = keep > 0 && (digits.at(keep - 1).digitValue() % 2 == 1);
    const bool up = first > QLatin1Char('5')
        || (first == QLatin1Char('5') && (restNonZero || half == Half::AwayFromZero || prevOdd));
    digits.truncate(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits.at(i) == QLatin1Char('9'))
            digits[i--] = QLatin1Char('0');
        if (i >= 0) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
        } else {
            digits.prepend(QLatin1Char('1'));
            ++intDigits;
        }
    }
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.isEmpty())
        intDigits = 0;
}

QString DecimalDigits::integerPart() const
{
    if (intDigits <= 0)
        return {};
    QString s = digits.left(intDigits);
    return s.leftJustified(intDigits, QLatin1Char('0'));
}

QString DecimalDigits::fraction(int decimals) const
{
    QString s;
    for (int i = 0; i < decimals; ++i) {
        const int idx = intDigits + i;
        s.append(idx >= 0 && idx < digits.size() ? digits.at(idx) : QLatin1Char('0'));
    }
    return s;
}

double DecimalDigits::toDouble() const
{
    if (digits.isEmpty())
        return 0.0;
    const QString text = (negative ? QStringLiteral("-0.") : QStringLiteral("0.")) + digits
        + QLatin1Char('e') + QString::number(intDigits);
    return text.toDouble();
}
