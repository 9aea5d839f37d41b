#include "core/TypedNumbers.h"

#include "core/ValueHelpers.h"
#include "platform/input/TypedNumber.h"

#include <cmath>

std::optional<qint64> AraliktakiSayi(const QString& metin, SayiAraligi aralik)
{
    return wholeNumberInRange(std::trunc(N_TVALSayi(metin)), aralik.enAz, aralik.enCok);
}

QString AralikDisiMesaji(SayiAraligi aralik)
{
    return QStringLiteral("Girdiğiniz sayı %1 ile %2 arasında olmalıdır.").arg(aralik.enAz).arg(aralik.enCok);
}
