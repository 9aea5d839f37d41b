#include "core/KonuKodu.h"

QString KonuKoduKosulu(const QString& sutun)
{
    return KonuKoduTerimi(sutun) + QStringLiteral(" = ?");
}

QString KonuKoduTerimi(const QString& sutun)
{
    return QStringLiteral("trim(") + sutun + QStringLiteral(") collate BINARY");
}
