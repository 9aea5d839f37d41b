#include "core/window/SayiKutusu.h"

#include "platform/dialogs/MessageBoxService.h"

#include <QLineEdit>

std::optional<qint64> KutudakiOgrenciNumarasi(QWidget* sahip, QLineEdit* kutu)
{
    if (const OkunanSayi numara = OgrenciNumarasiOku(kutu->text()); numara.tamam())
        return numara.sayi;
    showBox(sahip, OgrenciNumarasiMesaji(), QStringLiteral("Dikkat"), Icon::Exclamation);
    kutu->setFocus();
    kutu->selectAll();
    return std::nullopt;
}
