#include "linked/BagliVeritabani.h"

#include "core/ProgramSettings.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

namespace {

std::unique_ptr<db::Database> ac(const QString& yol, bool salt, const db::ExpectedSchema& gereken = {})
{
    // A file cut to nothing or of another kind, or without what is written into it, is damaged,
    // told by its path before anything of the other program's file changes.
    db::checkDamage(Fs::resolve(yol), gereken);
    db::OpenOptions secenek;
    secenek.connect = QStringLiteral(";PWD=") + KOPLAVERTISNEB();
    secenek.foreign = salt;
    return db::Database::open(Fs::resolve(yol), secenek);
}

} // namespace

std::unique_ptr<db::Database> BagliVeritabaniAc(const QString& yol, const db::ExpectedSchema& gereken)
{
    return ac(yol, false, gereken);
}

std::unique_ptr<db::Database> BagliVeritabaniOku(const QString& yol)
{
    return ac(yol, true);
}

QString DersaneDosyasi()
{
    return ctx().DersaneYolu.trimmed() + QStringLiteral("\\dersane.mdb");
}

PlatformError BagliVeritabaniHatasi(const PlatformError& hata, const QString& yol)
{
    // The linked program keeps the tables and columns read here in every version: one missing is
    // a file damaged or not the program's own.
    return hata.number() == 3078 || hata.number() == 3061 ? BozukVeritabaniHatasi(yol) : hata;
}
