#include "core/IniFailure.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/ProcessExit.h"

void IniHatasiylaBitir(const QString& aciklama)
{
    BoxRequest kutu;
    kutu.text = aciklama;
    MessageBoxService::instance().show(kutu);
    ProcessExit::endProgram();
}
