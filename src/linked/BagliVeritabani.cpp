#include "linked/BagliVeritabani.h"

#include "core/ProgramSettings.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/fs/Fs.h"

std::unique_ptr<db::Database> BagliVeritabaniAc(const QString& yol)
{
    db::OpenOptions secenek;
    secenek.connect = QStringLiteral(";PWD=") + KOPLAVERTISNEB();
    return db::Database::open(Fs::resolve(yol), secenek);
}

QString DersaneDosyasi()
{
    return ctx().DersaneYolu.trimmed() + QStringLiteral("\\dersane.mdb");
}
