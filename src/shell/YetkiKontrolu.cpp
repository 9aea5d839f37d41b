#include "shell/YetkiKontrolu.h"

#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/CursorService.h"
#include "platform/error/PlatformError.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/UserRights.h"

bool FonksiyonaIzinVer(const QString& anahtar, QWidget* sahip, const QString& anaBaslik)
{
    WorkingContext& c = ctx();
    if (c.AktifSinavNo == 0 && anahtar != QLatin1String("C2") && anahtar != QLatin1String("S2")) {
        showBox(sahip,
                QStringLiteral("İçinde bulunduğunuz yıla ait tanımlı sınav bulunamadı.\r\n"
                               "İçinde bulunduğunuz yılda yeni sınav tanımlaması yapmadan çalışamazsınız."),
                QStringLiteral("Dikkat"), Icon::Information);
        return false;
    }

    const MenuAnahtari* menu = MenuAnahtariBul(anahtar);
    if (menu && menu->yetki == YetkiKurali::Yok)
        return true;

    // A key without a stored row for this user has no item: the user has to be given the rights
    // in the users editor first. The write flag is taken before the read flag is looked up.
    try {
        c.YazmaYetkisi = YetkiVarMi(c.YazmaYetkileri, anahtar);
        c.OkumaYetkisi = YetkiVarMi(c.OkumaYetkileri, anahtar);
    } catch (const PlatformError& e) {
        if (e.number() == 5)
            showBox(sahip,
                    QStringLiteral("Sabit bilgiler menüsü içerisindeki Kullanıcı Belirleme seçeneğini seçtikten "
                                   "sonra girmek istediğiniz bölüm ile ilgili gerekli onayları veriniz."),
                    QStringLiteral("Dikkat"), Icon::Exclamation);
        return false;
    }
    if (!c.OkumaYetkisi) {
        showBox(sahip, QStringLiteral("Programa giriş yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."), anaBaslik,
                Icon::Information);
        CursorService::set(Pointer::Default);
        return false;
    }
    return true;
}
