#pragma once

#include <QString>
#include <optional>

// Number handling of numeric cells. Typed entries may use "," or "." as the decimal mark.
namespace gridnum {

std::optional<double> parse(const QString& text);
// "." as the decimal mark, no padding zeros, no exponent for whole numbers.
QString invariant(double value);

}
