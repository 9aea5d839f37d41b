#include "core/DigerSinavDb.h"

#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> DigerSinavDbAc(const QString& yol)
{
    db::OpenOptions saltOkunur;
    saltOkunur.readOnly = true;
    return db::Database::open(Fs::resolve(yol), saltOkunur);
}
