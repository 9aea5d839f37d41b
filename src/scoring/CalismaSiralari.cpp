#include "scoring/CalismaSiralari.h"

#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/SinavSiralamasi.h"

void CalismaSinavininSiralariniYenile(db::Database& sinavDb, const SiraKapsami& kapsam)
{
    if (kapsam.bos())
        return;
    const qint32 sinavNo = ctx().AktifSinavNo;
    KayitliSiralariYenile(sinavDb, sinavNo, KttSinaviMi(sinavNo), kapsam);
}

void CalismaSinavindaSiraHareketi(db::Database& sinavDb, const SiraHareketi& hareket)
{
    const qint32 sinavNo = ctx().AktifSinavNo;
    const SiraDeyimi deyim = SiraHareketiDeyimi(sinavNo, KttSinaviMi(sinavNo), hareket);
    sinavDb.execute(deyim.sql, deyim.degerler, db::FailOnError);
}
