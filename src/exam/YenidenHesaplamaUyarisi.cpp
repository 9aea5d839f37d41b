#include "exam/YenidenHesaplamaUyarisi.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

bool DegerlendirilmisOgrenciVar(db::Database& vt)
{
    auto rs = vt.openRecordset(QStringLiteral("select count(*) from cevrim where Toplampuan is not null or KTTPuan is not null"),
                               db::RsType::Snapshot);
    return rs->value(0).toInt() > 0;
}

QString YenidenHesaplamaSatiri()
{
    return QStringLiteral("\r\nHesaplama işlemini tekrar yapınız.");
}

QString YenidenHesaplamaUyarisi(db::Database& vt)
{
    return DegerlendirilmisOgrenciVar(vt) ? YenidenHesaplamaSatiri() : QString();
}
