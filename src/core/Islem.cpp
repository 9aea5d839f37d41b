#include "core/Islem.h"

#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

#include <sqlite3.h>

namespace {
void calistir(db::Database& vt, const char* sql)
{
    char* hata = nullptr;
    if (sqlite3_exec(vt.handle(), sql, nullptr, nullptr, &hata) != SQLITE_OK) {
        const QString mesaj = QString::fromUtf8(hata ? hata : "");
        sqlite3_free(hata);
        throw PlatformError(3008, mesaj);
    }
}
} // namespace

Islem::Islem(db::Database& vt) : m_vt(vt)
{
    calistir(m_vt, "BEGIN IMMEDIATE");
}

Islem::~Islem()
{
    if (!m_bitti)
        sqlite3_exec(m_vt.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Islem::onayla()
{
    calistir(m_vt, "COMMIT");
    m_bitti = true;
}
