#pragma once

#include <QVariant>

#include <optional>

// Whole-number conversions of stored values as the old runtime made them: a number or a
// numeric text (regional settings) rounded half to even; PlatformError 13 for a text that is
// not a number, 94 for Null, 6 when the value does not fit.
namespace sayi {
// The value as a number when it is one or a numeric text; nothing for Null or other text.
std::optional<double> sayisal(const QVariant& deger);
qint16 int16(const QVariant& deger);
qint32 int32(const QVariant& deger);
quint8 bayt(const QVariant& deger);
} // namespace sayi
