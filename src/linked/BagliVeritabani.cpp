#include "linked/BagliVeritabani.h"

#include "core/ProgramSettings.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

namespace {

std::unique_ptr<db::Database> ac(const QString& yol, bool salt)
{
    // A file cut to nothing or of another kind is damaged, told by its path; opened as it is, the
    // engine would take it for an empty database and write its header into the other program's file.
    BozuksaDurdur(yol, QString());
    db::OpenOptions secenek;
    secenek.connect = QStringLiteral(";PWD=") + KOPLAVERTISNEB();
    secenek.foreign = salt;
    return db::Database::open(Fs::resolve(yol), secenek);
}

} // namespace

std::unique_ptr<db::Database> BagliVeritabaniAc(const QString& yol)
{
    return ac(yol, false);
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
