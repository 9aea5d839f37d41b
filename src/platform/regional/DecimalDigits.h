#pragma once

#include <QString>

// A double as the decimal digits of its shortest round-tripping text, so that rounding
// "to n decimals" acts on the digits a person sees (0.0025 stays 0.0025, not 0.00249999...).
struct DecimalDigits {
    enum class Half { ToEven, AwayFromZero };

    bool negative = false;
    QString digits;     // significant digits, no leading zero; empty for zero
    int intDigits = 0;  // digits before the decimal point (may be <= 0 or > digits.size())

    static DecimalDigits shortest(double value);
    // 15 significant digits, the precision numbers are shown with.
    static DecimalDigits significant15(double value);

    void round(int decimals, Half half);
    bool isZero() const { return digits.isEmpty(); }
    QString integerPart() const;             // "" for a value below 1
    QString fraction(int decimals) const;    // exactly `decimals` digits, zero-padded
    double toDouble() const;
};
