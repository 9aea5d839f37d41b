#include "core/VeritabaniSemasi.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QFileInfo>

VeritabaniSemasi SemaOku(db::Database& vt)
{
    VeritabaniSemasi sema;
    db::Statement rs(vt, QStringLiteral("select m.name, c.name from sqlite_schema m join pragma_table_info(m.name) c "
                                        "where m.type = 'table' and substr(m.name, 1, 7) <> 'sqlite_'"));
    rs.query();
    while (rs.next())
        sema[rs.text(0).toLower()].insert(rs.text(1).toLower());
    return sema;
}

std::unique_ptr<db::Database> BakmakIcinAc(const QString& yol)
{
    db::OpenOptions secenek;
    secenek.readOnly = true;
    secenek.immutable = !QFileInfo::exists(yol + QStringLiteral("-wal")) && !QFileInfo::exists(yol + QStringLiteral("-journal"));
    return db::Database::open(yol, secenek);
}
