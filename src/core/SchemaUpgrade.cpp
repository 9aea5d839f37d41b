#include "core/SchemaUpgrade.h"

#include "core/CevapDuzeniMetni.h"
#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/Islem.h"
#include "core/OkuyucuTablolari.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/VeritabaniSemasi.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QFile>

#include <algorithm>

namespace {

// A table definition is found without regard to case. A database without a table the program
// made in it is damaged, and told so, not as a missing item of a collection.
QString tabloTanimi(db::Database& vt, const QString& tablo)
{
    for (const QString& ad : vt.tableDefs().tableNames())
        if (ad.compare(tablo, Qt::CaseInsensitive) == 0)
            return ad;
    throw BozukVeritabaniHatasi(vt.path());
}

struct EklenenAlan {
    const char* tablo;
    const char* alan;
    qint16 boyut; // text of this size; 0: a Yes/No column
};

const EklenenAlan kStartupAlanlari[] = {{"SabitBilgiler", "EskiKonulariCagar", 0}};
const EklenenAlan kSinavAlanlari[] = {
    {"Kitap", "k_KazanimGuid", 250},
    {"cevrim", "VeliEMail", 250},
    {"OgrenciCevaplari", "KitapcikTuruTurkce", 1},
    {"OgrenciCevaplari", "KitapcikTuruMatematik", 1},
    {"OgrenciCevaplari", "KitapcikTuruFen", 1},
    {"OgrenciCevaplari", "KitapcikTuruSosyal", 1},
    {"OgrenciCevaplari", "KitapcikTuruYabanciDil", 1},
    {"OgrenciCevaplari", "KitapcikTuruDinKulturu", 1},
    {"OgrenciCevaplari", CevapDuzeniSutunu, 50},
};

// The index of the numbers of the answers rows that are sheets read (GirenCevapKosulu), as the
// template has it.
const QString GirenlerDiziniAdi = QStringLiteral("OgrenciCevaplari__girenler");

// Whether a column is missing, looked at without opening the file for writing: an exam that
// lacks nothing opens on a disk that takes no writes, and leaves no write behind. A file that
// cannot be looked at so is opened for writing, which tells why. `dizinEksik`, where given, is
// told from the same look whether the index of who sat is missing.
template <std::size_t N>
bool eksikVar(const QString& yol, const EklenenAlan (&alanlar)[N], bool* dizinEksik)
{
    VeritabaniSemasi sema;
    try {
        auto vt = BakmakIcinAc(yol);
        sema = SemaOku(*vt);
        if (dizinEksik)
            *dizinEksik = vt->openRecordset(QStringLiteral("select count(*) from sqlite_schema where type = 'index' "
                                                           "and name = ? collate nocase"),
                                            {GirenlerDiziniAdi}, db::RsType::Snapshot)
                              ->value(0)
                              .toInt()
                == 0;
        vt->close();
    } catch (const PlatformError&) {
        if (dizinEksik)
            *dizinEksik = true;
        return true;
    }
    for (const EklenenAlan& a : alanlar) {
        const auto tablo = sema.constFind(QString::fromLatin1(a.tablo).toLower());
        if (tablo == sema.cend() || !tablo->contains(QString::fromLatin1(a.alan).toLower()))
            return true;
    }
    return false;
}

bool alanVar(db::Database& vt, const QString& tablo, const QString& alan)
{
    for (const db::FieldInfo& f : vt.tableDefs().fields(tablo))
        if (f.name.compare(alan, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

template <std::size_t N>
void alanlariEkle(const QString& yol, const EklenenAlan (&alanlar)[N], bool* dizinEksik = nullptr)
{
    if (!eksikVar(yol, alanlar, dizinEksik))
        return;
    // The open runs the damage check first, with the template the file was made from: a damaged
    // file is told, and neither turned to WAL nor made a database.
    auto vt = db::Database::open(yol);
    // The answers' layout column and the layouts of the rows stored before it land together:
    // a column added without them would leave those rows to the length rule for good.
    const QString cevaplar = QStringLiteral("OgrenciCevaplari");
    const bool duzenEklenir = std::any_of(std::begin(alanlar), std::end(alanlar), [&](const EklenenAlan& a) {
        return QLatin1String(a.alan) == QLatin1String(CevapDuzeniSutunu);
    }) && !alanVar(*vt, tabloTanimi(*vt, cevaplar), QLatin1String(CevapDuzeniSutunu));
    Islem islem(*vt);
    for (const EklenenAlan& a : alanlar)
        AlanKontrolEkle(*vt, tabloTanimi(*vt, QLatin1String(a.tablo)), QLatin1String(a.alan),
                        a.boyut ? JetAlanTipi::Metin : JetAlanTipi::EvetHayir, a.boyut ? a.boyut : 1, true, false);
    if (duzenEklenir)
        EskiCevapDuzenleriniKaydet(*vt);
    islem.onayla();
    vt->close();
}

// The index of who sat, made in an exam of an earlier version that lacks it. It only makes the
// readings of who sat faster, so an exam where it cannot be made (a disk that takes no writes) is
// read as it stands, without it and without a word.
void girenlerDiziniEkle(const QString& yol)
{
    db::IndexSpec dizin;
    dizin.name = GirenlerDiziniAdi.mid(GirenlerDiziniAdi.indexOf(QStringLiteral("__")) + 2);
    dizin.fields = {QStringLiteral("ogr_numara")};
    dizin.where = QStringLiteral("ogr_cevap IS NOT NULL");
    try {
        auto vt = db::Database::open(yol);
        vt->tableDefs().createIndex(tabloTanimi(*vt, QStringLiteral("OgrenciCevaplari")), dizin);
        vt->close();
    } catch (const PlatformError&) {
    }
}

template <std::size_t N>
QStringList adlar(const EklenenAlan (&alanlar)[N])
{
    QStringList l;
    for (const EklenenAlan& a : alanlar)
        l << QLatin1String(a.tablo) + QLatin1Char('.') + QLatin1String(a.alan);
    return l;
}

} // namespace

QStringList StartupSonradanEklenenler()
{
    return adlar(kStartupAlanlari);
}

QStringList SinavSonradanEklenenler()
{
    return adlar(kSinavAlanlari) << QLatin1String(OkuyucuTepsisiTablosu) << QLatin1String(OkuyucuNumaralariTablosu);
}

std::optional<PlatformError> YeniAlanEkle()
{
    const auto& c = ctx();
    if (c.AktifSinavNo == 0)
        return std::nullopt;
    try {
        const QString startup = Fs::resolve(c.VeriYolu + QStringLiteral("\\STARTUP.MDB"));
        if (QFile::exists(startup))
            alanlariEkle(startup, kStartupAlanlari);

        const QString sinav = Fs::resolve(SinavKlasoru(c.AktifYil, c.AktifSinavNo) + QStringLiteral("\\sinav.mdb"));
        if (!QFile::exists(sinav))
            return std::nullopt;
        bool dizinEksik = false;
        alanlariEkle(sinav, kSinavAlanlari, &dizinEksik);
        OkuyucuTablolariniEkle(sinav);
        if (dizinEksik)
            girenlerDiziniEkle(sinav);
    } catch (const PlatformError& e) {
        if (!DepolamaHatasiniGoster(e))
            GenelHataGoster(e.number(), e.description(), QStringLiteral("YeniAlanEkle"), true);
        return e;
    }
    return std::nullopt;
}
