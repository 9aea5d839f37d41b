#include "core/ErrorReport.h"

#include "core/Databases.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/IniAccess.h"
#include "core/KomutHafizasi.h"
#include "core/WorkingContext.h"
#include "platform/db/HotJournal.h"
#include "platform/db/PairJournal.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/dialogs/UserCommand.h"
#include "platform/error/ErrorBarrier.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"
#include "platform/shell/ProcessExit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>


namespace {

bool islenenDepolamaHatasiniGoster(int hataNo, const QString& hataAciklamasi);

QString raporMetni(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi)
{
    const QString crlf = QStringLiteral("\r\n");
    const QString programAdi = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return QStringLiteral(" HATA OLUSAN ") + crlf + crlf
        + QStringLiteral(" Program Adi    : ") + programAdi + crlf
        + QStringLiteral(" Rutin Adi      : ") + rutinAdi + crlf
        + QStringLiteral(" Hata Kodu      : ") + QString::number(hataNo) + crlf
        + QStringLiteral(" Hata Aciklamasi: ") + crlf
        + hataAciklamasi + crlf;
}

void goster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi, bool devamVar)
{
    CursorService::set(Pointer::Default);
    // A held, full or foreign database is the user's to mend: told in words, and the program
    // stays up where the caller can go on.
    if (islenenDepolamaHatasiniGoster(hataNo, hataAciklamasi)) {
        if (!devamVar)
            ProcessExit::endProgram();
        return;
    }
    if (showBox(nullptr, raporMetni(hataNo, hataAciklamasi, rutinAdi), QStringLiteral("Genel HATA"), Icon::Critical,
                Buttons::OkCancel)
        == Answer::Cancel)
        ProcessExit::endProgram();
    if (!devamVar) {
        CursorService::set(Pointer::Default);
        ProcessExit::endProgram();
    }
}


// The texts told within the user's command that runs now: a window's loading or a run meets one
// failing database at every list it reads, by many roads, and lets events through while it
// works; the user is told each failure once. The memory ends with the user's next command (a key
// or a mouse button pressed), so that command tells it again.
struct Soylenenler {
    quint64 komut = 0;
    QSet<QString> metinler;
    int bozuklar = 0; // the damaged databases met, each time told or met again
};

Soylenenler& soylenenler()
{
    static Soylenenler s;
    if (s.komut != UserCommand::current())
        s = {UserCommand::current(), {}};
    return s;
}

bool birKezSoyle(const QString& mesaj, Icon simge = Icon::Exclamation)
{
    if (mesaj.isEmpty())
        return false;
    Soylenenler& s = soylenenler();
    if (s.metinler.contains(mesaj))
        return true;
    CursorService::set(Pointer::Default);
    showBox(nullptr, mesaj, QStringLiteral("Dikkat"), simge);
    // Read after the box: the press that closed it answered it, and began nothing.
    if (s.komut != UserCommand::current())
        s = {UserCommand::current(), {}};
    s.metinler.insert(mesaj);
    return true;
}

} // namespace

bool KomuttaBirKezSoyle(const QString& mesaj, Icon simge)
{
    return birKezSoyle(mesaj, simge);
}

bool KomuttaSoylendi()
{
    return !soylenenler().metinler.isEmpty();
}

int KomuttaSoylenenBozukluklar()
{
    return soylenenler().bozuklar;
}

bool DerlenmisMi()
{
    return true;
}

void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi)
{
    goster(hataNo, hataAciklamasi, rutinAdi, false);
}

void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi,
                     const QVariant& /*devamEt: only its presence counts*/)
{
    goster(hataNo, hataAciklamasi, rutinAdi, true);
}

bool VeritabaniKullanimdaMi(int hataNo)
{
    return storageCondition(hataNo) == StorageCondition::Held;
}

QString SinavVeritabaniAdi()
{
    return QStringLiteral("Sınavın veritabanı");
}

QString ProgramVeritabaniAdi()
{
    return QStringLiteral("Programın ana veritabanı");
}

QString DersaneVeritabaniAdi()
{
    return QStringLiteral("Dezizudo programının veritabanı");
}

QString KatalogVeritabaniAdi()
{
    return QStringLiteral("Kazanım kataloğu");
}

QString KullanimdaMesaji(const QString& veritabani, const QString& kaydedilmeyen)
{
    return veritabani + QStringLiteral(" başka bir program tarafından kullanılıyor. ") + kaydedilmeyen
        + QStringLiteral(" kaydedilmedi.\r\nVeritabanını kullanan programı kapatıp işlemi yeniden deneyiniz.");
}

namespace {

// The file of the error being handled, when the number and text given are that error's: the
// layer that threw it knew which file failed. Empty outside a handler, or for another error.
QString islenenHataninDosyasi(int hataNo, const QString& hataAciklamasi)
{
    const std::exception_ptr islenen = std::current_exception();
    if (!islenen)
        return {};
    try {
        std::rethrow_exception(islenen);
    } catch (const PlatformError& e) {
        if (e.number() == hataNo && e.description() == hataAciklamasi)
            return e.file();
    } catch (...) {
    }
    return {};
}

QString hataliVeritabaniAdi(const QString& yol, const QString& bilinmeyen)
{
    if (yol.isEmpty())
        return bilinmeyen;
    const QFileInfo dosya(QString(yol).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString kucuk = dosya.fileName().toLower();
    // A file or folder of the file layer, no database, is named by its whole path.
    if (!kucuk.contains(QRegularExpression(QStringLiteral("\\.md[bx]$"))))
        return QStringLiteral("\"%1\"").arg(Fs::display(yol));
    // Another exam's database is named by its place, not taken for the working one.
    if (kucuk == QLatin1String("sinav.mdb")
        && (ctx().AktifSinavNo == 0
            || dosya.absoluteFilePath().compare(
                   QFileInfo(SinavDbYolu(ctx().AktifYil, QString::number(ctx().AktifSinavNo))).absoluteFilePath(),
                   Qt::CaseInsensitive) == 0))
        return SinavVeritabaniAdi();
    if (kucuk == QLatin1String("sinav.mdx"))
        return QStringLiteral("Sınavların şablon veritabanı");
    if (kucuk == QLatin1String("startup.mdb"))
        return ProgramVeritabaniAdi();
    if (kucuk == QLatin1String("dersane.mdb"))
        return DersaneVeritabaniAdi();
    if (kucuk == QLatin1String("kazanim.mdb"))
        return KatalogVeritabaniAdi();
    return QStringLiteral("\"%1\" veritabanı").arg(kucuk == QLatin1String("sinav.mdb") ? Fs::display(yol) : dosya.fileName());
}

// The last line of a box that names a database by its part: where its file lies, whole, for the
// user to find it; nothing when the name is the path already or no file is named.
QString yolSatiri(const QString& ad, const QString& yol)
{
    const bool yolMu = yol.contains(QLatin1Char('/')) || yol.contains(QLatin1Char('\\'));
    if (!yolMu || ad.contains(Fs::display(yol)))
        return {};
    return QStringLiteral("\r\nDosya: ") + Fs::display(yol);
}

// The file layer's own numbers (disk full, file or path not found, no permission, no access) lie
// below the database engine's, and they carry the very file or folder that failed: that
// name is told, not the database the caller meant to write, which may be another.
QString yazilamayanAdi(const PlatformError& hata, const QString& veritabani)
{
    constexpr int kMotorHatalari = 3000;
    return hata.number() < kMotorHatalari ? hataliVeritabaniAdi(hata.file(), veritabani)
                                          : veritabani;
}

QString herhangiVeritabaniAdi(const QString& yol)
{
    return hataliVeritabaniAdi(yol, QStringLiteral("Programın veritabanlarından biri"));
}

} // namespace

QString HataliVeritabaniAdi(const PlatformError& hata)
{
    return herhangiVeritabaniAdi(hata.file());
}

namespace {

// The journal of a change written to two databases, which stays beside the first while it cannot
// be removed: no database, and not missing; its database cannot be opened until it is gone.
QString gunlukSilinemediMesaji(const QString& gunluk)
{
    const QString ek = db::PairJournal::journalPath(QString());
    if (!gunluk.endsWith(ek, Qt::CaseInsensitive))
        return {};
    const QString veritabani = gunluk.chopped(ek.size());
    return hataliVeritabaniAdi(veritabani, QStringLiteral("Veritabanı"))
        + QStringLiteral(" açılamadı: yanındaki değişiklik günlüğü \"") + Fs::display(gunluk)
        + QStringLiteral("\" silinemedi; dosya ya da klasörü salt okunur ya da başka bir program tarafından "
                         "kullanılıyor. Hiçbir değişiklik kaydedilmedi.\r\nGünlüğü kullanan programı kapatıp ya da "
                         "klasöre yazma izni verip işlemi yeniden deneyiniz.");
}

// The journal of a write cut short that was left beside its database, unplayed, for a cause the
// user can mend (HotJournal.h): the database could not be opened. Empty for any other file.
QString gunlukUygulanamadiMesaji(int hataNo, const QString& gunluk)
{
    const QString ek = QStringLiteral("-journal");
    if (!gunluk.endsWith(ek) || !storageCondition(hataNo))
        return {};
    const QString ad = hataliVeritabaniAdi(gunluk.chopped(ek.size()), QStringLiteral("Veritabanı"));
    const QString neden = storageCondition(hataNo) == StorageCondition::Full
                              ? QStringLiteral("dosyaya ait olduğu bir kopyasında sınanacaktı, ancak diskte bu kopya için "
                                               "yer kalmadı")
                              : DepolamaNedeni(hataNo);
    // What to do about the cause, as a failed save of the database is told.
    const QString oneri = KayitHatasiMesaji(hataNo, ad, QStringLiteral("Hiçbir değişiklik")).section(QStringLiteral("\r\n"), -1);
    return ad + QStringLiteral(" açılamadı: yanındaki yarım kalmış bir kaydın günlüğü (\"") + Fs::display(gunluk)
        + QStringLiteral("\") uygulanmadı, çünkü ") + neden
        + QStringLiteral(". Dosya ve günlüğü olduğu gibi bırakıldı; hiçbir değişiklik kaydedilmedi.\r\n") + oneri;
}

// A damaged database met within the user's command, told now or before in it.
void bozuklukMi(int hataNo)
{
    if (storageCondition(hataNo) == StorageCondition::Damaged)
        ++soylenenler().bozuklar;
}

bool depolamaHatasiniGoster(int hataNo, const QString& yol)
{
    if (hataNo == SoylenmisHataNo)
        return true;
    bozuklukMi(hataNo);
    if (storageCondition(hataNo))
        if (const QString gunluk = gunlukSilinemediMesaji(yol); !gunluk.isEmpty())
            return birKezSoyle(gunluk);
    if (const QString gunluk = gunlukUygulanamadiMesaji(hataNo, yol); !gunluk.isEmpty())
        return birKezSoyle(gunluk);
    const QString ad = herhangiVeritabaniAdi(yol);
    const QString mesaj = KayitHatasiMesaji(hataNo, ad, QStringLiteral("Hiçbir değişiklik"));
    return birKezSoyle(mesaj.isEmpty() ? mesaj : mesaj + yolSatiri(ad, yol));
}

// An error given by its number and text: the file is the error's being handled when they are its
// own; the text is not searched for one.
bool islenenDepolamaHatasiniGoster(int hataNo, const QString& hataAciklamasi)
{
    return depolamaHatasiniGoster(hataNo, islenenHataninDosyasi(hataNo, hataAciklamasi));
}

} // namespace

QString GunlukUygulanamadiMesaji(const PlatformError& hata)
{
    return gunlukUygulanamadiMesaji(hata.number(), hata.file());
}

QString AyrilanGunlukMesaji(const db::SetAsideJournal& g)
{
    using Why = db::SetAsideJournal::Why;
    const QString neden = g.why == Why::NotWhole       ? QStringLiteral("günlüğün bir kaydı yarım ya da bozuk")
                          : g.why == Why::LeavesDamage ? QStringLiteral("günlük, bir kopyasına uygulandığında veritabanını "
                                                                        "bozuk bırakıyor; dosya, günlük yazıldıktan sonra "
                                                                        "başka bir dosyayla değiştirilmiş")
                                                       : QStringLiteral("günlük bu dosyaya ait değil; dosya, günlük "
                                                                        "yazıldıktan sonra başka bir kopyasıyla ya da başka "
                                                                        "bir dosyayla değiştirilmiş");
    const QString ad = herhangiVeritabaniAdi(g.file);
    return ad + QStringLiteral(" yanında bulunan yarım kalmış bir kaydın günlüğü (\"") + Fs::display(g.journal)
        + QStringLiteral("\") uygulanmadı: ") + neden + QStringLiteral(".\r\nGünlük silinmedi, dosyanın yanında \"")
        + Fs::display(g.keptAs) + QStringLiteral("\" adıyla saklandı; veritabanı olduğu gibi bırakıldı.")
        + yolSatiri(ad, g.file);
}

bool DepolamaHatasiniGoster(const PlatformError& hata)
{
    return depolamaHatasiniGoster(hata.number(), hata.file());
}

QString KayitHatasiMesaji(int hataNo, const QString& veritabani, const QString& kaydedilmeyen)
{
    const auto kosul = storageCondition(hataNo);
    if (!kosul)
        return {};
    const QString kaydedilmedi = QLatin1Char(' ') + kaydedilmeyen + QStringLiteral(" kaydedilmedi.\r\n");
    switch (*kosul) {
    case StorageCondition::Held:
        return KullanimdaMesaji(veritabani, kaydedilmeyen);
    case StorageCondition::Missing:
        return veritabani + QStringLiteral(" bulunamadı ya da açılamadı.") + kaydedilmedi
            + QStringLiteral("Veritabanının yerinde ve okunabilir olduğunu denetleyip işlemi yeniden deneyiniz.");
    case StorageCondition::Full:
        return veritabani + QStringLiteral(" yazılamadı: bulunduğu diskte yer kalmadı ya da disk yazılamıyor.")
            + kaydedilmedi + QStringLiteral("Diskte yer açıp işlemi yeniden deneyiniz.");
    case StorageCondition::ReadOnly:
        return veritabani + QStringLiteral(" yazılamadı: dosya ya da bulunduğu klasör salt okunur.") + kaydedilmedi
            + QStringLiteral("Dosyaya ve klasörüne yazma izni verip işlemi yeniden deneyiniz.");
    case StorageCondition::WriteProtected:
        // No right on a file helps here, and the failure may be met at an open as well as at a save.
        return veritabani + QStringLiteral(" yazmaya karşı korumalı bir diskte: disk salt okunur bağlanmış, "
                                           "üzerine hiçbir şey yazılamaz.")
            + kaydedilmedi
            + QStringLiteral("Diskin yazma korumasını kaldırıp (ya da diski yazılabilir olarak bağlatıp) veya veriyi "
                             "yazılabilir bir diske kopyalayıp işlemi yeniden deneyiniz.");
    case StorageCondition::MissingFolder:
        return veritabani + QStringLiteral(" bulunamadı: yolundaki bir klasör yok.") + kaydedilmedi
            + QStringLiteral("Klasörün yerinde olduğunu denetleyip ya da başka bir klasör seçip işlemi yeniden deneyiniz.");
    case StorageCondition::Damaged:
        return veritabani + QStringLiteral(" bir veritabanı değil ya da bozuk.") + kaydedilmedi
            + QStringLiteral("Veritabanını yedekten geri alıp işlemi yeniden deneyiniz.");
    case StorageCondition::NoRight:
        return veritabani
            + QStringLiteral(" okunamadı ya da yazılamadı: dosyayı ya da klasörünü okuma ya da yazma izniniz yok.")
            + kaydedilmedi + QStringLiteral("Dosyaya ve klasörüne okuma ve yazma izni verip işlemi yeniden deneyiniz.");
    case StorageCondition::Access:
        return veritabani
            + QStringLiteral(" okunamadı ya da yazılamadı: dosyaya ya da klasörüne erişilemiyor (yazma izni yok, "
                             "diskte yer kalmadı ya da dosya kullanımda).")
            + kaydedilmedi
            + QStringLiteral("Dosyanın yerini, yazma iznini ve diskteki boş yeri denetleyip işlemi yeniden deneyiniz.");
    }
    return {};
}

QString DepolamaNedeni(int hataNo)
{
    const auto kosul = storageCondition(hataNo);
    if (!kosul)
        return {};
    switch (*kosul) {
    case StorageCondition::Held:
        return QStringLiteral("başka bir program tarafından kullanılıyor");
    case StorageCondition::Missing:
        return QStringLiteral("dosya ya da klasörü bulunamadı ya da açılamadı");
    case StorageCondition::Full:
        return QStringLiteral("diskte yer kalmadı ya da disk yazılamıyor");
    case StorageCondition::ReadOnly:
        return QStringLiteral("dosya ya da bulunduğu klasör salt okunur");
    case StorageCondition::WriteProtected:
        return QStringLiteral("disk yazmaya karşı korumalı (salt okunur bağlanmış)");
    case StorageCondition::MissingFolder:
        return QStringLiteral("yolundaki bir klasör yok");
    case StorageCondition::Damaged:
        return QStringLiteral("bir veritabanı değil ya da bozuk");
    case StorageCondition::NoRight:
        return QStringLiteral("dosyayı ya da klasörünü okuma ya da yazma izni yok");
    case StorageCondition::Access:
        return QStringLiteral("dosyaya ya da klasörüne erişilemiyor (yazma izni yok ya da dosya veya klasör korumalı)");
    }
    return {};
}

bool KayitHatasiNedeniniGoster(const PlatformError& hata, const QString& kaydedilmeyen, const QString& veritabani)
{
    if (hata.number() == SoylenmisHataNo)
        return true;
    bozuklukMi(hata.number());
    // A settings file that was not written over because it cannot be read: that cause, not the
    // disk's.
    if (const auto* ayar = dynamic_cast<const AyarDosyasiHatasi*>(&hata)) {
        if (const QString mesaj = OkunamayanAyarDosyasiMesaji(*ayar, kaydedilmeyen); !mesaj.isEmpty())
            return birKezSoyle(mesaj);
        // A cause the table does not tell apart is told by the system's error the write met.
        if (storageCondition(hata.number()) == StorageCondition::Access)
            return birKezSoyle(YazilamayanAyarDosyasiMesaji(*ayar, kaydedilmeyen));
    }
    // Saved on both databases: only its journal stayed.
    if (const auto* iki = dynamic_cast<const IkiVeritabaniHatasi*>(&hata); iki && iki->gunlukKaldi())
        return birKezSoyle(GunlukKaldiMesaji(*iki, kaydedilmeyen));
    if (const QString gunluk = gunlukUygulanamadiMesaji(hata.number(), hata.file()); !gunluk.isEmpty())
        return birKezSoyle(gunluk);
    const QString ad = yazilamayanAdi(hata, veritabani);
    const QString mesaj = KayitHatasiMesaji(hata.number(), ad, kaydedilmeyen);
    return birKezSoyle(mesaj.isEmpty() ? mesaj : mesaj + yolSatiri(ad, hata.file()));
}

void KayitHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                       const QString& veritabani)
{
    if (!KayitHatasiNedeniniGoster(hata, kaydedilmeyen, veritabani))
        GenelHataGoster(hata.number(), hata.description(), rutinAdi, true);
}

bool KayitYakala(const QString& rutinAdi, const QString& kaydedilmeyen, const QString& veritabani,
                 const std::function<void()>& kayit)
{
    try {
        kayit();
        return true;
    } catch (const PlatformError& e) {
        KayitHatasiGoster(e, rutinAdi, kaydedilmeyen, veritabani);
        return false;
    }
}

void GenelHataBariyeriniKur()
{
    ErrorBarrier::setHandler([](int hataNo, const QString& hataAciklamasi, const QString& rutinAdi) {
        GenelHataGoster(hataNo, hataAciklamasi, rutinAdi, true);
    });
}
