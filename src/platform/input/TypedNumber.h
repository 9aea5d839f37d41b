#pragma once

#include <QString>

// The message for a box whose text is no whole number within [min, max]:
// "<label> <min> ile <max> arasında bir sayı olmalıdır."
QString typedNumberRangeMessage(const QString& label, qint64 min, qint64 max);
