#include "core/SinavaGirenler.h"

QString SinavaGirdiKosulu(const QString& cevrim)
{
    return QStringLiteral("exists (select 1 from OgrenciCevaplari as girdi where girdi.ogr_numara = %1.cev_ogrno "
                          "and girdi.ogr_cevap is not null)")
        .arg(cevrim);
}

QString SinavaGirenler(const QString& ad)
{
    return QStringLiteral("(select * from cevrim where %1) as %2").arg(SinavaGirdiKosulu(QStringLiteral("cevrim")), ad);
}
