#include "core/DigerSinavDb.h"

#include "core/VeritabaniBozuklugu.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> DigerSinavDbAc(const QString& yol)
{
    // A damaged database reaches the caller as such (3049), told in words.
    SinavVeritabaniBozuksaDurdur(yol);
    db::OpenOptions saltOkunur;
    saltOkunur.readOnly = true;
    return db::Database::open(Fs::resolve(yol), saltOkunur);
}
