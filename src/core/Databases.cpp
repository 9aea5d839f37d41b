#include "core/Databases.h"

#include "core/ErrorReport.h"
#include "core/FileHelpers.h"
#include "core/KayitliSinavKopyasi.h"
#include "core/KomutHafizasi.h"
#include "core/SchemaUpgrade.h"
#include "core/SmsTables.h"
#include "core/ValueHelpers.h"
#include "core/VeritabaniSemasi.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "platform/db/Compact.h"
#include "platform/db/DamageCheck.h"
#include "platform/db/Database.h"
#include "platform/fs/FileTimes.h"
#include "platform/db/HotJournal.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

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
        throw PlatformError(53, QStringLiteral("File not found: ") + kaynak, kaynak);
    if (!Fs::copyFile(kaynak, hedef))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + Fs::resolve(hedef), Fs::resolve(hedef));
}

// A template's tables and columns, read once for each state of its file, and what a database
// made from it must hold with each list of what is added later (every store asks it again).
struct SablonKaydi {
    FileTimes dosya;
    VeritabaniSemasi sema;
    QHash<QStringList, db::ExpectedSchema> beklenenler;
};

SablonKaydi& sablonKaydi(const QString& sablon)
{
    static QHash<QString, SablonKaydi> onbellek;
    const QFileInfo bilgi(sablon);
    SablonKaydi& k = onbellek[bilgi.absoluteFilePath()];
    if (const FileTimes simdi = FileTimes::of(sablon); k.dosya != simdi || simdi.size < 0) {
        auto vt = BakmakIcinAc(sablon);
        k.sema = SemaOku(*vt);
        k.beklenenler.clear();
        vt->close();
        k.dosya = simdi;
    }
    return k;
}

// The open failure of each database told to the user in words, until the next open succeeds: a
// use of the database meanwhile stops with an error the reports say nothing more for.
std::optional<PlatformError> g_sinavAcmaHatasi;
std::optional<PlatformError> g_startupAcmaHatasi;

bool depolamaHatasiniSoyle(const PlatformError& e, std::optional<PlatformError>& soylenen)
{
    if (!DepolamaHatasiniGoster(e))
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
    if (!QFile::exists(Fs::resolve(yol))) {
        if (!KayitliSinavKopyasiniGeriKoy(klasor, yol))
            sablondanKopyala(kSinavSablonu, yol);
    } else {
        try {
            SinavVeritabaniBozuksaDurdur(yol);
        } catch (const PlatformError& e) {
            // A damaged database is looked after as a missing one: a compaction's backup of a
            // file left without tables goes back, another kept copy is named to the user. A file
            // that could not be settled for another cause (its cut write's journal on a full or
            // read-only disk) is no damaged one: it is told by its cause and keeps its place.
            if (storageCondition(e.number()) != StorageCondition::Damaged || !BozukSinavKopyasiniGeriKoy(klasor, yol))
                throw;
            SinavVeritabaniBozuksaDurdur(yol);
        }
    }
    // A failure told there stops the work that wanted the exam, so nothing is saved after it.
    if (const auto hata = YeniAlanEkle())
        throw PlatformError(SoylenmisHataNo, hata->description(), hata->file());
    // An exam on a disk or in a folder that takes no writes is opened to be read as it stands: a
    // connection for writing cannot read a file in WAL mode there, and a store then tells the
    // read-only cause.
    const QString dosya = Fs::resolve(yol);
    const bool yazilabilir = QFileInfo(dosya).isWritable() && QFileInfo(QFileInfo(dosya).path()).isWritable();
    c.SinavDb = yazilabilir ? db::Database::open(dosya) : BakmakIcinAc(dosya);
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
    ProgramVeritabaniBozuksaDurdur(yol);
    if (!TabloVarMi(yol, QStringLiteral("SMSLog")))
        SmsTablolariniOlustur(yol);
    c.StartupDb = db::Database::open(yol);
    c.StartupDbAcik = true;
    g_startupAcmaHatasi.reset();
}

} // namespace

PlatformError BozukVeritabaniHatasi(const QString& yol)
{
    const QString dosya = Fs::resolve(yol);
    return PlatformError(3049,
                         QStringLiteral("Cannot open database '%1'. It may not be a database that your "
                                        "application recognizes, or the file may be corrupt.")
                             .arg(dosya),
                         dosya);
}

db::ExpectedSchema SablonunBekledigi(const QString& sablonAdi, const QStringList& sonradanEklenenler)
{
    if (sablonAdi.isEmpty() || ctx().VeriYolu.isEmpty())
        return {};
    const QString sablon = Fs::resolve(ctx().VeriYolu + sablonAdi);
    if (!QFileInfo::exists(sablon))
        return {};
    SablonKaydi& kayit = sablonKaydi(sablon);
    if (const auto bilinen = kayit.beklenenler.constFind(sonradanEklenenler); bilinen != kayit.beklenenler.cend())
        return *bilinen;
    QSet<QString> eklenenler;
    for (const QString& e : sonradanEklenenler)
        eklenenler.insert(e.toLower());
    db::ExpectedSchema beklenen;
    const VeritabaniSemasi& sema = kayit.sema;
    for (auto it = sema.cbegin(); it != sema.cend(); ++it) {
        if (eklenenler.contains(it.key()))
            continue;
        QSet<QString>& alanlar = beklenen[it.key()];
        for (const QString& alan : it.value())
            if (!eklenenler.contains(it.key() + QLatin1Char('.') + alan))
                alanlar.insert(alan);
    }
    kayit.beklenenler.insert(sonradanEklenenler, beklenen);
    return beklenen;
}

namespace {

QStringList programSonradanEklenenler()
{
    // The SMS tables are made as the database opens when missing.
    return StartupSonradanEklenenler() << QStringLiteral("SMSLog") << QStringLiteral("SMSDetay");
}

// The program's own databases are held to their templates by the database layer at every open,
// whoever opens them: every exam's database, and the start-up and reader-form databases in the
// data root.
const bool g_sablonBeklentisi = [] {
    db::addExpectedSchema([](const QString& yol) -> db::ExpectedSchema {
        const QFileInfo dosya(yol);
        const QString ad = dosya.fileName().toLower();
        if (ad == QLatin1String("sinav.mdb"))
            return SablonunBekledigi(kSinavSablonu, SinavSonradanEklenenler());
        const bool kokte = dosya.absolutePath() == QFileInfo(StartupDbYolu()).absolutePath();
        if (ad == QLatin1String("startup.mdb") && kokte)
            return SablonunBekledigi(kStartupSablonu, programSonradanEklenenler());
        if (ad == QLatin1String("opform.mdb") && kokte)
            return SablonunBekledigi(QStringLiteral("\\OPFORM.MDX"));
        return {};
    });
    return true;
}();

// A journal of a write cut short that was not the file's own is set aside whoever opens the file;
// the user is told where it is kept, and the work goes on with the file as it stands.
const bool g_ayrilanGunluk = [] {
    db::onJournalSetAside([](const db::SetAsideJournal& gunluk) { KomuttaBirKezSoyle(AyrilanGunlukMesaji(gunluk)); });
    return true;
}();

} // namespace

void BozuksaDurdur(const QString& yol, const QString& sablonAdi, const QStringList& sonradanEklenenler)
{
    db::checkDamage(Fs::resolve(yol), SablonunBekledigi(sablonAdi, sonradanEklenenler));
}

void SinavVeritabaniBozuksaDurdur(const QString& yol)
{
    BozuksaDurdur(yol, kSinavSablonu, SinavSonradanEklenenler());
}

void ProgramVeritabaniBozuksaDurdur(const QString& yol)
{
    BozuksaDurdur(yol, kStartupSablonu, programSonradanEklenenler());
}

namespace {
db::Database& acikVeritabani(const std::unique_ptr<db::Database>& tutamak, const std::optional<PlatformError>& soylenen)
{
    if (tutamak && tutamak->isOpen())
        return *tutamak;
    if (soylenen)
        throw PlatformError(SoylenmisHataNo,
                            HataliVeritabaniAdi(*soylenen) + QStringLiteral(" açılamadı."));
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
