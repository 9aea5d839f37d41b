#include "scoring/KatsayiYukleme.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/shell/CursorService.h"

namespace {

double sayi(const db::Recordset& rs, const QString& alan)
{
    return N_TVALSayi(rs.value(alan));
}

KisayolKatsayilari kisayolSeti(const db::Recordset& rs, const QString& son)
{
    KisayolKatsayilari k;
    k.Ek = sayi(rs, QStringLiteral("EK_") + son);
    const char* adlar[] = {"", "TRK_", "MAT_", "FEN_", "SOS_", "DIL_"};
    for (int g = 1; g <= 5; ++g)
        k.Carpan[g] = sayi(rs, QLatin1String(adlar[g]) + son);
    return k;
}

void sinavDbAcikOlsun()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

} // namespace

QVector<DersSabiti> DersSabitleriniOku(db::Database& vt, const QString& tablo)
{
    auto rs = vt.openRecordset(QStringLiteral("select * from %1 order by DersKod").arg(tablo), db::RsType::Snapshot);
    const int degerSayisi = rs->fieldCount() >= 8 ? 6 : 5;
    QVector<DersSabiti> satirlar;
    for (; !rs->eof(); rs->moveNext()) {
        DersSabiti d;
        d.DersKod = int(sayi(*rs, QStringLiteral("DersKod")));
        d.DersAd = N_TVAR(rs->value(QStringLiteral("DersAd")));
        for (int i = 1; i <= degerSayisi; ++i)
            d.Deger[i] = sayi(*rs, QStringLiteral("Deger%1").arg(i));
        satirlar.append(d);
    }
    return satirlar;
}

void GetHesaplamaKatSayilariFromSinavDb()
{
    CursorService::set(Pointer::Hourglass);
    try {
        SoruSayilariniYukle();
        sinavDbAcikOlsun();
        auto& p = puanlama();
        p.DersSabitleri = DersSabitleriniOku(sinavDb(), QStringLiteral("DersSabitleri"));
        p.OzelOkulDersSabitleri = DersSabitleriniOku(sinavDb(), QStringLiteral("OzelOkulDersSabitleri"));
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from KisayolSabitleri"), db::RsType::Snapshot);
        p.KisayolTM = rs->eof() ? KisayolKatsayilari{} : kisayolSeti(*rs, QStringLiteral("TM"));
        p.KisayolFM = rs->eof() ? KisayolKatsayilari{} : kisayolSeti(*rs, QStringLiteral("FM"));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("GetHesaplamaKatSayilariFromSinavDb"), true);
        throw PlatformError(SoylenmisHataNo, e.description());
    }
    CursorService::set(Pointer::Default);
}

bool PuanSabitleriniOku()
{
    auto& p = puanlama();
    try {
        sinavDbAcikOlsun();
        auto rs = sinavDb().openRecordset(QStringLiteral("select * from PuanSabitleri"), db::RsType::Snapshot);
        if (!rs->eof()) {
            const QVariant deger[] = {rs->value(QStringLiteral("ENBUYUK_TM")), rs->value(QStringLiteral("ENKUCUK_TM")),
                                      rs->value(QStringLiteral("ENBUYUK_FM")), rs->value(QStringLiteral("ENKUCUK_FM"))};
            for (const QVariant& v : deger)
                if (v.isNull())
                    throw PlatformError(94, QStringLiteral("Invalid use of Null"));
            p.ENBUYUK_TM = deger[0].toDouble();
            p.ENKUCUK_TM = deger[1].toDouble();
            p.ENBUYUK_FM = deger[2].toDouble();
            p.ENKUCUK_FM = deger[3].toDouble();
        }
        rs->close();
    } catch (const PlatformError& e) {
        VeriDosyalariniKapat(SINAV_DB);
        // A database that fails is its own cause, told once, not a missing limit.
        if (DepolamaHatasiniGoster(e))
            throw PlatformError(SoylenmisHataNo, e.description());
        return false;
    }
    VeriDosyalariniKapat(SINAV_DB);
    return p.ENBUYUK_TM > 0 && p.ENKUCUK_TM > 0 && p.ENBUYUK_FM > 0 && p.ENKUCUK_FM > 0;
}

void SoruSayisiKontrolu()
{
    try {
        sinavDbAcikOlsun();
        auto rs = sinavDb().openRecordset(QStringLiteral("Select * From SoruSayilari order by Sr_DersKodu"),
                                          db::RsType::Snapshot);
        auto& sayilar = puanlama().DersSoruSayisi;
        for (int i = 1; i <= 10 && !rs->eof(); ++i, rs->moveNext())
            sayilar[i] = qint16(N_TVALSayi(rs->value(QStringLiteral("Sr_SoruSayisi"))));
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("SoruSayisiKontrolu"), true);
        throw PlatformError(SoylenmisHataNo, e.description());
    }
}

QString PuanSiniriYokMesaji()
{
    return QStringLiteral("En Büyük ve En Küçük puanlar bulunamadı.\r\n"
                          "Lütfen SABİT BİLGİLER bölümünden bu puanları giriniz.");
}
