#include "platform/regional/DecimalDigits.h"
#include "platform/regional/Regional.h"

namespace {

bool isPlaceholder(QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('#'); }
bool isNumberChar(QChar c) { return isPlaceholder(c) || c == QLatin1Char('.') || c == QLatin1Char(','); }

// The number part of a pattern: how many whole and decimal digits it asks for.
struct NumberPattern {
    QString prefix, suffix;
    int minWhole = 0;       // placeholders from the first "0" to the point
    int minDecimals = 0;    // up to the last "0" after the point
    int maxDecimals = 0;    // every placeholder after the point
    bool point = false;
    bool grouping = false;

    explicit NumberPattern(const QString& pattern)
    {
        qsizetype first = 0;
        while (first < pattern.size() && !isNumberChar(pattern.at(first)))
            ++first;
        qsizetype last = pattern.size() - 1;
        while (last >= first && !isNumberChar(pattern.at(last)))
            --last;
        prefix = pattern.left(first);
        suffix = pattern.mid(last + 1);
        const QString body = pattern.mid(first, last - first + 1);
        const qsizetype dot = body.indexOf(QLatin1Char('.'));
        point = dot >= 0;
        const QString whole = point ? body.left(dot) : body;
        const QString decimals = point ? body.mid(dot + 1) : QString();
        const qsizetype firstZero = whole.indexOf(QLatin1Char('0'));
        if (firstZero >= 0)
            for (qsizetype i = firstZero; i < whole.size(); ++i)
                minWhole += isPlaceholder(whole.at(i)) ? 1 : 0;
        grouping = whole.contains(QLatin1Char(','));
        for (QChar c : decimals) {
            if (!isPlaceholder(c))
                continue;
            ++maxDecimals;
            if (c == QLatin1Char('0'))
                minDecimals = maxDecimals;
        }
    }
};

QString grouped(const QString& digits)
{
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += Regional::groupSeparator();
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString Regional::format(double value, const QString& pattern)
{
    if (pattern.isEmpty())
        return str(value);
    const NumberPattern p(pattern);
    // Rounded as the value is written (15 significant digits), so that an average computed as
    // 5.77499999999999 rounds as the 5,775 it shows.
    DecimalDigits d = DecimalDigits::significant15(value);
    d.round(p.maxDecimals, DecimalDigits::Half::AwayFromZero);

    QString whole = d.integerPart().rightJustified(p.minWhole, QLatin1Char('0'));
    if (p.grouping)
        whole = grouped(whole);
    QString decimals = d.fraction(p.maxDecimals);
    while (decimals.size() > p.minDecimals && decimals.endsWith(QLatin1Char('0')))
        decimals.chop(1);

    QString out = p.prefix;
    if (d.negative && !d.isZero())
        out += QLatin1Char('-');
    out += whole;
    if (p.point)
        out += decimalSeparator() + decimals;
    return out + p.suffix;
}
