#include "shell/KomutSatiri.h"

#include "core/ContextLoading.h"
#include "core/Databases.h"
#include "core/StandardOpticalForms.h"
#include "core/TextHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/UserRights.h"

#include <cmath>

namespace {

// "0" is False, any other number True; the words True and False are taken as well.
bool dogruluk(const QString& alan)
{
    const QString t = alan.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool sayi = false;
    const double d = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&sayi);
    if (!sayi)
        throw PlatformError(13, QStringLiteral("Type mismatch"));
    return d != 0;
}

qint32 tamsayi(const QString& alan)
{
    bool sayi = false;
    const double d = QString(alan.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&sayi);
    if (!sayi)
        throw PlatformError(13, QStringLiteral("Type mismatch"));
    return static_cast<qint32>(std::nearbyint(d));
}

} // namespace

void KomutSatiriniIsle(const QString& komutSatiri, QWidget* sahip, const QString& baslik)
{
    WorkingContext& c = ctx();
    const QStringList alanlar = komutSatiri.split(QLatin1Char(':'));
    const auto alan = [&](int i) {
        if (i > alanlar.size())
            throw PlatformError(9, QStringLiteral("Subscript out of range"));
        return alanlar.at(i - 1);
    };
    try {
        c.OkumaYetkisi = dogruluk(alan(1));
        c.YazmaYetkisi = dogruluk(alan(2));
        c.AktifYil = alan(3);
        c.AktifSinavNo = tamsayi(alan(4));
        c.KullaniciAdi = alan(5);
        c.KullaniciSifresi = alan(6);
        c.KomutSatiriMenuAnahtari = alan(7);
        c.DersaneYolu = StrDegistir(alan(8), QStringLiteral("@"), QStringLiteral(":"));
        c.DersaneBaglantisi = true;
    } catch (const PlatformError& e) {
        showBox(sahip,
                QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2").arg(e.number()).arg(e.description()),
                baslik, Icon::None);
        return;
    }
    GetSabitBilgiler(c.AktifSinavNo);
}

bool KomutSatiriKullanicisiniDogrula(QWidget* sahip)
{
    WorkingContext& c = ctx();
    KullaniciKaydi kayit;
    const bool acikti = c.StartupDbAcik;
    if (!acikti)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        kayit = KullaniciOku(startupDb(), c.KullaniciAdi);
    } catch (const PlatformError& e) {
        showBox(sahip, QStringLiteral("Kullanıcı girişinde hata oluştu!\r\nHata:(%1) %2").arg(e.number()).arg(e.description()),
                QStringLiteral("Dikkat"), Icon::Critical);
        kayit = {};
    }
    if (!acikti && c.StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);

    // A user who still has to choose a password has not proved who calls.
    if (GirisDegerlendir(kayit, c.KullaniciSifresi) != GirisSonucu::Basarili) {
        showBox(sahip, kayit.bulundu ? QStringLiteral("Hatalı Kullanıcı Şifresi Girişi") : QStringLiteral("Hatalı Kullanıcı Girişi"),
                QStringLiteral("Dikkat"), Icon::Critical);
        return false;
    }
    // The keys without rights rows ("S6", "O2") open for every user, as from the menu.
    const QString anahtar = c.KomutSatiriMenuAnahtari;
    const MenuAnahtari* menu = MenuAnahtariBul(anahtar);
    if (!menu || menu->yetki == YetkiKurali::Yok)
        return true;
    if (kayit.OkumaYetkileri.value(anahtar) != QLatin1String("1")) {
        showBox(sahip, QStringLiteral("Programa giriş yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."),
                QStringLiteral("Dikkat"), Icon::Information);
        return false;
    }
    c.YazmaYetkisi = c.YazmaYetkisi && kayit.YazmaYetkileri.value(anahtar) == QLatin1String("1");
    // The standard forms a data root may lack are added by a user who may write; one who may
    // only look changes nothing.
    if (c.YazmaYetkisi)
        SetOptikFormAlanlarForStartupDb();
    return true;
}
