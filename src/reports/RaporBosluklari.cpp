#include "reports/RaporBosluklari.h"

#include "core/IniAccess.h"
#include "core/KomutHafizasi.h"
#include "core/SystemInfo.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/fs/Fs.h"
#include "platform/report/Report.h"

#include <cmath>

int SolBosluk = 0;
int UstBosluk = 0;
int SagBosluk = 0;
int AltBosluk = 0;

namespace {

constexpr double TwipPerMm = 56.7;

int tamSayi(double deger)
{
    return int(std::nearbyint(deger)); // a half goes to the even neighbour
}

int oku(const QString& bolum, const QString& anahtar)
{
    return tamSayi(N_TVALSayi(IniOkuYaz(QStringLiteral("GET"), BoslukDosyasi(), bolum, anahtar)));
}

} // namespace

double MmToTwip(double milimetre)
{
    return std::trunc(milimetre * TwipPerMm);
}

double TwipToMm(double twip)
{
    return std::trunc(twip / TwipPerMm);
}

QString BoslukDosyasi()
{
    return SistemDiziniBul() + QStringLiteral("/BoslukRp.ini");
}

bool BoslukAyarYaz(const QString& bolum, const QString& anahtar, const QString& deger)
{
    if (!deger.isEmpty())
        return IniYaz(BoslukDosyasi(), bolum, anahtar, deger);
    return true;
}

void RaporBosluklariniAyarla(report::Report& rapor, int sol, int ust, int sag, int alt)
{
    rapor.pageSetup.leftMargin = sol;
    rapor.pageSetup.topMargin = ust;
    rapor.pageSetup.rightMargin = sag;
    rapor.pageSetup.bottomMargin = alt;
    RaporBosluklariniAyarla(rapor);
}

void RaporBosluklariniAyarla(report::Report& rapor, report::Report* adKaynagi)
{
    report::Report& kaynak = adKaynagi ? *adKaynagi : rapor;
    const QString bolum = kaynak.objectName();
    SolBosluk = oku(bolum, QStringLiteral("sol"));
    UstBosluk = oku(bolum, QStringLiteral("ust"));
    SagBosluk = oku(bolum, QStringLiteral("sag"));
    AltBosluk = oku(bolum, QStringLiteral("alt"));
    if (SolBosluk != 0 || UstBosluk != 0) {
        rapor.pageSetup.leftMargin = MmToTwip(SolBosluk);
        rapor.pageSetup.topMargin = MmToTwip(UstBosluk);
        rapor.pageSetup.rightMargin = MmToTwip(SagBosluk);
        rapor.pageSetup.bottomMargin = MmToTwip(AltBosluk);
        return;
    }
    const report::PageSetup& ps = kaynak.pageSetup;
    SolBosluk = int(TwipToMm(std::round(ps.leftMargin)));
    UstBosluk = int(TwipToMm(std::round(ps.topMargin)));
    SagBosluk = int(TwipToMm(std::round(ps.rightMargin)));
    AltBosluk = int(TwipToMm(std::round(ps.bottomMargin)));
    // The layout's own margins are noted for the margin editor only by a user who may write: a
    // report that a user who may only look opens or prints writes nothing.
    if (!ctx().YazmaYetkisi)
        return;
    // Noted for the margin editor only; the report runs with the layout's own margins, also when
    // the note cannot be written, which is told once in the user's command.
    if (!BoslukAyarYaz(bolum, QStringLiteral("sol"), QString::number(SolBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("ust"), QString::number(UstBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("sag"), QString::number(SagBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("alt"), QString::number(AltBosluk)))
        KomuttaBirKezSoyle(QStringLiteral("Raporun sayfa boşlukları \"") + Fs::display(BoslukDosyasi())
                           + QStringLiteral("\" dosyasına yazılamadı (dosya ya da klasörü salt okunur ya da diskte yer "
                                            "kalmadı); boşluk ayarı penceresi bu raporun boşluklarını göstermeyecek.\r\n"
                                            "Rapor kendi boşluklarıyla hazırlanıyor."));
}
