#include "core/IkiVeritabaniIslemi.h"

#include "core/ErrorReport.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/shell/CursorService.h"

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
        // A change this connection left midway (its undo failed) is settled before the next one.
        db::PairJournal::settle(birinci.handle(), birinci.path());
        m_birinciIslem.emplace(birinci, Islem::Kilit::Tam);
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, true);
    }
    try {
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
        m_gunluk->remove();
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
        m_gunluk->remove();
        throw IkiVeritabaniHatasi(e, false);
    }
    adim(Adim::IkinciOnaylandi);
    m_gunluk->remove();
    adim(Adim::GunlukSilindi);
}

void IkiVeritabaniHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                               const QString& birinciAdi, const QString& ikinciAdi)
{
    const auto* iki = dynamic_cast<const IkiVeritabaniHatasi*>(&hata);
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
