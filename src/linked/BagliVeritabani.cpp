#include "linked/BagliVeritabani.h"

#include "core/ProgramSettings.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

namespace {

std::unique_ptr<db::Database> ac(const QString& yol, bool salt)
{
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
