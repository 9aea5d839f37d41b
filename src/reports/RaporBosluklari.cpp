#include "reports/RaporBosluklari.h"

#include "core/IniAccess.h"
#include "core/KomutHafizasi.h"
#include "core/SystemInfo.h"
#include "core/WorkingContext.h"
#include "platform/fs/Fs.h"
#include "platform/ini/IniFile.h"
#include "platform/report/Report.h"

#include <algorithm>
#include <cmath>
#include <optional>

int SolBosluk = 0;
int UstBosluk = 0;
int SagBosluk = 0;
int AltBosluk = 0;

namespace {

constexpr double TwipPerMm = 56.7;

// One stored margin: 0 when it is not set; nothing, told once in the user's command, when the
// file holds what the margin editor would not take.
std::optional<int> oku(const QString& bolum, const QString& anahtar)
{
    const QString metin = IniOkuYaz(QStringLiteral("GET"), BoslukDosyasi(), bolum, anahtar).trimmed();
    if (metin.isEmpty())
        return 0;
    const OkunanSayi okunan = TamSayiOku(metin, BoslukAraligi);
    if (okunan.tamam())
        return int(okunan.sayi);
    KomuttaBirKezSoyle(QLatin1Char('"') + Fs::display(Fs::resolve(BoslukDosyasi())) + QStringLiteral("\" dosyasındaki [")
                       + bolum + QStringLiteral("] ") + anahtar + QLatin1Char('=') + metin + QStringLiteral(" boşluğu ")
                       + SayiRetNedeni(okunan, BoslukAraligi)
                       + QStringLiteral(" (milimetre); rapor kendi sayfa boşluklarıyla hazırlanıyor.\r\nBoşluğu sayfa "
                                        "boşluk ayarları penceresinde yeniden kaydediniz."));
    return std::nullopt;
}

// The paper's shorter side in whole millimetres: a layout may turn its page after its margins
// are set, so the margins must fit either way.
int kisaKenar(const report::Report* rapor)
{
    report::PageSetup sayfa = rapor ? rapor->pageSetup : report::PageSetup{};
    QSizeF boyut = sayfa.pageSize();
    if (boyut.isEmpty()) {
        sayfa.paperSize = report::Paper::A4;
        boyut = sayfa.pageSize();
    }
    return int(std::lround(std::min(boyut.width(), boyut.height()) / TwipPerMm));
}

} // namespace

QString BosluklarSigmazsa(const report::Report* rapor, int sol, int sag, int ust, int alt)
{
    const int kenar = kisaKenar(rapor);
    const int enCok = std::max(0, kenar - EnAzYaziAlani);
    const auto sinir = [&](const QString& ikisi, int toplam) {
        return QStringLiteral("%1 boşlukların toplamı (%2 mm) en çok %3 mm olabilir: kağıdın kısa kenarı %4 mm ve "
                              "yazı için en az %5 mm kalmalı.")
            .arg(ikisi)
            .arg(toplam)
            .arg(enCok)
            .arg(kenar)
            .arg(EnAzYaziAlani);
    };
    if (qint64(sol) + sag > enCok)
        return sinir(QStringLiteral("Sol ve sağ"), sol + sag);
    if (qint64(ust) + alt > enCok)
        return sinir(QStringLiteral("Üst ve alt"), ust + alt);
    return {};
}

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
    const std::optional<int> sol = oku(bolum, QStringLiteral("sol")), ust = oku(bolum, QStringLiteral("ust")),
                             sag = oku(bolum, QStringLiteral("sag")), alt = oku(bolum, QStringLiteral("alt"));
    bool gecerli = sol && ust && sag && alt;
    if (gecerli && (*sol != 0 || *ust != 0))
        if (const QString sigmaz = BosluklarSigmazsa(&rapor, *sol, *sag, *ust, *alt); !sigmaz.isEmpty()) {
            KomuttaBirKezSoyle(QLatin1Char('"') + Fs::display(Fs::resolve(BoslukDosyasi())) + QStringLiteral("\" dosyasındaki [")
                               + bolum + QStringLiteral("] sayfa boşlukları kağıda sığmıyor. ") + sigmaz
                               + QStringLiteral(" Rapor kendi sayfa boşluklarıyla hazırlanıyor.\r\nBoşlukları sayfa "
                                                "boşluk ayarları penceresinde yeniden kaydediniz."));
            gecerli = false;
        }
    SolBosluk = sol.value_or(0);
    UstBosluk = ust.value_or(0);
    SagBosluk = sag.value_or(0);
    AltBosluk = alt.value_or(0);
    if (gecerli && (SolBosluk != 0 || UstBosluk != 0)) {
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
    // report that a user who may only look opens or prints writes nothing. A margin refused above
    // stays in the file as the user wrote it, and a file that cannot be read (told as it was
    // read) is not written over.
    if (!ctx().YazmaYetkisi || !gecerli || !IniFile::unreadable(BoslukDosyasi()).isEmpty())
        return;
    // Noted for the margin editor only; the report runs with the layout's own margins, also when
    // the note cannot be written, which is told once in the user's command.
    if (!BoslukAyarYaz(bolum, QStringLiteral("sol"), QString::number(SolBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("ust"), QString::number(UstBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("sag"), QString::number(SagBosluk))
        || !BoslukAyarYaz(bolum, QStringLiteral("alt"), QString::number(AltBosluk)))
        KomuttaBirKezSoyle(QStringLiteral("Raporun sayfa boşlukları \"") + Fs::display(BoslukDosyasi())
                           + QStringLiteral("\" dosyasına yazılamadı (")
                           + AyarDosyasiYazilamamaNedeni(AyarDosyasiHatasi(BoslukDosyasi()))
                           + QStringLiteral("); boşluk ayarı penceresi bu raporun boşluklarını göstermeyecek.\r\n"
                                            "Rapor kendi boşluklarıyla hazırlanıyor."));
}
