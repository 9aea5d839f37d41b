#include "core/PrivateSchoolMultipliers.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/NumberConversions.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

void GetOzelOkulPuanCarpan()
{
    auto& c = ctx();
    try {
        if (!c.SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        struct {
            const char* sutun;
            double* hedef;
        } const degerler[] = {
            {"EK_PUAN", &c.OzelOkulEkPuan},       {"TRK_CARPAN", &c.OzelOkulTrkCarpan},
            {"MAT_CARPAN", &c.OzelOkulMatCarpan}, {"FEN_CARPAN", &c.OzelOkulFenCarpan},
            {"SOS_CARPAN", &c.OzelOkulSosCarpan}, {"DIL_CARPAN", &c.OzelOkulDilCarpan},
        };
        for (const auto& d : degerler)
            *d.hedef = 0;
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from OzelOkulSabitleri"), db::RsType::Snapshot);
        if (!rs->eof()) {
            for (const auto& d : degerler) {
                if (const auto v = sayi::sayisal(rs->value(QString::fromLatin1(d.sutun))))
                    *d.hedef = *v;
            }
        }
        rs->close();
        if (c.SinavDbAcik)
            VeriDosyalariniKapat(SINAV_DB);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("GetOzelOkulPuanCarpan"), true);
    }
}
