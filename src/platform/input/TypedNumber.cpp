#include "platform/input/TypedNumber.h"

QString typedNumberRangeMessage(const QString& label, qint64 min, qint64 max)
{
    return QStringLiteral("%1 %2 ile %3 arasında bir sayı olmalıdır.").arg(label).arg(min).arg(max);
}
