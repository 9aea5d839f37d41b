#include "core/DigerSinavDb.h"

#include "core/VeritabaniSemasi.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> DigerSinavDbAc(const QString& yol)
{
    // Read as it stands, so that the look leaves no -wal or -shm beside it. The open's own check
    // holds the file to the exam template (a damaged one reaches the caller as 3049, told in
    // words), through the connection that then reads it: each exam's schema is read once.
    return BakmakIcinAc(Fs::resolve(yol));
}
