#include "core/window/WriteRight.h"

#include "core/WorkingContext.h"
#include "platform/dialogs/MessageBoxService.h"

bool YazmaYetkisiVarMi(QWidget* sahip)
{
    if (ctx().YazmaYetkisi)
        return true;
    MessageBoxService::instance().show(
        {QStringLiteral("Programa kaydetme yetkiniz yok. Lütfen sistem yetkilisi ile görüşünüz."),
         QStringLiteral("Dikkat!"), Buttons::Ok, Icon::Critical, 0, sahip});
    return false;
}

bool KaydetmeSorulur()
{
    return ctx().YazmaYetkisi;
}
