#include "scoring/CevapAnahtariKontrol.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "scoring/IsaretlemeAnahtari.h"

namespace {

bool kitapcikEksik(db::Database& sinavDb, QChar harf)
{
    const QString sorgu = QStringLiteral(
        "select count(*) from Kitap where k_kitapsira = 4 and k_kitap_%1 > 0 "
        "and (k_cevap_%1 is null or trim(k_cevap_%1) = '') "
        "and k_derskodu in (select Sr_DersKodu from SoruSayilari where Sr_SoruSayisi > 0)").arg(harf);
    auto rs = sinavDb.openRecordset(sorgu, db::RsType::Snapshot);
    return rs->value(0).toInt() > 0;
}

} // namespace

bool CevapAnahtariEksik(db::Database& sinavDb)
{
    bool eksik = false;
    for (int b = 1; b <= 4 && !eksik; ++b)
        eksik = ctx().KitapcikVar[b] == 1 && kitapcikEksik(sinavDb, QChar(u'A' + b - 1));
    return eksik;
}

bool CevapAnahtariEksikKontrol()
{
    const SinavDbOturumu oturum;
    return CevapAnahtariEksik(sinavDb());
}

QString CevapAnahtariSiraRed(db::Database& sinavDb)
{
    const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(sinavDb, ctx().KitapcikVar);
    return anahtar.uygun() ? QString() : anahtar.redMetni();
}

QString CevapAnahtariSiraKontrol()
{
    const SinavDbOturumu oturum;
    return CevapAnahtariSiraRed(sinavDb());
}
