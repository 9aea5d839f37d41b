#include "shell/PencereTablosu.h"

#include "platform/dialogs/MessageBoxService.h"

#include <QHash>

namespace {

const QHash<QString, PencereAcici>& tablo()
{
    static const QHash<QString, PencereAcici> acicilar{
    };
    return acicilar;
}

} // namespace

const PencereAcici* PencereAcicisi(const QString& anahtar)
{
    auto it = tablo().constFind(anahtar);
    return it == tablo().cend() ? nullptr : &it.value();
}

QString KullanilamayanIslevMesaji()
{
    return QStringLiteral("Bu işlev henüz kullanılamıyor.");
}

bool PencereAc(const QString& anahtar, QWidget* sahip)
{
    if (const PencereAcici* ac = PencereAcicisi(anahtar)) {
        (*ac)(sahip);
        return true;
    }
    BoxRequest kutu;
    kutu.text = KullanilamayanIslevMesaji();
    kutu.title = QStringLiteral("Dikkat");
    kutu.icon = Icon::Information;
    kutu.owner = sahip;
    MessageBoxService::instance().show(kutu);
    return false;
}
