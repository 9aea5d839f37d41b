#include "students/CevrilenDataSilme.h"

#include "core/Databases.h"
#include "core/Islem.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"

void CevrilenOgrenciyiSil(qint32 numara)
{
    SinavDbOturumu oturum;
    Islem islem(sinavDb());
    sinavDb().execute(QStringLiteral("delete from cevrim where cev_ogrno = ? and cev_sinavno = ?"),
                      {numara, ctx().AktifSinavNo}, db::FailOnError);
    sinavDb().execute(QStringLiteral("delete from ogrencicevaplari where ogr_numara = ?"), {numara}, db::FailOnError);
    islem.onayla();
}
