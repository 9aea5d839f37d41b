#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

// The program's fixed regional settings (decimal comma, grouping dot, "dd.MM.yyyy") and the
// conversions between numbers, dates and text that follow them. Pure functions: the
// machine's own settings are never read or changed, so results do not depend on the user.
class Regional {
public:
    static constexpr QChar decimalSeparator() { return QLatin1Char(','); }
    static constexpr QChar groupSeparator() { return QLatin1Char('.'); }
    static QString shortDatePattern() { return QStringLiteral("dd.MM.yyyy"); }

    // Reads a number: blanks around, optional sign, digits, one decimal point, optional
    // exponent. The decimal point is the comma; a dot is the decimal point when it is the
    // text's only mark ("12,5" and "12.5" are 12.5, "123.0" is 123), and otherwise a grouping
    // dot anywhere in the whole part ("1.234,5" is 1234.5, "1.234.567" is 1234567).
    static std::optional<double> parseNumber(const QString& text);
    static bool isNumeric(const QString& text) { return parseNumber(text).has_value(); }
    // As parseNumber; a text that is not a number throws PlatformError 13 (type mismatch).
    static double toDouble(const QString& text);

    // A whole number as it is typed here: blanks around, an optional sign, digits, and dots
    // only as grouping dots between groups of three digits ("1.000" is 1000, "1.234.567" is
    // 1234567; the first group has no leading zero). A comma, any other dot ("2.5", "10.5.1",
    // "0.500"), an exponent or any other character is no whole number, and nor is a value past 18
    // digits: nothing is rounded or cut to fit.
    static std::optional<qint64> parseWholeNumber(const QString& text);
    // As parseWholeNumber, and only within least to most: a number past them is none, so it can
    // be taken as the type that holds that range without being wrapped.
    static std::optional<qint64> parseWholeNumber(const QString& text, qint64 least, qint64 most);

    // A number with decimals as it is typed or imported here, read one way in every decimal field:
    // blanks around, an optional sign, the whole part as parseWholeNumber reads it, and the decimal
    // mark with the fraction's digits, a digit on one side of it at least. The comma is the decimal mark; a dot is the decimal
    // mark when it is the text's only mark ("12.5" and ".5" as "12,5" and ",5", "1.500" is 1.5),
    // and otherwise groups three digits of the whole part ("1.234,5" is 1234.5, "1.234.567" is
    // 1234567). Any other dot, a second comma, an exponent, "nan", "inf" or any other character is
    // no number.
    static std::optional<double> parseDecimal(const QString& text);

    // The leading number of a text, "." as the decimal point, "E" or "D" before an exponent,
    // blanks skipped wherever they stand ("12,5" gives 12); nullopt when the text does not
    // begin with a number.
    static std::optional<double> leadingNumber(const QString& text);
    // leadingNumber, 0 when there is none.
    static double val(const QString& text) { return leadingNumber(text).value_or(0.0); }

    // Whole numbers, halves to the even neighbour; PlatformError 6 (overflow) out of range.
    static qint16 cint(double value);
    static qint32 clng(double value);

    // Rounds to `decimals` places on the shortest decimal text of the value, a half to the
    // even digit (0.0025 gives 0.002, 0.0035 gives 0.004).
    static double roundHalfEven(double value, int decimals);

    // A number as text: 15 significant digits, decimal comma, no grouping, exponent form
    // ("1,5E+20", "1E-05") for very large or very small values.
    static QString str(double value);
    // The same digits in the locale-independent form: "." as the point, and no zero in
    // front of it for a value between -1 and 1 (".5", "-.25").
    static QString invariantStr(double value);

    // A number through a pattern of "0" (digit always written), "#" (digit when there is
    // one), "." (the decimal comma, always written when the pattern has it) and "," between
    // whole-part placeholders (grouping dots). Rounds a half away from zero on the value's 15
    // significant digits, as str() writes it. Text around the placeholders is copied. An empty
    // pattern gives str(value).
    static QString format(double value, const QString& pattern);

    // A date and time through a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy,
    // h, hh, n, nn, s, ss (any letter case; "m"/"mm" right after hours or before seconds
    // are minutes), with Turkish day and month names. Other characters are copied.
    static QString formatDate(const QDateTime& value, const QString& pattern);
    static QString dateStr(const QDate& date) { return date.toString(shortDatePattern()); }
    // A day-first date: day, month and year separated by "/", "-" or "."; a two-digit
    // year below 30 is in the 2000s.
    static std::optional<QDate> toDate(const QString& text);

    // Any value as the program shows it as text: numbers through str(), dates as
    // "dd.MM.yyyy" (" HH:mm:ss" added when there is a time of day), "True"/"False", Null
    // (an invalid or null QVariant) as an empty text. nullopt when the value has no text form.
    static std::optional<QString> text(const QVariant& value);
};
