#include "core/NumberConversions.h"

#include "platform/error/PlatformError.h"
#include "platform/regional/Regional.h"

#include <cmath>

namespace {

double sayiDegeri(const QVariant& deger)
{
    if (!deger.isValid() || deger.isNull())
        throw PlatformError(94, QStringLiteral("Invalid use of Null"));
    if (const auto d = sayi::sayisal(deger))
        return *d;
    throw PlatformError(13, QStringLiteral("Type mismatch"));
}

} // namespace

namespace sayi {

std::optional<double> sayisal(const QVariant& deger)
{
    if (!deger.isValid() || deger.isNull())
        return std::nullopt;
    switch (deger.typeId()) {
    case QMetaType::QString:
        return Regional::parseNumber(deger.toString());
    case QMetaType::Bool:
        return deger.toBool() ? -1.0 : 0.0;
    default:
        bool ok = false;
        const double d = deger.toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    }
}

qint16 int16(const QVariant& deger)
{
    return Regional::cint(sayiDegeri(deger));
}

qint32 int32(const QVariant& deger)
{
    return Regional::clng(sayiDegeri(deger));
}

quint8 bayt(const QVariant& deger)
{
    const double yuvarlak = std::nearbyint(sayiDegeri(deger));  // default rounding: half to even
    if (yuvarlak < 0 || yuvarlak > 255)
        throw PlatformError(6, QStringLiteral("Overflow"));
    return quint8(yuvarlak);
}

} // namespace sayi
