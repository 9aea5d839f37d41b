#include "platform/regional/Regional.h"

#include "platform/error/PlatformError.h"
#include "platform/regional/DecimalDigits.h"
#include "platform/regional/PlainDecimal.h"

#include <cmath>

namespace {

PlatformError overflow() { return PlatformError(6, QStringLiteral("Overflow")); }

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads [+-]digits at `pos`; returns the digits read, leaves pos after them.
QString takeDigits(const QString& s, qsizetype& pos)
{
    const qsizetype start = pos;
    while (pos < s.size() && isDigit(s.at(pos)))
        ++pos;
    return s.mid(start, pos - start);
}

// An exponent "E[+-]digits" at `pos` (also "D[+-]digits" when `dToo`), as C-locale text
// "e-12"; empty when there is none.
QString takeExponent(const QString& s, qsizetype& pos, bool dToo = false)
{
    const QChar letter = pos < s.size() ? s.at(pos).toUpper() : QChar();
    if (letter != QLatin1Char('E') && !(dToo && letter == QLatin1Char('D')))
        return {};
    qsizetype p = pos + 1;
    QString sign;
    if (p < s.size() && (s.at(p) == QLatin1Char('+') || s.at(p) == QLatin1Char('-')))
        sign = s.at(p++);
    const QString digits = takeDigits(s, p);
    if (digits.isEmpty())
        return {};
    pos = p;
    return QStringLiteral("e") + sign + digits;
}

std::optional<double> finite(const QString& cText)
{
    bool ok = false;
    const double v = cText.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> Regional::parseNumber(const QString& text)
{
    // One mark, comma or dot, is the decimal point: a lone dot is typed as one far more often
    // than as the grouping of a four-digit number, and reading "123.0" as 1230 stores a value
    // ten times too large.
    if (const auto plain = plainDecimal(text, decimalSeparator(), QLatin1Char('.')))
        return plain;
    const QString s = text.trimmed();
    const QChar point = !s.contains(decimalSeparator()) && s.count(groupSeparator()) == 1 ? groupSeparator()
                                                                                          : decimalSeparator();
    qsizetype pos = 0;
    QString c;
    if (pos < s.size() && (s.at(pos) == QLatin1Char('+') || s.at(pos) == QLatin1Char('-')))
        c += s.at(pos++);
    bool anyDigit = false;
    for (; pos < s.size(); ++pos) {
        const QChar ch = s.at(pos);
        if (isDigit(ch)) {
            c += ch;
            anyDigit = true;
        } else if (ch != groupSeparator() || ch == point) {
            break;
        }
    }
    if (pos < s.size() && s.at(pos) == point) {
        ++pos;
        const QString decimals = takeDigits(s, pos);
        anyDigit = anyDigit || !decimals.isEmpty();
        c += QLatin1Char('.') + decimals;
    }
    if (!anyDigit)
        return std::nullopt;
    c += takeExponent(s, pos);
    if (pos != s.size())
        return std::nullopt;
    return finite(c);
}

double Regional::toDouble(const QString& text)
{
    if (const auto v = parseNumber(text))
        return *v;
    throw PlatformError(13, QStringLiteral("Type mismatch"));
}

std::optional<double> Regional::leadingNumber(const QString& text)
{
    QString s = text;
    s.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    qsizetype pos = 0;
    QString c;
    if (pos < s.size() && (s.at(pos) == QLatin1Char('+') || s.at(pos) == QLatin1Char('-')))
        c += s.at(pos++);
    const QString whole = takeDigits(s, pos);
    QString decimals;
    if (pos < s.size() && s.at(pos) == QLatin1Char('.')) {
        ++pos;
        decimals = takeDigits(s, pos);
    }
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    c += whole + QLatin1Char('.') + decimals;
    c += takeExponent(s, pos, true);
    if (const auto v = finite(c))
        return *v;
    throw overflow();
}

qint16 Regional::cint(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw overflow();
    return qint16(r);
}

qint32 Regional::clng(double value)
{
    const double r = std::nearbyint(value);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw overflow();
    return qint32(r);
}

double Regional::roundHalfEven(double value, int decimals)
{
    DecimalDigits d = DecimalDigits::shortest(value);
    d.round(decimals, DecimalDigits::Half::ToEven);
    return d.toDouble();
}

namespace {

// 15 significant digits; the exponent form outside 1E-5 .. 1E15, with a signed exponent of
// at least two digits.
QString numberText(double value, QChar point, bool zeroBeforePoint)
{
    const DecimalDigits d = DecimalDigits::significant15(value);
    if (d.isZero())
        return QStringLiteral("0");
    const QString sign = d.negative ? QStringLiteral("-") : QString();
    const int exponent = d.intDigits - 1;
    if (exponent >= 15 || exponent <= -5) {
        QString mantissa = d.digits.left(1);
        if (d.digits.size() > 1)
            mantissa += point + d.digits.mid(1);
        const QString e = QString::number(std::abs(exponent)).rightJustified(2, QLatin1Char('0'));
        return sign + mantissa + QLatin1Char('E') + (exponent < 0 ? QLatin1Char('-') : QLatin1Char('+')) + e;
    }
    QString whole = d.integerPart();
    if (whole.isEmpty() && zeroBeforePoint)
        whole = QStringLiteral("0");
    const int decimals = int(d.digits.size()) - d.intDigits;
    return decimals > 0 ? sign + whole + point + d.fraction(decimals) : sign + whole;
}

} // namespace

QString Regional::str(double value)
{
    return numberText(value, decimalSeparator(), true);
}

QString Regional::invariantStr(double value)
{
    return numberText(value, QLatin1Char('.'), false);
}
