#pragma once

#include <QStringView>
#include <optional>

// The value of a plain decimal text: an optional sign, ASCII digits and at most one decimal mark
// (either of the two given) between digits. Any other form gives nullopt, for the caller's full
// reading; the value given is the correctly rounded one, as the full reading would give it.
std::optional<double> plainDecimal(QStringView text, QChar mark1, QChar mark2);

// 15 significant digits without padding zeros, "." as the decimal mark, when that is written
// without an exponent (0.0001 <= |value| < 1e15, or 0); nullopt otherwise.
std::optional<QString> plainFifteenDigits(double value);
