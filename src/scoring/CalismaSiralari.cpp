#include "scoring/CalismaSiralari.h"

#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/YenidenHesaplama.h"

void CalismaSinavininSiralariniYenile(db::Database& sinavDb, const SiraKapsami& kapsam)
{
    if (kapsam.bos())
        return;
    const qint32 sinavNo = ctx().AktifSinavNo;
    KayitliSiralariYenile(sinavDb, sinavNo, KttSinaviMi(sinavNo), kapsam);
}

void CalismaSinavindanAyrilanSiralari(db::Database& sinavDb, qint64 satir)
{
    const qint32 sinavNo = ctx().AktifSinavNo;
    const SiraDeyimi deyim = AyrilanSiraDeyimi(sinavNo, KttSinaviMi(sinavNo), satir);
    sinavDb.execute(deyim.sql, deyim.degerler, db::FailOnError);
}
