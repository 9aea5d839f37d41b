#include "core/window/SayiKutusu.h"

#include "platform/dialogs/MessageBoxService.h"

#include <QLineEdit>

std::optional<qint64> KutudakiSayi(QWidget* sahip, QLineEdit* kutu, SayiAraligi aralik)
{
    if (const auto sayi = AraliktakiSayi(kutu->text(), aralik))
        return sayi;
    showBox(sahip, AralikDisiMesaji(aralik), QStringLiteral("Dikkat"), Icon::Exclamation);
    kutu->setFocus();
    kutu->selectAll();
    return std::nullopt;
}
