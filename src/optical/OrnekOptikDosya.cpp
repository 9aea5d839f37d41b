#include "optical/OrnekOptikDosya.h"

#include "core/FileHelpers.h"
#include "platform/codepage/CodePage.h"
#include "platform/fs/Fs.h"

#include <QFile>

QString OptikSatirCoz(const QByteArray& satir)
{
    return codepage::decodeUtf8Or1254(satir);
}

std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol)
{
    if (yol.isEmpty() || yol == QLatin1String("C:\\") || yol.contains(QLatin1String("\\\\")) || !DosyaVarMi(yol))
        return std::nullopt;
    QFile dosya(Fs::resolve(yol));
    if (!dosya.open(QIODevice::ReadOnly) || dosya.atEnd())
        return std::nullopt;
    QByteArray satir = dosya.readLine();
    while (satir.endsWith('\n') || satir.endsWith('\r'))
        satir.chop(1);
    constexpr int EnUzunSatir = 32767;
    return OptikSatirCoz(satir).left(EnUzunSatir);
}
