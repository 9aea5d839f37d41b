#include "core/ExamRecords.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"

QString YilListesiSorgusu()
{
    return QStringLiteral(
        "select distinct sb_yil from sabitbilgiler where sb_yil is not null or trim(sb_yil) <> '' order by sb_yil");
}

QString AktifYilSatirlariSorgusu()
{
    return QStringLiteral(
        "SELECT distinct * from sabitbilgiler where sb_sinavno in (select max(sb_sinavno) from sabitbilgiler where "
        "sb_yil is not null or trim(sb_yil) <> '' group by sb_yil) and sb_yil is not null or trim(sb_yil) <> '' "
        "order by sb_yil");
}

QString KullanilanDerslerSorgusu()
{
    return QStringLiteral("select * from SoruSayilari where Sr_SoruSayisi > 0 order by Sr_DersKodu");
}

std::unique_ptr<db::Recordset> YilinAktifSatiri(db::Database& startup, const QString& yil, bool guncellenebilir)
{
    return startup.openRecordset(
        QStringLiteral("Select * From SabitBilgiler Where Sb_Yil=? and sb_Sinavno in "
                       "(select max(sb_sinavno) from sabitbilgiler where sb_yil=?)"),
        {yil, yil}, guncellenebilir ? db::RsType::Dynaset : db::RsType::Snapshot);
}

QString YilinSunulanSinavi(const QString& yil, const QString& rutin)
{
    const auto& c = ctx();
    // A working exam just deleted is no longer offered: the year's row names the one that took
    // its place.
    if (yil == c.AktifYil && c.AktifSinavNo > 0 && SinavDbVarMi(yil, QString::number(c.AktifSinavNo)))
        return QString::number(c.AktifSinavNo);
    QString no;
    try {
        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        auto rs = YilinAktifSatiri(startupDb(), yil, false);
        if (!rs->eof())
            no = N_TVAR(rs->value(QStringLiteral("Sb_SinavNo")));
        rs->close();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), rutin, true);
    }
    VeriDosyalariniKapat(STARTUP_DB);
    return no;
}

void YilinAktifSinaviniKaydet(const QString& yil, qint32 sinavNo, const QVariantMap& digerAlanlar)
{
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    auto rs = YilinAktifSatiri(startupDb(), yil, true);
    if (rs->eof())
        rs->addNew();
    else
        rs->edit();
    for (auto it = digerAlanlar.cbegin(); it != digerAlanlar.cend(); ++it)
        rs->setValue(it.key(), it.value());
    rs->setValue(QStringLiteral("Sb_Yil"), yil);
    rs->setValue(QStringLiteral("Sb_SinavNo"), sinavNo);
    rs->update();
    rs->close();
}

namespace {
QString kttDosyasi()
{
    return ctx().VeriYolu + QStringLiteral("\\KTT.ini");
}
} // namespace

QString KttIniOku(const QString& bolum, const QString& anahtar)
{
    return IniOkuYaz(QStringLiteral("GET"), kttDosyasi(), bolum, anahtar, QString());
}

void KttIniYaz(const QString& bolum, const QString& anahtar, const QString& deger)
{
    IniYazYaDaBildir(kttDosyasi(), bolum, anahtar, deger);
}

void KttIniBossaYaz(const QString& bolum, const QString& anahtar, const QString& deger)
{
    if (KttIniOku(bolum, anahtar).isEmpty())
        KttIniYaz(bolum, anahtar, deger);
}

bool KttSinaviMi(qint32 sinavNo)
{
    return N_TVALSayi(KttIniOku(QStringLiteral("ACIKLAMA"), QString::number(sinavNo))) == 1;
}

bool KttTavanaYaklasir(qint32 sinavNo)
{
    return KttSinaviMi(sinavNo)
        && KttIniOku(QStringLiteral("TAVANAYAKLAS"), QString::number(sinavNo)) == QLatin1String("1");
}
