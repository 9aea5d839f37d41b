#include "platform/regional/Regional.h"

std::optional<QString> Regional::text(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        return str(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QString::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QString::number(value.toULongLong());
    case QMetaType::QDate:
        return dateStr(value.toDate());
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        const QString date = dateStr(dt.date());
        return dt.time() == QTime(0, 0) ? date : date + dt.time().toString(QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::QString:
        return value.toString();
    default:
        if (value.canConvert<QString>())
            return value.toString();
        return std::nullopt;
    }
}
