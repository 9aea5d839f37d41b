#pragma once

#include <QString>

#include <optional>

// A whole number already read from a box, when it lies within [min, max]. Compared as a double
// first: a value far outside the range must not be cast at all.
std::optional<qint64> wholeNumberInRange(double value, qint64 min, qint64 max);

// A whole number typed into a box, read as Regional::parseNumber reads it ("," or a lone "." is
// the decimal point) and rounded half to even; a text that is not a number reads as 0. Empty when the value lies
// outside [min, max], so that a caller can refuse it before anything is stored or cast.
std::optional<qint64> typedWholeNumber(const QString& text, qint64 min, qint64 max);

// The message for such a box: "<label> <min> ile <max> arasında bir sayı olmalıdır."
QString typedNumberRangeMessage(const QString& label, qint64 min, qint64 max);
