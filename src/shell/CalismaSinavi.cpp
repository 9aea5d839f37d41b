#include "shell/CalismaSinavi.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

void CalismaSinaviniSakla(qint32 sinavNo)
{
    WorkingContext& c = ctx();
    if (c.SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    c.AktifSinavNo = sinavNo;
    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        auto rs = startupDb().openRecordset(
            QStringLiteral("Select * From sabitbilgiler where SB_yil=? and sb_Sinavno in "
                           "(select max(sb_sinavno) from sabitbilgiler where sb_yil=?)"),
            {c.AktifYil, c.AktifYil}, db::RsType::Dynaset);
        if (rs->eof())
            rs->addNew();
        else
            rs->edit();
        rs->setValue(QStringLiteral("Sb_Okulisim"), c.OkulIsmi);
        rs->setValue(QStringLiteral("Sb_Sehir"), c.OkulSehri);
        rs->setValue(QStringLiteral("Sb_ilce"), c.OkulIlcesi);
        rs->setValue(QStringLiteral("Sb_Okulmuduru"), c.OkulMuduru);
        rs->setValue(QStringLiteral("Sb_MudurYardimcisi"), c.MudurYardimcisi);
        rs->setValue(QStringLiteral("Sb_Yil"), c.AktifYil);
        rs->setValue(QStringLiteral("Sb_Sinavno"), sinavNo);
        rs->update();
        rs->close();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("mnu_sinavno_Click"), true);
    }
    if (c.StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
}
