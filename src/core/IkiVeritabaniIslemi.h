#pragma once

#include "core/Islem.h"
#include "platform/db/PairJournal.h"
#include "platform/error/PlatformError.h"

#include <QStringList>

#include <functional>
#include <optional>

namespace db { class Database; }

// A change that must land whole on two databases, each on its own connection. Both are held for
// writing before anything is written, rollback-journal files with their readers kept out, so a
// held database stops the change before it starts. The tables the change writes on the first
// database are kept aside in a journal on the disk (db::PairJournal) before the first is
// committed, then the second; when the second commit fails (a full disk) the first gets those
// tables back at once, and when that fails too, or the program stops between the commits, the
// first's next opening puts them back. Either way the change is on both databases or on neither
// before anything reads them.
class IkiVeritabaniIslemi {
public:
    IkiVeritabaniIslemi(db::Database& birinci, const QStringList& birincininTablolari, db::Database& ikinci);
    IkiVeritabaniIslemi(const IkiVeritabaniIslemi&) = delete;
    IkiVeritabaniIslemi& operator=(const IkiVeritabaniIslemi&) = delete;

    void onayla();

    // The points of the change in order, each reached when the step before it has landed.
    enum class Adim { Tutuldu, GunlukYazildi, BirinciOnaylandi, IkinciOnaylandi, GunlukSilindi };
    // Called at each point; lets a test stop the program there. Empty by default.
    static void adimIzleyicisiKur(std::function<void(Adim)> izleyici);

private:
    // Each commit of the change reaches the disk before the next step counts on it, also through
    // a power cut, which the files' everyday setting (synchronous=NORMAL in WAL mode) does not
    // promise; the everyday setting comes back with the end of the change.
    class TamSenkron {
    public:
        explicit TamSenkron(db::Database& vt);
        ~TamSenkron();
        TamSenkron(const TamSenkron&) = delete;
        TamSenkron& operator=(const TamSenkron&) = delete;

    private:
        db::Database& m_vt;
    };

    db::Database& m_birinci;
    db::Database& m_ikinci;
    TamSenkron m_birinciSenkron;
    TamSenkron m_ikinciSenkron;
    // Destroyed in reverse: the second's transaction rolled back before the first's.
    std::optional<Islem> m_birinciIslem;
    std::optional<Islem> m_ikinciIslem;
    std::optional<db::PairJournal> m_gunluk;
};

// A failure of the hold or of the commit of IkiVeritabaniIslemi, with the database it came from
// (the first or the second), for the message that names it; yarimKaldi() when the second's commit
// failed and the first could not be put back yet (its next opening will).
class IkiVeritabaniHatasi : public PlatformError {
public:
    IkiVeritabaniHatasi(const PlatformError& hata, bool birincide, bool yarimKaldi = false, bool gunlukKaldi = false,
                        int sistemHatasi = 0)
        : PlatformError(hata.number(), hata.description(), hata.file()), m_birincide(birincide), m_yarimKaldi(yarimKaldi),
          m_gunlukKaldi(gunlukKaldi), m_sistemHatasi(sistemHatasi)
    {
    }
    bool birincide() const { return m_birincide; }
    bool yarimKaldi() const { return m_yarimKaldi; }
    // Both databases hold the change, but its journal (the description) could not be removed, for
    // the system's error `sistemHatasi`.
    bool gunlukKaldi() const { return m_gunlukKaldi; }
    int sistemHatasi() const { return m_sistemHatasi; }

private:
    bool m_birincide;
    bool m_yarimKaldi;
    bool m_gunlukKaldi;
    int m_sistemHatasi;
};

// Reports a failed change of two databases through the shared write report, naming the database
// the failure came from (the second for an error that is not IkiVeritabaniHatasi); when the first
// keeps the change until its next opening, the report says so.
void IkiVeritabaniHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                               const QString& birinciAdi, const QString& ikinciAdi);

// The text of a change both databases hold whose journal could not be removed (gunlukKaldi).
QString GunlukKaldiMesaji(const IkiVeritabaniHatasi& hata, const QString& kaydedilen);

// Settles every journal of a change of two databases that a kill or a power cut left in the data
// root (db::PairJournal::settleAll), before anything opens a database. A journal that fails its
// check, and one that cannot be settled, is named in a box with what the user can do.
void YarimKalanIkiVeritabaniIslemleriniTamamla(const QString& veriYolu);
