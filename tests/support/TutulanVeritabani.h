#pragma once

// A database held by another program: a connection of its own in a write transaction, as long
// as the object lives. Readers go on; every write of the program waits for it and then fails as
// on a locked file.

#include "core/Islem.h"
#include "platform/db/Database.h"

#include <memory>

class TutulanVeritabani {
public:
    explicit TutulanVeritabani(const QString& dosya)
        : m_vt(db::Database::open(dosya)), m_islem(std::make_unique<Islem>(*m_vt))
    {
    }
    // The other program lets go; nothing it held is written.
    void birak()
    {
        m_islem.reset();
        m_vt->close();
    }

private:
    std::unique_ptr<db::Database> m_vt;
    std::unique_ptr<Islem> m_islem;
};
