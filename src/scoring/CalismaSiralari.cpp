#include "scoring/CalismaSiralari.h"

#include "core/ExamRecords.h"
#include "core/WorkingContext.h"
#include "scoring/YenidenHesaplama.h"

void CalismaSinavininSiralariniYenile(db::Database& sinavDb, const SiraKapsami& kapsam)
{
    if (kapsam.bos())
        return;
    const qint32 sinavNo = ctx().AktifSinavNo;
    KayitliSiralariYenile(sinavDb, sinavNo, KttSinaviMi(sinavNo), kapsam);
}
