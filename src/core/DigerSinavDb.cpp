#include "core/DigerSinavDb.h"

#include "core/VeritabaniBozuklugu.h"
#include "core/VeritabaniSemasi.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> DigerSinavDbAc(const QString& yol)
{
    // A damaged database reaches the caller as such (3049), told in words.
    SinavVeritabaniBozuksaDurdur(yol);
    // Read as it stands, so that the look leaves no -wal or -shm beside it.
    return BakmakIcinAc(Fs::resolve(yol));
}
