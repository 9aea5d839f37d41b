#include "core/window/Kutular.h"

#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"

QString KullanilamayanIslevMesaji()
{
    return QStringLiteral("Bu işlev henüz kullanılamıyor.");
}

void IslevHenuzYok(QWidget* sahip)
{
    showBox(sahip, KullanilamayanIslevMesaji(), QStringLiteral("Dikkat"), Icon::Information);
}

bool YazmaYetkisiKontrol(QWidget* sahip)
{
    if (ctx().YazmaYetkisi)
        return true;
    showBox(sahip, QStringLiteral("Bu programda yazma yetkiniz yok. Lütfen Sistem yetkilisi ile görüşünüz."),
            QStringLiteral("Uyarı"), Icon::None);
    return false;
}

bool KaydetmeYetkisiKontrol(QWidget* sahip, const QString& baslik)
{
    if (ctx().YazmaYetkisi)
        return true;
    showBox(sahip, QStringLiteral("Programa kaydetme yetkiniz yok!\r\nSistem yetkilisiyle görüşünüz."), baslik,
            Icon::Information);
    return false;
}
