#include "optical/CevrimAlanlari.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/GridHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "core/window/Pointer.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/grid/GridTable.h"
#include "platform/regional/Regional.h"
#include "scoring/AlanHaritasi.h"

namespace alan {

namespace {

// The whole number a text begins with, as a 16-bit integer would hold it.
int baslangictakiSayi(const QString& metin)
{
    return Regional::cint(Regional::val(metin));
}

} // namespace

void tasarla(GridTable& spread)
{
    spread.setMaxCols(5);
    spread.setMaxRows(SatirSayisi);
    const QStringList basliklar{QStringLiteral(" "), QStringLiteral("Başlangıç Kolonu"), QStringLiteral("Bitiş Kolonu"),
                                QStringLiteral("Uzunluk"), QStringLiteral("alanid")};
    for (int c = 1; c <= 5; ++c)
        spread.setHeaderText(c, basliklar.at(c - 1));
}

bool ParamGetir(GridTable& spread)
{
    ImlecBekle();
    bool parametreVar = false;
    try {
        if (!ctx().SinavDbAcik)
            VeriDosyalariniAc(SINAV_DB);
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * From OptikSabit where op_sinavno=?"),
                                          {ctx().AktifSinavNo}, db::RsType::Snapshot);
        if (!rs->eof()) {
            for (int r = 1; r <= SatirSayisi; ++r) {
                const auto& k = OptikSabitSutunlari(r);
                const QVariant bayrak = rs->value(QString::fromLatin1(k[0]));
                SetSprText(spread, r, 1, bayrak.isValid() && bayrak.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
                SetSprText(spread, r, 2, PozitifseYaz(rs->value(QString::fromLatin1(k[1]))).trimmed());
                SetSprText(spread, r, 3, PozitifseYaz(rs->value(QString::fromLatin1(k[2]))).trimmed());
            }
            parametreVar = true;
        }
        rs->close();
        for (int r = 1; r <= spread.maxRows(); ++r) {
            const int bas = baslangictakiSayi(GetSprText(spread, r, 2));
            const int bit = baslangictakiSayi(GetSprText(spread, r, 3));
            if (bas > 0 && bit > 0)
                SetSprText(spread, r, 4, QString::number(bit - bas + 1));
        }
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("ParamGetir"), true);
    }
    ImlecNormal();
    return parametreVar;
}

} // namespace alan

CevrimAlanlari CevrimAlanlari::spreaddenAl(GridTable& spread)
{
    CevrimAlanlari h;
    for (int r = 1; r <= alan::SatirSayisi && r <= spread.maxRows(); ++r) {
        AlanKonumu& a = h[r];
        a.aktif = spread.cellText(r, 1) == QLatin1String("1");
        a.bas = int(N_TVALSayi(spread.cellText(r, 2)));
        a.bit = int(N_TVALSayi(spread.cellText(r, 3)));
    }
    return h;
}
