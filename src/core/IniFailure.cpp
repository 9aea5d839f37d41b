#include "core/IniFailure.h"

#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/ProcessExit.h"

void IniHatasiylaBitir(const QString& aciklama)
{
    showBox(nullptr, aciklama, QString(), Icon::None);
    ProcessExit::endProgram();
}
