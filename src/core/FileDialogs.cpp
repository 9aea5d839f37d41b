#include "core/FileDialogs.h"

#include "core/PathBridge.h"
#include "platform/dialogs/FileDialogService.h"

QString KlasorSec(QWidget* sahip, const QString& mesaj)
{
    return FileDialogService::instance().chooseFolder(sahip, mesaj);
}

QVariant DizinSecDialog(QWidget* sahip, const QString& mesaj)
{
    return KlasorSec(sahip, mesaj);
}

QString DosyaAcDialog(QWidget* sahip, const QString& filtre, const QString& baslangicKlasoru,
                      const QString& varsayilanUzanti)
{
    FileRequest istek;
    istek.owner = sahip;
    istek.filter = filtre;
    istek.initialFolder = pathbridge::resolve(baslangicKlasoru);
    istek.defaultExtension = varsayilanUzanti;
    return FileDialogService::instance().openFile(istek).trimmed();
}
