#pragma once

#include "core/Islem.h"
#include "platform/error/PlatformError.h"

#include <QStringList>

#include <optional>

namespace db { class Database; }

// A change that must land whole on two databases, each on its own connection. Both are held for
// writing before anything is written, rollback-journal files with their readers kept out, so a
// held database stops the change before it starts. The tables the change writes on the first
// database are kept aside; the first is committed, then the second, and when the second commit
// fails (a full disk), the first gets those tables back as they were. Either way the change is on
// both databases or on neither.
class IkiVeritabaniIslemi {
public:
    IkiVeritabaniIslemi(db::Database& birinci, const QStringList& birincininTablolari, db::Database& ikinci);
    ~IkiVeritabaniIslemi();
    IkiVeritabaniIslemi(const IkiVeritabaniIslemi&) = delete;
    IkiVeritabaniIslemi& operator=(const IkiVeritabaniIslemi&) = delete;

    void onayla();

private:
    void geriYukle();

    db::Database& m_birinci;
    QStringList m_tablolar;
    std::optional<Islem> m_birinciIslem;
    std::optional<Islem> m_ikinciIslem;
};

// A failure of the hold or of the commit of IkiVeritabaniIslemi, with the database it came from
// (the first or the second), for the message that names it.
class IkiVeritabaniHatasi : public PlatformError {
public:
    IkiVeritabaniHatasi(const PlatformError& hata, bool birincide)
        : PlatformError(hata.number(), hata.description()), m_birincide(birincide)
    {
    }
    bool birincide() const { return m_birincide; }

private:
    bool m_birincide;
};
