#include "core/IkiVeritabaniIslemi.h"

#include "core/DosyaHatasiNedeni.h"
#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/CursorService.h"

#include "platform/fs/Fs.h"

#include <QDir>

#include <cerrno>
#include <sqlite3.h>

namespace {

std::function<void(IkiVeritabaniIslemi::Adim)>& izleyici()
{
    static std::function<void(IkiVeritabaniIslemi::Adim)> i;
    return i;
}

void adim(IkiVeritabaniIslemi::Adim a)
{
    if (izleyici())
        izleyici()(a);
}

} // namespace

IkiVeritabaniIslemi::TamSenkron::TamSenkron(db::Database& vt) : m_vt(vt)
{
    sqlite3_exec(m_vt.handle(), "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
}

IkiVeritabaniIslemi::TamSenkron::~TamSenkron()
{
    sqlite3_exec(m_vt.handle(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
}

void IkiVeritabaniIslemi::adimIzleyicisiKur(std::function<void(Adim)> i)
{
    izleyici() = std::move(i);
}

IkiVeritabaniIslemi::IkiVeritabaniIslemi(db::Database& birinci, const QStringList& birincininTablolari,
                                         db::Database& ikinci)
    : m_birinci(birinci), m_ikinci(ikinci), m_birinciSenkron(birinci), m_ikinciSenkron(ikinci)
{
    try {
        // A change left midway on either database (its undo failed) is settled before the next
        // one writes there, which would otherwise be undone with it.
        db::PairJournal::settle(birinci.handle(), birinci.path());
        m_birinciIslem.emplace(birinci, Islem::Kilit::Tam);
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    try {
        db::PairJournal::settle(ikinci.handle(), ikinci.path());
        m_ikinciIslem.emplace(ikinci, Islem::Kilit::Tam);
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, false);
    }
    try {
        m_gunluk.emplace(birinci.handle(), birinci.path(), birincininTablolari, ikinci.path());
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    adim(Adim::Tutuldu);
}

void IkiVeritabaniIslemi::onayla()
{
    try {
        m_gunluk->markSecond(m_ikinci.handle());
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, false);
    }
    try {
        m_gunluk->write();
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    adim(Adim::GunlukYazildi);
    try {
        m_birinciIslem->onayla();
    } catch (const PlatformError& e) {
        // Neither file took the change: a journal left puts back the first's tables as they are,
        // and one outlived by a later change of the second is never applied.
        (void)m_gunluk->remove();
        throw IkiVeritabaniHatasi(e, true);
    }
    adim(Adim::BirinciOnaylandi);
    try {
        m_ikinciIslem->onayla();
    } catch (const PlatformError& e) {
        m_ikinciIslem.reset();
        try {
            m_gunluk->restore(m_birinci.handle());
        } catch (const PlatformError&) {
            // The journal stays: the first's next opening puts its tables back.
            throw IkiVeritabaniHatasi(e, false, true);
        }
        // The first is back as it was: a journal left puts back the same tables again.
        (void)m_gunluk->remove();
        throw IkiVeritabaniHatasi(e, false);
    }
    adim(Adim::IkinciOnaylandi);
    // Both files hold the change; a journal that stays is never applied (the second carries its
    // mark, and a later change of the second makes it outdated), but the user is told.
    if (!m_gunluk->remove()) {
        const int neden = errno;
        const QString gunluk = db::PairJournal::journalPath(m_birinci.path());
        throw IkiVeritabaniHatasi(PlatformError(3051, gunluk, gunluk), true, false, true, neden);
    }
    adim(Adim::GunlukSilindi);
}

void IkiVeritabaniHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                               const QString& birinciAdi, const QString& ikinciAdi)
{
    if (const auto* ayar = dynamic_cast<const AyarDosyasiHatasi*>(&hata)) {
        CursorService::set(Pointer::Default);
        showBox(nullptr, AyarDosyasiHatasiMesaji(*ayar, kaydedilmeyen), QStringLiteral("Dikkat"), Icon::Exclamation);
        return;
    }
    const auto* iki = dynamic_cast<const IkiVeritabaniHatasi*>(&hata);
    if (iki && iki->gunlukKaldi()) {
        KayitHatasiGoster(hata, rutinAdi, kaydedilmeyen);
        return;
    }
    const QString veritabani = iki && iki->birincide() ? birinciAdi : ikinciAdi;
    if (!iki || !iki->yarimKaldi()) {
        KayitHatasiGoster(hata, rutinAdi, kaydedilmeyen, veritabani);
        return;
    }
    const QString yarim = QStringLiteral("\r\n") + kaydedilmeyen + QStringLiteral(" ") + birinciAdi
        + QStringLiteral("na yazıldı ve geri alınamadı; ") + birinciAdi
        + QStringLiteral(" bir sonraki açılışında eski haline getirilecek, o zamana kadar diskte yer açınız.");
    const QString mesaj = KayitHatasiMesaji(hata.number(), veritabani, kaydedilmeyen);
    if (mesaj.isEmpty()) {
        GenelHataGoster(hata.number(), hata.description() + yarim, rutinAdi, true);
        return;
    }
    CursorService::set(Pointer::Default);
    showBox(nullptr, mesaj + yarim, QStringLiteral("Dikkat"), Icon::Exclamation);
}

QString GunlukKaldiMesaji(const IkiVeritabaniHatasi& hata, const QString& kaydedilen)
{
    return kaydedilen + QStringLiteral(" kaydedildi, ancak değişikliğin günlüğü \"") + Fs::display(hata.description())
        + QStringLiteral("\" silinemedi: ") + DosyaAdimiNedeni(hata.sistemHatasi())
        + QStringLiteral(". Günlük bir daha uygulanmaz; bu nedeni giderip günlüğü siliniz.");
}

void YarimKalanIkiVeritabaniIslemleriniTamamla(const QString& veriYolu)
{
    const QDir kok(veriYolu);
    const auto goster = [&kok](const QString& yol) {
        return QStringLiteral("'") + Fs::display(kok.relativeFilePath(yol)) + QStringLiteral("'");
    };
    for (const db::PairJournal::Settled& g : db::PairJournal::settleAll(veriYolu)) {
        QString mesaj;
        if (g.error != 0)
            mesaj = goster(g.file) + QStringLiteral(" veritabanında yarıda kalmış bir değişiklik tamamlanamadı ya da "
                                                    "geri alınamadı (") +
                    g.description + QStringLiteral("). Değişikliğin günlüğü ") +
                    goster(db::PairJournal::journalPath(g.file)) +
                    QStringLiteral(" yerinde duruyor; veritabanı değiştirilmeden önce düzeltilecek. Dosyayı kullanan "
                                   "başka bir program varsa kapatınız, disk dolu ya da salt okunursa yer açıp yazılabilir "
                                   "hale getiriniz ve programı yeniden başlatınız.");
        else if (g.outcome == db::PairJournal::Outcome::Outdated)
            mesaj = goster(g.file) + QStringLiteral(" veritabanının yanında kalmış bir değişiklik günlüğü, "
                                                    "değişikliğin yazıldığı öteki veritabanı o günden beri "
                                                    "değiştiği için uygulanmadı; ") +
                    goster(g.keptAs) + QStringLiteral(" adıyla kenara alındı. Veritabanlarında bir değişiklik olmadı.");
        else if (g.outcome == db::PairJournal::Outcome::Damaged)
            mesaj = goster(g.file) + QStringLiteral(" veritabanında yarıda kalmış bir değişikliğin günlüğü bozuk olduğu "
                                                    "için uygulanmadı; ") +
                    goster(g.keptAs) +
                    QStringLiteral(" adıyla kenara alındı. Bu veritabanı ile değişikliğin yazıldığı öteki veritabanı "
                                   "(başlangıç veritabanı, sınav ya da sabitler şablonu) son değişikliği birlikte "
                                   "taşımıyor olabilir: son yaptığınız ayar değişikliğini denetleyip gerekirse yeniden "
                                   "kaydediniz ya da bir yedeği geri yükleyiniz.");
        if (!mesaj.isEmpty())
            showBox(nullptr, mesaj, QStringLiteral("Dikkat"), Icon::Exclamation);
    }
}
