#include "core/IniAccess.h"

#include "core/IniFailure.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"

namespace {

const QString kMissing = QStringLiteral("Failed");

} // namespace

QString IniOkuYaz(const QString& mode, const QString& dosya, const QString& bolum,
                  const QString& anahtar, const QVariant& deger)
{
    if (mode.isEmpty())
        return QStringLiteral("Mode Hatası");
    if (bolum.isEmpty())
        return QStringLiteral("Secname Hatası");
    if (anahtar.isEmpty())
        return QStringLiteral("Keyname Hatası");

    const QString kip = mode.toUpper();
    if (kip == QLatin1String("WRITE")) {
        const auto metin = Regional::text(deger);
        if (!metin)
            IniHatasiylaBitir(QStringLiteral("Type mismatch"));
        if (metin->isEmpty())
            return QStringLiteral("ERROR KeyValue");
        // A write that fails (missing folder, read-only file) is not reported to the caller.
        IniFile::write(dosya, bolum, anahtar, *metin);
        return {};
    }
    if (kip == QLatin1String("GET")) {
        const QString okunan = IniFile::read(dosya, bolum, anahtar, kMissing, 255);
        return okunan.startsWith(kMissing) ? QString() : okunan;
    }
    return {};
}
