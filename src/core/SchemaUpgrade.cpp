#include "core/SchemaUpgrade.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>

namespace {

// The old engine found a table definition without regard to case and failed with 3265.
QString tabloTanimi(db::Database& vt, const QString& tablo)
{
    for (const QString& ad : vt.tableDefs().tableNames())
        if (ad.compare(tablo, Qt::CaseInsensitive) == 0)
            return ad;
    throw PlatformError(3265, QStringLiteral("Item not found in this collection."));
}

void metinAlaniEkle(db::Database& vt, const QString& tablo, const QString& alan, qint16 boyut)
{
    AlanKontrolEkle(vt, tabloTanimi(vt, tablo), alan, JetAlanTipi::Metin, boyut, true, false);
}

} // namespace

std::optional<PlatformError> YeniAlanEkle()
{
    const auto& c = ctx();
    if (c.AktifSinavNo == 0)
        return std::nullopt;
    try {
        const QString startup = Fs::resolve(c.VeriYolu + QStringLiteral("\\STARTUP.MDB"));
        if (QFile::exists(startup)) {
            auto vt = db::Database::open(startup);
            AlanKontrolEkle(*vt, tabloTanimi(*vt, QStringLiteral("SabitBilgiler")),
                            QStringLiteral("EskiKonulariCagar"), JetAlanTipi::EvetHayir, 1, true, false);
            vt->close();
        }

        const QString sinav = Fs::resolve(SinavKlasoru(c.AktifYil, c.AktifSinavNo) + QStringLiteral("\\sinav.mdb"));
        if (!QFile::exists(sinav))
            return std::nullopt;
        auto vt = db::Database::open(sinav);
        metinAlaniEkle(*vt, QStringLiteral("Kitap"), QStringLiteral("k_KazanimGuid"), 250);
        metinAlaniEkle(*vt, QStringLiteral("cevrim"), QStringLiteral("VeliEMail"), 250);
        for (const char* ders : {"Turkce", "Matematik", "Fen", "Sosyal", "YabanciDil", "DinKulturu"})
            metinAlaniEkle(*vt, QStringLiteral("OgrenciCevaplari"),
                           QStringLiteral("KitapcikTuru") + QLatin1String(ders), 1);
        vt->close();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("YeniAlanEkle"), true);
        return e;
    }
    return std::nullopt;
}
