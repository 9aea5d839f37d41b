#pragma once

#include <QString>
#include <optional>

// Number handling of numeric cells.
namespace gridnum {

// A number given to a cell, typed or set, read as the program reads any number (Regional::
// parseNumber): "," or a lone "." is the decimal point, so the value a window checks in the cell's
// text is the value stored.
std::optional<double> parse(const QString& text);
// "." as the decimal mark, no padding zeros, no exponent for whole numbers.
QString invariant(double value);

}
