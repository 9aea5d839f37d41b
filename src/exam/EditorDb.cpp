#include "exam/EditorDb.h"

#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

EditorDb::EditorDb(const QString& yol)
{
    if (!yol.isEmpty())
        m_kendi = db::Database::open(Fs::resolve(yol));
    else if (!ctx().SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
}

EditorDb::~EditorDb()
{
    if (m_kendi)
        m_kendi->close();
    else if (ctx().SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

db::Database& EditorDb::vt()
{
    return m_kendi ? *m_kendi : sinavDb();
}

std::unique_ptr<db::Database> SinavSablonuAc()
{
    return db::Database::open(Fs::resolve(ctx().VeriYolu + QStringLiteral("\\sinav.mdx")));
}
