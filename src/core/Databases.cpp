#include "core/Databases.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/KayitliSinavKopyasi.h"
#include "core/SchemaUpgrade.h"
#include "core/SmsTables.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Compact.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>

#include <optional>

namespace {

const QString kSinavSablonu = QStringLiteral("\\SINAV.mdx");
const QString kStartupSablonu = QStringLiteral("\\Startup.mdx");

// Copies a template to a database path that does not exist yet. QFile::copy writes through a
// temporary file and renames it, so a failed copy leaves no half database behind; the callers
// copy only where no database lies.
void sablondanKopyala(const QString& sablon, const QString& hedef)
{
    const QString kaynak = Fs::resolve(ctx().VeriYolu + sablon);
    if (!QFile::exists(kaynak))
        throw PlatformError(53, QStringLiteral("File not found: ") + kaynak);
    if (!Fs::copyFile(kaynak, hedef))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + Fs::resolve(hedef));
}

// The open failure of each database told to the user in words, until the next open succeeds: a
// use of the database meanwhile stops with an error the reports say nothing more for.
std::optional<PlatformError> g_sinavAcmaHatasi;
std::optional<PlatformError> g_startupAcmaHatasi;

bool depolamaHatasiniSoyle(const PlatformError& e, std::optional<PlatformError>& soylenen)
{
    if (!DepolamaHatasiniGoster(e.number(), e.description()))
        return false;
    soylenen = e;
    return true;
}

void veriHatasiGoster(const QString& ilkSatir, const PlatformError& e)
{
    MessageBoxService::instance().show({ilkSatir + QStringLiteral("\r\nHata: (%1) ").arg(e.number()) + e.description(),
                                        QString(), Buttons::Ok, Icon::Critical});
}

void sinavDbAc()
{
    auto& c = ctx();
    c.SinavDbAcik = false;
    c.SinavDb.reset();
    const QString klasor = SinavKlasoru(c.AktifYil, c.AktifSinavNo);
    // A folder that cannot be made fails the copy or the open below, which names it.
    (void)KlasorOlustur(klasor);
    const QString yol = klasor + QStringLiteral("\\SINAV.MDB");
    if (!QFile::exists(Fs::resolve(yol)) && !KayitliSinavKopyasiniGeriKoy(klasor, yol))
        sablondanKopyala(kSinavSablonu, yol);
    // A failure told there stops the work that wanted the exam, so nothing is saved after it.
    if (const auto hata = YeniAlanEkle())
        throw PlatformError(SoylenmisHataNo, hata->description());
    c.SinavDb = db::Database::open(Fs::resolve(yol));
    c.SinavDbAcik = true;
    g_sinavAcmaHatasi.reset();
}

void startupDbAc()
{
    auto& c = ctx();
    c.StartupDbAcik = false;
    c.StartupDb.reset();
    // A folder that cannot be made fails the copy or the open below, which names it.
    (void)KlasorOlustur(c.VeriYolu);
    const QString yol = StartupDbYolu();
    if (!QFile::exists(yol))
        sablondanKopyala(kStartupSablonu, c.VeriYolu + QStringLiteral("\\Startup.mdb"));
    if (!TabloVarMi(yol, QStringLiteral("SMSLog")))
        SmsTablolariniOlustur(yol);
    c.StartupDb = db::Database::open(yol);
    c.StartupDbAcik = true;
    g_startupAcmaHatasi.reset();
}

} // namespace

namespace {
db::Database& acikVeritabani(const std::unique_ptr<db::Database>& tutamak, const std::optional<PlatformError>& soylenen)
{
    if (tutamak && tutamak->isOpen())
        return *tutamak;
    if (soylenen)
        throw PlatformError(SoylenmisHataNo,
                            HataliVeritabaniAdi(soylenen->description()) + QStringLiteral(" açılamadı."));
    throw PlatformError(91, QStringLiteral("Object variable or With block variable not set"));
}
} // namespace

db::Database& startupDb()
{
    return acikVeritabani(ctx().StartupDb, g_startupAcmaHatasi);
}

db::Database& sinavDb()
{
    return acikVeritabani(ctx().SinavDb, g_sinavAcmaHatasi);
}

QString StartupDbYolu()
{
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\Startup.mdb"));
}

QString SinavKlasoru(const QString& yil, qint32 sinavNo)
{
    return ctx().VeriYolu + QStringLiteral("\\Data\\") + yil + QLatin1Char('\\') + QString::number(sinavNo);
}

QString SinavDbYolu(const QString& yil, const QString& sinavNo)
{
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\Data\\") + yil + QLatin1Char('\\') + sinavNo
                       + QStringLiteral("\\SINAV.MDB"));
}

void VeriDosyalariniAc(int mod)
{
    try {
        if (mod == SINAV_DB || mod == TUM_DB) {
            try {
                sinavDbAc();
            } catch (const PlatformError& e) {
                if (!depolamaHatasiniSoyle(e, g_sinavAcmaHatasi))
                    throw;
                return;
            }
        }
        if (mod == STARTUP_DB || mod == TUM_DB) {
            try {
                startupDbAc();
            } catch (const PlatformError& e) {
                if (!depolamaHatasiniSoyle(e, g_startupAcmaHatasi))
                    throw;
            }
        }
    } catch (const PlatformError& e) {
        veriHatasiGoster(QStringLiteral("Veri Dosyalarınız açılırken hata oluştu!"), e);
    }
}

void VeriDosyalariniKapat(int mod)
{
    auto& c = ctx();
    try {
        if ((mod == SINAV_DB || mod == TUM_DB) && c.SinavDbAcik) {
            c.SinavDb->close();
            c.SinavDb.reset();
            c.SinavDbAcik = false;
        }
        if ((mod == STARTUP_DB || mod == TUM_DB) && c.StartupDbAcik) {
            c.StartupDb->close();
            c.StartupDb.reset();
            c.StartupDbAcik = false;
        }
    } catch (const PlatformError& e) {
        veriHatasiGoster(QStringLiteral("Veri Dosyalarınız kapatılırken hata oluştu!"), e);
    }
}

bool SinavDbVarMi(const QString& yil, const QString& sinavNo)
{
    return QFile::exists(SinavDbYolu(yil, sinavNo));
}

bool AlanKontrolEkle(db::Database& veritabani, const QString& tablo, const QString& alan, int tip,
                     qint16 boyut, bool sifirUzunlukIzni, bool otomatikArtan)
{
    try {
        veritabani.tableDefs().field(tablo, alan);
        return true;
    } catch (const PlatformError& e) {
        if (e.number() != 3265)
            return false;
    }
    try {
        db::FieldSpec alanTanimi;
        alanTanimi.name = alan;
        alanTanimi.type = tip;
        if (tip == db::Text)
            alanTanimi.size = boyut;
        if (tip == db::Text || tip == db::Memo)
            alanTanimi.allowZeroLength = sifirUzunlukIzni;
        alanTanimi.autoIncrement = otomatikArtan
            && (tip == db::Byte || tip == db::Integer || tip == db::Long || tip == db::BigInt);
        veritabani.tableDefs().appendField(tablo, alanTanimi);
        return true;
    } catch (const PlatformError&) {
        return false;
    }
}

void DatabaseCompactYap()
{
    try {
        // The state before the last compaction is deleted only once the new one is in place.
        const QString klasor = SinavKlasoru(ctx().AktifYil, ctx().AktifSinavNo);
        db::compactWithBackup(Fs::resolve(klasor + QStringLiteral("\\sinav.mdb")));
    } catch (const PlatformError& e) {
        if (e.number() == 75) {
            MessageBoxService::instance().show({QStringLiteral("Database başka bir bölümde kullanılıyor.\r\n"
                                                               "Program Compact işlemini şu an için yapamıyor."),
                                                QStringLiteral("Dikkat!"), Buttons::Ok, Icon::Critical});
            return;
        }
        GenelHataGoster(e.number(), e.description(), QStringLiteral("DatabaseCompactYap"), true);
    }
}

void SinavTarihiGuncelle(qint32 sinavNo, const QString& tarih, const QString& yil)
{
    const QString sql = QStringLiteral("Update SabitBilgiler set Sb_SinavTar = ?");
    const QVariantList deger{N_TVAR(tarih)};
    auto& c = ctx();
    if (yil == c.AktifYil && sinavNo == c.AktifSinavNo) {
        sinavDb().execute(sql, deger, db::FailOnError);
        return;
    }
    const QString yol = SinavDbYolu(yil, QString::number(sinavNo));
    if (!QFile::exists(yol))
        return;
    auto vt = db::Database::open(yol);
    vt->execute(sql, deger, db::FailOnError);
    vt->close();
}

SinavDbOturumu::SinavDbOturumu()
{
    if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

SinavDbOturumu::~SinavDbOturumu()
{
    if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}
