#include "linked/SifreliAlanlariCoz.h"

#include "platform/db/Recordset.h"

void SifreliAlanlariCoz(db::Recordset& kayit, qint32 mod, qint32 alanGrubu)
{
    // The field cipher is not part of this build: the record is read as stored.
    Q_UNUSED(kayit);
    Q_UNUSED(mod);
    Q_UNUSED(alanGrubu);
}
