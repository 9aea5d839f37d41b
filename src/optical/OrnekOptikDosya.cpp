#include "optical/OrnekOptikDosya.h"

#include "core/FileHelpers.h"
#include "optical/OptikDataOkuma.h"
#include "platform/fs/Fs.h"

#include <QFile>

std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol)
{
    if (yol.isEmpty() || yol == QLatin1String("C:\\") || yol.contains(QLatin1String("\\\\")) || !DosyaVarMi(yol))
        return std::nullopt;
    QFile dosya(Fs::resolve(yol));
    if (!dosya.open(QIODevice::ReadOnly) || dosya.atEnd())
        return std::nullopt;
    // Read as the conversion reads the data file, so the columns read off it are the same.
    const OptikDataDosyasi satirlar(OptikDataBaytlari(dosya));
    if (satirlar.satirSayisi() == 0)
        return std::nullopt;
    QString tampon;
    constexpr int EnUzunSatir = 32767;
    return satirlar.satir(0, tampon).left(EnUzunSatir).toString();
}
