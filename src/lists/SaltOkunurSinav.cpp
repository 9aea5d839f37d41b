#include "lists/SaltOkunurSinav.h"

#include "core/VeritabaniBozuklugu.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> SaltOkunurAc(const QString& yol)
{
    SinavVeritabaniBozuksaDurdur(yol);
    db::OpenOptions secenek;
    secenek.readOnly = true;
    return db::Database::open(Fs::resolve(yol), secenek);
}
