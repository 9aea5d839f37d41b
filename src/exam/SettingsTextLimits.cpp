#include "exam/SettingsTextLimits.h"

#include "exam/EditorDb.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/TableDefs.h"
#include "platform/error/PlatformError.h"

#include <algorithm>

namespace {

struct Sutun {
    const char* tablo;
    const char* ad;
};

struct MetinYeri {
    const char* ad;          // as the windows caption the box
    Sutun sinav, startup;    // its column in the exam database and in the start-up database
};

const std::array<MetinYeri, AyarMetniSayisi>& yerler()
{
    static const std::array<MetinYeri, AyarMetniSayisi> y{{
        {"Kurum İsmi", {"SabitBilgiler", "Sb_OkulIsim"}, {"SabitBilgiler", "Sb_OkulIsim"}},
        {"Şehir", {"SabitBilgiler", "Sb_Sehir"}, {"SabitBilgiler", "Sb_Sehir"}},
        {"İlçe", {"SabitBilgiler", "Sb_Ilce"}, {"SabitBilgiler", "Sb_Ilce"}},
        {"Kurum Müdürü", {"SabitBilgiler", "Sb_OkulMuduru"}, {"SabitBilgiler", "Sb_OkulMuduru"}},
        {"Kurum Müdür Yardımcısı", {"SabitBilgiler", "Sb_MudurYardimcisi"}, {"SabitBilgiler", "Sb_MudurYardimcisi"}},
        {"Sınav Açıklaması", {"SabitBilgiler", "Sb_SinavAck"}, {"Sinavlar", "SinavAck"}},
    }};
    return y;
}

int sutunBoyu(db::Database& vt, const Sutun& s)
{
    return MetinSutunuBoyu(vt, QLatin1String(s.tablo), QLatin1String(s.ad));
}

} // namespace

int MetinSutunuBoyu(db::Database& vt, const QString& tablo, const QString& sutun)
{
    try {
        const db::FieldInfo alan = db::TableDefs(vt).field(tablo, sutun);
        if (alan.type != db::Text)
            return 0;
        return alan.size > 0 ? alan.size : 255;
    } catch (const PlatformError&) {
        return 0;
    }
}

int SikiSinir(int a, int b)
{
    if (a <= 0)
        return b;
    if (b <= 0)
        return a;
    return std::min(a, b);
}

AyarMetniSinirlari AyarMetniSinirlariniOku(const QString& sinavDbYolu)
{
    AyarMetniSinirlari sinirlar{};
    EditorDb sinav(sinavDbYolu);
    const bool startupAcikti = ctx().StartupDbAcik;
    if (!startupAcikti)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        for (int i = 0; i < AyarMetniSayisi; ++i)
            sinirlar[i] = SikiSinir(sutunBoyu(sinav.vt(), yerler()[i].sinav), sutunBoyu(startupDb(), yerler()[i].startup));
    } catch (...) {
        if (!startupAcikti)
            VeriDosyalariniKapat(STARTUP_DB);
        throw;
    }
    if (!startupAcikti)
        VeriDosyalariniKapat(STARTUP_DB);
    return sinirlar;
}

std::optional<UzunAyarMetni> UzunAyarMetniBul(const AyarMetinleri& metinler, const AyarMetniSinirlari& sinirlar)
{
    for (int i = 0; i < AyarMetniSayisi; ++i)
        if (sinirlar[i] > 0 && metinler[i].size() > sinirlar[i])
            return UzunAyarMetni{AyarMetni(i), QString::fromUtf8(yerler()[i].ad)
                                                   + QStringLiteral(" en fazla %1 karakter olabilir. Lütfen kısaltınız.")
                                                         .arg(sinirlar[i])};
    return std::nullopt;
}
