#include "optical/OrnekOptikDosya.h"

#include "optical/OptikDataOkuma.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/OpenForReading.h"

#include <QFile>

std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol)
{
    if (yol.isEmpty() || yol == QLatin1String("C:\\") || yol.contains(QLatin1String("\\\\")) || FileState::of(yol).missing())
        return std::nullopt;
    QFile dosya(Fs::resolve(yol));
    openForReading(dosya);
    if (dosya.atEnd())
        return std::nullopt;
    // Read as the conversion reads the data file, so the columns read off it are the same.
    const OptikDataDosyasi satirlar(OptikDataBaytlari(dosya));
    if (satirlar.satirSayisi() == 0)
        return std::nullopt;
    QString tampon;
    constexpr int EnUzunSatir = 32767;
    return satirlar.satir(0, tampon).left(EnUzunSatir).toString();
}
