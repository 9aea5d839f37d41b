#include "reports/KarneBicimleri.h"

#include "core/GrupAdlari.h"
#include "core/ValueHelpers.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

double BastakiSayi(const QString& metin)
{
    return Regional::val(metin);
}

QString noktacevir(const QString& metin)
{
    return BastakiSayi(metin) > 0 ? metin : QStringLiteral("---");
}

QString SifirKontrol(const QVariant& deger)
{
    if (N_TVALSayi(deger) == 0)
        return QStringLiteral("-");
    return deger.typeId() == QMetaType::QString ? deger.toString() : N_TVAR(deger);
}

qint16 SinifSayBul(GridTable& Sinif, const QString& sube, const QString& sinif)
{
    for (int i = 1; i <= Sinif.maxRows(); ++i)
        if (AyniSinif(Sinif.cellText(i, 4), Sinif.cellText(i, 1), sube, sinif))
            return Regional::cint(N_TVALSayi(Sinif.cellText(i, 2)));
    return 0;
}

QString IkiOndalik(double deger)
{
    return Regional::format(deger, QStringLiteral("#0.00"));
}

QString YuzdeYaz(double deger)
{
    return QLatin1Char('%') + IkiOndalik(deger);
}

QString YuzdeSonaYaz(double deger)
{
    return IkiOndalik(deger) + QLatin1Char('%');
}
