#include "shell/YetkiKontrolu.h"

#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/CursorService.h"
#include "platform/error/PlatformError.h"
#include "shell/MenuAnahtarlari.h"
#include "shell/UserRights.h"

#include <QHash>

namespace {

const QHash<QString, QString>& adlaAcilanlar()
{
    static const QHash<QString, QString> adlar{
        {QStringLiteral("frmYeniSinav"), QStringLiteral("C2")},
        {QStringLiteral("frk_sinavKodu"), QStringLiteral("S1")},
    };
    return adlar;
}

} // namespace

QString KorumaAnahtari(const QString& pencere)
{
    if (const MenuAnahtari* menu = MenuAnahtariBul(pencere))
        return menu->yetki == YetkiKurali::Okuma ? menu->anahtar : QString();
    return adlaAcilanlar().value(pencere);
}

bool YetkiyiDenetle(const QString& pencere, QWidget* sahip, const QString& anaBaslik)
{
    const QString anahtar = KorumaAnahtari(pencere);
    if (anahtar.isEmpty())
        return true;
    WorkingContext& c = ctx();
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

bool YetkisiVar(const QString& pencere)
{
    const QString anahtar = KorumaAnahtari(pencere);
    return anahtar.isEmpty() || ctx().OkumaYetkileri.value(anahtar) == QLatin1String("1");
}

bool FonksiyonaIzinVer(const QString& anahtar, QWidget* sahip, const QString& anaBaslik)
{
    if (ctx().AktifSinavNo == 0 && anahtar != QLatin1String("C2") && anahtar != QLatin1String("S2")) {
        showBox(sahip,
                QStringLiteral("İçinde bulunduğunuz yıla ait tanımlı sınav bulunamadı.\r\n"
                               "İçinde bulunduğunuz yılda yeni sınav tanımlaması yapmadan çalışamazsınız."),
                QStringLiteral("Dikkat"), Icon::Information);
        return false;
    }
    return YetkiyiDenetle(anahtar, sahip, anaBaslik);
}
