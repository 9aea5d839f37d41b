#include "core/window/SayiKutusu.h"

#include "platform/dialogs/MessageBoxService.h"

#include <QLineEdit>

namespace {

void reddet(QWidget* sahip, QLineEdit* kutu, const QString& mesaj)
{
    showBox(sahip, mesaj, QStringLiteral("Dikkat"), Icon::Exclamation);
    kutu->setFocus();
    kutu->selectAll();
}

} // namespace

std::optional<qint64> KutudakiOgrenciNumarasi(QWidget* sahip, QLineEdit* kutu)
{
    if (const OkunanSayi numara = OgrenciNumarasiOku(kutu->text()); numara.tamam())
        return numara.sayi;
    reddet(sahip, kutu, OgrenciNumarasiMesaji());
    return std::nullopt;
}

bool SayiAlanlariUygun(QWidget* sahip, std::initializer_list<SayiAlani> alanlar)
{
    for (const SayiAlani& a : alanlar) {
        const QString metin = a.kutu->text();
        if (metin.trimmed().isEmpty())
            continue;
        const QString neden =
            a.ondalik ? OndalikRetNedeni(metin, a.aralik) : SayiRetNedeni(TamSayiOku(metin, a.aralik), a.aralik);
        if (!neden.isEmpty()) {
            reddet(sahip, a.kutu, QStringLiteral("%1 %2.").arg(a.ad.trimmed(), neden));
            return false;
        }
    }
    return true;
}

bool NumaraAraligiUygun(QWidget* sahip, const std::array<QLineEdit*, 2>& kutular, const QString& basAdi,
                        const QString& bitAdi)
{
    return SayiAlanlariUygun(sahip, {{kutular[0], basAdi, ListeNumarasiAraligi}, {kutular[1], bitAdi, ListeNumarasiAraligi}});
}
