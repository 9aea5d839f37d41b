#include "curriculum/KazanimVeritabani.h"

#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "core/ValueHelpers.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "curriculum/AcikKazanimBaglantisi.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

std::unique_ptr<db::Database> KazanimBaglantisi;

namespace {

const QString kSablonAdi = QStringLiteral("\\KAZANIM.MDX");

// The catalogue in its usual place is held to its template by the database layer at every open,
// whoever opens it.
const bool g_sablonBeklentisi = [] {
    db::addExpectedSchema([](const QString& yol) {
        return QFileInfo(yol).fileName().compare(QLatin1String("KAZANIM.MDB"), Qt::CaseInsensitive) == 0
            ? SablonunBekledigi(kSablonAdi)
            : db::ExpectedSchema();
    });
    return true;
}();

QString klasorlu(const QString& kok, const QString& ad)
{
    return kok.endsWith(QLatin1Char('\\')) || kok.endsWith(QLatin1Char('/')) ? kok + ad
                                                                               : kok + QLatin1Char('\\') + ad;
}

// The catalogue file opened read-only: nothing of it is written, an empty file is not turned into
// a database nor another program's file touched.
std::unique_ptr<db::Database> saltOkunurAc(const QString& yol)
{
    db::OpenOptions saltOkunur;
    saltOkunur.readOnly = true;
    return db::Database::open(Fs::resolve(BaglantiVeriKaynagi(KazanimBaglantiMetni(yol))), saltOkunur);
}

// A read-only connection of its own for one look-up; none, after the one box that names the
// path, when the catalogue cannot be used (KatalogKullanilabilir).
std::unique_ptr<db::Database> okumaBaglantisi(const QString& yol)
{
    if (!KatalogKullanilabilir(yol))
        return nullptr;
    return saltOkunurAc(yol);
}

} // namespace

bool KatalogVarMi(const QString& yol, QWidget* sahip)
{
    const FileState durum = FileState::of(yol);
    if (durum.readable())
        return true;
    showBox(sahip, durum.missing() ? Fs::display(yol) + QStringLiteral("Dosyası Bulunamadı") : durum.message(), QString(),
            Icon::None);
    return false;
}

bool KatalogKullanilabilir(const QString& yol, QWidget* sahip)
{
    if (!KatalogVarMi(yol, sahip))
        return false;
    try {
        // Every table and column of the template; without one, the column every look-up reads.
        BozuksaDurdur(BaglantiVeriKaynagi(KazanimBaglantiMetni(yol)), kSablonAdi);
        auto vt = saltOkunurAc(yol);
        vt->openRecordset(QStringLiteral("SELECT GUID FROM KV_Kazanimlar WHERE 1=0"), db::RsType::Snapshot)->close();
        vt->close();
        return true;
    } catch (const PlatformError& e) {
        // A file that could not be settled for another cause (its cut write's journal on a full
        // or read-only disk) is told by that cause, not as a file of another kind.
        const auto neden = storageCondition(e.number());
        if (const QString gunluk = GunlukUygulanamadiMesaji(e); !gunluk.isEmpty())
            showBox(sahip, gunluk, QString(), Icon::None);
        else
            showBox(sahip,
                Fs::display(yol) + QStringLiteral(" Dosyası Açılamadı: ") +
                    (neden && *neden != StorageCondition::Damaged ? DepolamaNedeni(e.number())
                                                                  : QStringLiteral("bir kazanım veri tabanı değil ya da bozuk")) +
                    QStringLiteral("."),
                QString(), Icon::None);
        return false;
    }
}

bool KazanimBaglantisiAcik()
{
    return KazanimBaglantisi && KazanimBaglantisi->isOpen();
}

QString KvsIniYolu()
{
    return ctx().VeriYolu + QStringLiteral("KVS.INI");
}

QString KazanimDbYolu()
{
    const QString yol = IniOkuYaz(QStringLiteral("GET"), KvsIniYolu(), QStringLiteral("KAZANIMDB"), QStringLiteral("DBPATH"));
    return yol.isEmpty() ? klasorlu(ctx().VeriYolu, QStringLiteral("KAZANIM.MDB")) : yol;
}

QString KazanimSablonYolu()
{
    return ctx().VeriYolu + QStringLiteral("\\KAZANIM.MDX");
}

QString KazanimBaglantiMetni(const QString& yol)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + yol +
           QStringLiteral(";Persist Security Info=False;Jet OLEDB:Database Password=''");
}

QString BaglantiVeriKaynagi(const QString& baglantiMetni)
{
    static const QRegularExpression kaynak(QStringLiteral("(?:^|;)\\s*Data Source\\s*=([^;]*)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = kaynak.match(baglantiMetni);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

bool OpenIndexMdb(std::unique_ptr<db::Database>& baglanti, const QString& yol)
{
    try {
        baglanti.reset();
        const QString dosya = Fs::resolve(BaglantiVeriKaynagi(KazanimBaglantiMetni(yol)));
        BozuksaDurdur(dosya, kSablonAdi);
        baglanti = db::Database::open(dosya);
        return true;
    } catch (const PlatformError& e) {
        if (!DepolamaHatasiniGoster(e))
            GenelHataGoster(e.number(), e.description(), QStringLiteral("Open index.mdb"), true);
        return false;
    }
}

namespace {
// The last open of the shared connection failed, and the user was told why.
bool g_acilisiSoylendi = false;
} // namespace

db::Database& AcikKazanimBaglantisi()
{
    if (KazanimBaglantisiAcik())
        return *KazanimBaglantisi;
    if (g_acilisiSoylendi)
        throw PlatformError(SoylenmisHataNo, KatalogVeritabaniAdi() + QStringLiteral(" açılamadı."));
    throw PlatformError(3704, QStringLiteral("Kazanım veri tabanı açık değil."));
}

void OpenKazanimMdb()
{
    g_acilisiSoylendi = true; // every way out below but the open tells the user
    try {
        const QString yol = KazanimDbYolu();
        // Only a catalogue that is not there is made from the template: one that cannot be read is
        // told below, never replaced by an empty copy.
        if (FileState::of(yol).missing()) {
            const QString sablon = KazanimSablonYolu();
            if (const FileState s = FileState::of(sablon); !s.readable()) {
                showBox(nullptr,
                        s.missing() ? QStringLiteral("Dosya Yolu : ") + sablon + QStringLiteral("\r\ndosyası bulunamadı.!")
                                    : s.message(),
                        QString(), Icon::Critical);
                return;
            }
            const QString hedef = Fs::resolve(yol);
            if (!Fs::mkpath(QFileInfo(hedef).path()) || !Fs::copyFile(sablon, hedef))
                throw PlatformError(75, QStringLiteral("Yol/Dosya erişim hatası: ") + hedef, hedef);
            // The copy is made writable for its user; a template that was read-only is told at the
            // first write into the catalogue.
            (void)Fs::setPermissions(hedef, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        KazanimBaglantisi.reset();
        if (!KatalogKullanilabilir(yol))
            return;
        KazanimBaglantisi = db::Database::open(Fs::resolve(BaglantiVeriKaynagi(KazanimBaglantiMetni(yol))));
        g_acilisiSoylendi = false;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("OpenKazanimMdb"), true);
    }
}

void CloseKazanimMdb()
{
    if (KazanimBaglantisiAcik())
        KazanimBaglantisi->close();
    KazanimBaglantisi.reset();
}

QString KazanimGetir(const QString& guid)
{
    if (guid.isEmpty())
        return {};
    auto baglanti = okumaBaglantisi(KazanimDbYolu());
    if (!baglanti)
        return {};
    auto rs = baglanti->openRecordset(QStringLiteral("SELECT Kazanim FROM KV_Kazanimlar WHERE GUID = ?"), {guid},
                                      db::RsType::Snapshot);
    const QString sonuc = rs->eof() || rs->value(0).isNull() ? QString() : rs->value(0).toString();
    rs->close();
    baglanti->close();
    return sonuc;
}

QString KonuBasligiGetir(qint32 seviyeNo, qint32 uniteNo, qint32 bankaNo, qint32 konuId)
{
    auto baglanti = okumaBaglantisi(KazanimDbYolu());
    if (!baglanti)
        return {};
    auto rs = baglanti->openRecordset(
        QStringLiteral("Select (B.Adi & ' ' & U.Adi & ' ' & K.Adi) as aranan "
                       "from kv_seviyeler S, KV_Bankalar B, KV_Uniteler U, KV_Konular K, KV_Altkonu A "
                       "where s.no=b.seviyeno and b.seviyeno=u.unite_kodu and b.seviyeno=k.seviyeno and s.no=? "
                       "and b.bankano=u.bankano and u.bankano=k.bankaID and K.bankaID=? and u.unite_no=? and k.ID=? "
                       "group by (B.Adi & ' ' & U.Adi & ' ' & K.Adi)"),
        {seviyeNo, bankaNo, uniteNo, konuId}, db::RsType::Snapshot);
    const QString sonuc = rs->eof() ? QString() : N_TVAR(rs->value(0));
    rs->close();
    baglanti->close();
    return sonuc;
}

QHash<QString, QString> KazanimlariGetir(const QStringList& guidler)
{
    QHash<QString, QString> metinler;
    for (const QString& guid : guidler)
        metinler.insert(guid, QString());
    if (guidler.isEmpty())
        return metinler;
    auto baglanti = okumaBaglantisi(KazanimDbYolu());
    if (!baglanti)
        return metinler;
    {
        db::Statement sorgu(*baglanti, QStringLiteral("SELECT Kazanim FROM KV_Kazanimlar WHERE GUID = ?"));
        for (auto it = metinler.begin(); it != metinler.end(); ++it) {
            if (it.key().isEmpty())
                continue;
            sorgu.query({it.key()});
            if (sorgu.next() && sorgu.value(0).isValid())
                it.value() = sorgu.value(0).toString();
        }
    }
    baglanti->close();
    return metinler;
}
