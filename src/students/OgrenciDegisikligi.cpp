#include "students/OgrenciDegisikligi.h"

#include "core/Databases.h"
#include "core/Islem.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"

namespace {

bool numaraVar(qint32 numara)
{
    auto rs = sinavDb().openRecordset(QStringLiteral("select cev_ogrno from cevrim where cevrim.cev_ogrno = ?"), {numara},
                                      db::RsType::Snapshot);
    return !rs->eof();
}

} // namespace

OgrenciKimligi OgrenciKimligiOku(qint32 numara)
{
    SinavDbOturumu oturum;
    auto rs = sinavDb().openRecordset(QStringLiteral("select c.cev_ogrno,c.cev_ogradsoyad from cevrim as c where c.cev_ogrno = ?"),
                                      {numara}, db::RsType::Snapshot);
    if (rs->eof())
        return {};
    return {true, qint32(N_TVALSayi(rs->value(0))), N_TVAR(rs->value(1))};
}

bool OgrenciNumarasiVar(qint32 numara)
{
    SinavDbOturumu oturum;
    return numaraVar(numara);
}

bool OgrenciNumarasiVeAdiniDegistir(qint32 eskiNumara, qint32 yeniNumara, const QString& yeniAd)
{
    SinavDbOturumu oturum;
    if (yeniNumara != eskiNumara && numaraVar(yeniNumara))
        return false;
    Islem islem(sinavDb());
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select cev_ogrno,cev_ogradsoyad from cevrim where cev_ogrno = ?"),
                                          {eskiNumara}, db::RsType::Dynaset);
        if (rs->eof())
            return false;
        rs->edit();
        rs->setValue(QStringLiteral("cev_ogrno"), yeniNumara);
        rs->setValue(QStringLiteral("cev_ogradsoyad"), yeniAd.trimmed());
        rs->update();
    }
    {
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from ogrencicevaplari where ogr_numara = ?"), {eskiNumara},
                                          db::RsType::Dynaset);
        if (!rs->eof()) {
            rs->edit();
            rs->setValue(QStringLiteral("ogr_numara"), yeniNumara);
            rs->update();
        }
    }
    islem.onayla();
    return true;
}
