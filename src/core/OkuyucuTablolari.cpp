#include "core/OkuyucuTablolari.h"

#include "core/Islem.h"
#include "core/VeritabaniSemasi.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

namespace {

db::FieldSpec alan(const char* ad, int tip)
{
    db::FieldSpec f;
    f.name = QLatin1String(ad);
    f.type = tip;
    return f;
}

bool ikisiDeVar(db::Database& vt)
{
    auto& tanimlar = vt.tableDefs();
    return tanimlar.exists(QLatin1String(OkuyucuTepsisiTablosu)) && tanimlar.exists(QLatin1String(OkuyucuNumaralariTablosu));
}

} // namespace

void OkuyucuTablolariniEkle(const QString& yol)
{
    try {
        auto bakilan = BakmakIcinAc(yol);
        const bool var = ikisiDeVar(*bakilan);
        bakilan->close();
        if (var)
            return;
    } catch (const PlatformError&) {
        // Opened for writing below, which tells why it cannot be.
    }
    auto vt = db::Database::open(yol);
    auto& tanimlar = vt->tableDefs();
    Islem islem(*vt);
    if (!tanimlar.exists(QLatin1String(OkuyucuTepsisiTablosu))) {
        db::TableSpec t;
        t.name = QLatin1String(OkuyucuTepsisiTablosu);
        t.fields = {alan("Sira", db::Long), alan("Kayit", db::Memo), alan("MetinDosyasi", db::Memo)};
        tanimlar.createTable(t);
    }
    if (!tanimlar.exists(QLatin1String(OkuyucuNumaralariTablosu))) {
        db::TableSpec t;
        t.name = QLatin1String(OkuyucuNumaralariTablosu);
        t.fields = {alan("Sira", db::Long), alan("Numara", db::Long), alan("Bekliyor", db::Boolean),
                    alan("Verildi", db::Boolean)};
        tanimlar.createTable(t);
    }
    islem.onayla();
    vt->close();
}
