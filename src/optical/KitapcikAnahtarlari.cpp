#include "optical/KitapcikAnahtarlari.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"
#include "platform/grid/GridTable.h"
#include "scoring/IsaretlemeAnahtari.h"

#include <QFile>

namespace anahtar {

namespace {

void cvpIniYaz()
{
    QFile f(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\cvp.ini")));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(QByteArray(" ") + QByteArray::number(AnahtarTakimi) + " \r\n");
}

} // namespace

void tasarla(GridTable& cevaplar)
{
    cevaplar.setMaxCols(SutunSayisi);
    cevaplar.setMaxRows(SatirSayisi);
}

QString Cevapanahtarbul(GridTable& cevaplar)
{
    cvpIniYaz();
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    const IsaretlemeAnahtari anahtar = IsaretlemeAnahtariniOku(sinavDb(), ctx().KitapcikVar);
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    if (!anahtar.uygun())
        return anahtar.redMetni();
    anahtar.tablo.izgarayaYaz(cevaplar);
    return QString();
}

} // namespace anahtar
