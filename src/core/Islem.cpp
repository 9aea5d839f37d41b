#include "core/Islem.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/WriteGuard.h"
#include "platform/error/PlatformError.h"

#include <sqlite3.h>

namespace {
void calistir(db::Database& vt, const char* sql)
{
    const int rc = sqlite3_exec(vt.handle(), sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK)
        return;
    const int neden = sqlite3_extended_errcode(vt.handle()) & 0xFF;
    // The file goes with the text, so that the report names the database.
    if (neden == SQLITE_BUSY || neden == SQLITE_LOCKED)
        throw PlatformError(3008, QString::fromUtf8(sqlite3_errmsg(vt.handle())) + QStringLiteral("; file '%1'").arg(vt.path()),
                            vt.path());
    db::throwSqlite(vt.handle(), rc, vt.path());
}
} // namespace

Islem::Islem(db::Database& vt, Kilit kilit) : m_vt(vt)
{
    // The transaction holds the file's lock from here on: it is checked before it is taken.
    db::beforeWriting(m_vt);
    calistir(m_vt, kilit == Kilit::Tam ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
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
