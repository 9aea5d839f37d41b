#include "core/SinavaGirenler.h"

QString SinavaGirdiKosulu(const QString& cevrim)
{
    return QStringLiteral("exists (select 1 from OgrenciCevaplari as girdi where girdi.ogr_numara = %1.cev_ogrno "
                          "and %2)")
        .arg(cevrim, GirenCevapKosulu(QStringLiteral("girdi")));
}

QString SinavaGirenler(const QString& ad)
{
    return QStringLiteral("(select * from cevrim where %1) as %2").arg(SinavaGirdiKosulu(QStringLiteral("cevrim")), ad);
}

QString GirenCevapKosulu(const QString& cevaplar)
{
    return QStringLiteral("%1.ogr_cevap is not null").arg(cevaplar);
}
