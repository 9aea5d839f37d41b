#include "messaging/DestekArsivi.h"

#include "core/WorkingContext.h"
#include "maintenance/YedekArsivi.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"


namespace {

QString yilKlasoru()
{
    return (ctx().VeriYolu + QStringLiteral("\\DATA\\") + ctx().AktifYil).trimmed();
}

} // namespace

QString DestekArsiviYolu()
{
    return yilKlasoru() + QStringLiteral("\\SNV") + ctx().AktifYil + QStringLiteral(".ZIP");
}

void DestekArsiviYap(const ZipWriter::Progress& ilerleme)
{
    const TempFolder gecici;
    if (!gecici.isValid())
        throw TempFolderError(gecici);
    StartupYilKlasorune(yilKlasoru());
    // The archive takes the earlier one's place only once it is whole.
    YedekArsiviYaz(yilKlasoru(), gecici.path(), DestekArsiviYolu(), ilerleme);
}
