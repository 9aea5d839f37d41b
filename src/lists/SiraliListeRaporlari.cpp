#include "lists/SiraliListeRaporlari.h"

#include "lists/ar_genel_KTT.h"
#include "lists/ar_genel_sirali_liste2x.h"
#include "lists/ar_genel_sirali_listex.h"
#include "lists/ar_okul_genel_sirali_liste.h"

#include <functional>

std::unique_ptr<SiraliListeCercevesi> SiraliListeYap(const QString& ad, const SiraliListeKaynagi& kaynak)
{
    using Yapici = std::function<std::unique_ptr<SiraliListeCercevesi>(const SiraliListeKaynagi&)>;
    const auto yapici = []<typename T>() -> Yapici {
        return [](const SiraliListeKaynagi& k) { return std::make_unique<T>(k); };
    };
    static const QHash<QString, Yapici> yapicilar{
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
    const auto it = yapicilar.constFind(ad);
    return it == yapicilar.cend() ? nullptr : it.value()(kaynak);
}
