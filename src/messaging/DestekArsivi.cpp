#include "messaging/DestekArsivi.h"

#include "core/FileHelpers.h"
#include "core/WorkingContext.h"
#include "maintenance/YedekArsivi.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QTemporaryDir>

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
    const QString arsiv = DestekArsiviYolu();
    if (!DosyaSil(arsiv))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + Fs::resolve(arsiv));
    StartupYilKlasorune(yilKlasoru());
    QTemporaryDir gecici;
    if (!gecici.isValid())
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + QDir::tempPath());
    YedekArsiviYaz(yilKlasoru(), gecici.path(), arsiv, ilerleme);
}
