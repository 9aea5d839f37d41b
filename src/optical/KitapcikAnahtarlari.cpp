#include "optical/KitapcikAnahtarlari.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "scoring/IsaretlemeAnahtari.h"

#include "platform/error/PlatformError.h"

namespace anahtar {

namespace {

void cvpIniYaz()
{
    try {
        Fs::writeFileAtomic(ctx().VeriYolu + QStringLiteral("\\cvp.ini"),
                            QByteArray(" ") + QByteArray::number(AnahtarTakimi) + " \r\n");
    } catch (const PlatformError&) {
        // A note for the reader's tools, which nothing here reads back: the key is read without it,
        // and the note that was there stays whole.
    }
}

} // namespace

void tasarla(GridTable& cevaplar)
{
    cevaplar.setMaxCols(SutunSayisi);
    cevaplar.setMaxRows(SatirSayisi);
}

namespace {

QString anahtariYaz(GridTable& cevaplar, const IsaretlemeAnahtari& anahtar)
{
    if (!anahtar.uygun())
        return anahtar.redMetni();
    anahtar.tablo.izgarayaYaz(cevaplar);
    return QString();
}

} // namespace

QString Cevapanahtarbul(GridTable& cevaplar, db::Database& sinavDb)
{
    cvpIniYaz();
    return anahtariYaz(cevaplar, IsaretlemeAnahtariniOku(sinavDb, ctx().KitapcikVar));
}

QString Cevapanahtarbul(GridTable& cevaplar)
{
    cvpIniYaz();
    IsaretlemeAnahtari anahtar;
    {
        const SinavDbOturumu oturum;
        anahtar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    }
    return anahtariYaz(cevaplar, anahtar);
}

} // namespace anahtar
