#include "lists/SiraliListeRaporlari.h"

#include "lists/ar_genel_KTT.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_genel_sirali_listex.h"
#include "lists/ar_okul_genel_sirali_liste.h"

#include <functional>

namespace {

using Yapici = std::function<std::unique_ptr<SiraliListeCercevesi>(const SiraliListeKaynagi&)>;

const QHash<QString, Yapici>& yapicilar()
{
    const auto yapici = []<typename T>() -> Yapici {
        return [](const SiraliListeKaynagi& k) { return std::make_unique<T>(k); };
    };
    static const QHash<QString, Yapici> tablo{
        {QStringLiteral("ar_okul_genel_sirali_liste"), yapici.operator()<ar_okul_genel_sirali_liste>()},
        {QStringLiteral("ar_okul_genel_sirali_liste_8"), yapici.operator()<ar_okul_genel_sirali_liste_8>()},
        {QStringLiteral("ar_genel_sirali_listex"), yapici.operator()<ar_genel_sirali_listex>()},
        {QStringLiteral("ar_genel_sirali_listex_8"), yapici.operator()<ar_genel_sirali_listex_8>()},
        {QStringLiteral("ar_genel_sirali_liste2x"), yapici.operator()<ar_genel_sirali_liste2x>()},
        {QStringLiteral("ar_genel_KTT"), yapici.operator()<ar_genel_KTT>()},
        {QStringLiteral("ar_genel_KTT_8"), yapici.operator()<ar_genel_KTT_8>()},
        {QStringLiteral("ar_Tel_genel_sirali_listex"), yapici.operator()<ar_Tel_genel_sirali_listex>()},
        {QStringLiteral("ar_Tel_genel_sirali_listex_8"), yapici.operator()<ar_Tel_genel_sirali_listex_8>()},
        {QStringLiteral("ar_genel_sirali_liste2x_8"), yapici.operator()<ar_genel_sirali_liste2x_8>()},
    };
    return tablo;
}

} // namespace

std::unique_ptr<SiraliListeCercevesi> SiraliListeYap(const QString& ad, const SiraliListeKaynagi& kaynak)
{
    const auto it = yapicilar().constFind(ad);
    return it == yapicilar().cend() ? nullptr : it.value()(kaynak);
}

QStringList SiraliListeAdlari()
{
    QStringList adlar = yapicilar().keys();
    adlar.sort();
    return adlar;
}
