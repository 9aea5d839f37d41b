#include "scoring/OgrenciBakis.h"

#include "core/Databases.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"

namespace {

bool numaraYok(const QString& numara)
{
    return numara.isEmpty() || numara == QLatin1String("0");
}

void sinavDbAcikOlsun()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

} // namespace

QString KitapcikTuruSutunu(qint16 dersKodu)
{
    switch (dersKodu) {
    case 1: return QStringLiteral("KitapcikTuruTurkce");
    case 2: return QStringLiteral("KitapcikTuruMatematik");
    case 4: return QStringLiteral("KitapcikTuruFen");
    case 7: return QStringLiteral("KitapcikTuruSosyal");
    case 9: return QStringLiteral("KitapcikTuruYabanciDil");
    case 10: return QStringLiteral("KitapcikTuruDinKulturu");
    default: return {};
    }
}

QString KitapcikTuruGetir(const QString& ogrenciNo, qint16 dersKodu)
{
    const QString numara = ogrenciNo.trimmed();
    if (numaraYok(numara))
        return QStringLiteral("A");
    sinavDbAcikOlsun();
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select * from OgrenciCevaplari where ogr_numara = ? order by rowid"),
        {N_TVALSayi(numara)}, db::RsType::Snapshot);
    if (rs->eof())
        return QStringLiteral("A");
    // Code 0 asks for the general booklet; other codes without a column of their own get "A".
    const QString sutun = KitapcikTuruSutunu(dersKodu);
    if (sutun.isEmpty() && dersKodu != 0)
        return QStringLiteral("A");
    QString harf = sutun.isEmpty() ? QString() : N_TVAR(rs->value(sutun));
    if (harf.isEmpty())
        harf = N_TVAR(rs->value(QStringLiteral("ogr_kitap")));
    rs->close();
    return harf;
}

QString OgrenciAdSoyadGetir(const QString& ogrenciNo)
{
    const QString numara = ogrenciNo.trimmed();
    if (numaraYok(numara))
        return {};
    sinavDbAcikOlsun();
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select cev_ogradsoyad from cevrim where cev_sinavno = ? and cev_ogrno = ? order by rowid"),
        {ctx().AktifSinavNo, N_TVALSayi(numara)}, db::RsType::Snapshot);
    return rs->eof() ? QString() : N_TVAR(rs->value(0));
}
