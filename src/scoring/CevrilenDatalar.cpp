#include "scoring/CevrilenDatalar.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"

namespace {

struct SayiSutunlari {
    const char* dokuzDers;
    const char* besDers;
};

// Columns 4 to 23: right and wrong of each course, the group in the five/six-course family.
constexpr SayiSutunlari sayiSutunlari[] = {
    {"tur_d", "tur_d"}, {"tur_y", "tur_y"}, {"mtm_d", "mat_d"}, {"mtm_y", "mat_y"},
    {"geo_d", "geo_d"}, {"geo_y", "geo_y"}, {"fiz_d", "fen_d"}, {"fiz_y", "fen_y"},
    {"kim_d", "kim_d"}, {"kim_y", "kim_y"}, {"bio_d", "bio_d"}, {"bio_y", "bio_y"},
    {"tar_d", "sos_d"}, {"tar_y", "sos_y"}, {"cog_d", "cog_d"}, {"cog_y", "cog_y"},
    {"dil_d", "dil_d"}, {"dil_y", "dil_y"}, {"DinKulturu_d", "DinKulturu_d"}, {"DinKulturu_Y", "DinKulturu_Y"}};

constexpr const char* puanSutunlari[] = {"Toplampuan", "Fenpuan", "OZLPuan"};

} // namespace

void CevrilenDatalariGetir(GridTable& spread)
{
    spread.setMaxRows(0);
    spread.setMaxCols(26);
    SinavDbOturumu oturum;
    const bool besDers = ctx().BesDers == 1;
    auto rs = sinavDb().openRecordset(QStringLiteral("select * from cevrim where cev_sinavno = ?"),
                                      {ctx().AktifSinavNo}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        const int r = spread.maxRows() + 1;
        spread.setMaxRows(r);
        spread.setCellText(r, 1, QString::number(qint64(N_TVALSayi(rs->value(QStringLiteral("cev_ogrno"))))));
        spread.setCellText(r, 2, N_TVAR(rs->value(QStringLiteral("cev_ogrsnf"))).trimmed());
        spread.setCellText(r, 3, N_TVAR(rs->value(QStringLiteral("cev_ogradsoyad"))).trimmed());
        for (int i = 0; i < 20; ++i) {
            const SayiSutunlari& s = sayiSutunlari[i];
            spread.setCellText(r, 4 + i, PozitifseYaz(rs->value(QLatin1String(besDers ? s.besDers : s.dokuzDers))));
        }
        for (int i = 0; i < 3; ++i)
            spread.setTextTyped(r, 24 + i,
                                Regional::format(N_TVALSayi(rs->value(QLatin1String(puanSutunlari[i]))), QStringLiteral("##00.000")));
    }
}
