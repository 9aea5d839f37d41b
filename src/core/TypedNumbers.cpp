#include "core/TypedNumbers.h"

#include "core/ValueHelpers.h"

#include <cmath>

std::optional<qint64> AraliktakiSayi(const QString& metin, SayiAraligi aralik)
{
    const double sayi = std::trunc(N_TVALSayi(metin));
    if (!(sayi >= double(aralik.enAz) && sayi <= double(aralik.enCok)))
        return std::nullopt;
    return qint64(sayi);
}

QString AralikDisiMesaji(SayiAraligi aralik)
{
    return QStringLiteral("Girdiğiniz sayı %1 ile %2 arasında olmalıdır.").arg(aralik.enAz).arg(aralik.enCok);
}
