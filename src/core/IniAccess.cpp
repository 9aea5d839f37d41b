#include "core/IniAccess.h"

#include "core/ErrorReport.h"
#include "core/IniFailure.h"
#include "platform/fs/Fs.h"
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
        return IniFile::write(dosya, bolum, anahtar, *metin) ? QString() : IniYazmaHatasi;
    }
    if (kip == QLatin1String("GET")) {
        const QString okunan = IniFile::read(dosya, bolum, anahtar, kMissing, 255);
        return okunan.startsWith(kMissing) ? QString() : okunan;
    }
    return {};
}

bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger)
{
    return IniOkuYaz(QStringLiteral("WRITE"), dosya, bolum, anahtar, deger) != IniYazmaHatasi;
}

AyarDosyasiHatasi::AyarDosyasiHatasi(const QString& dosya)
    : PlatformError(75, QStringLiteral("Path/File access error: %1 (the settings file cannot be written)")
                            .arg(Fs::resolve(dosya)),
                    Fs::resolve(dosya)),
      m_dosya(Fs::resolve(dosya))
{
}

void IniYazYaDaBildir(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger)
{
    if (!IniYaz(dosya, bolum, anahtar, deger))
        throw AyarDosyasiHatasi(dosya);
}

bool IniYazYaDaSoyle(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger,
                     const QString& kaydedilmeyen)
{
    if (IniYaz(dosya, bolum, anahtar, deger))
        return true;
    KayitHatasiGoster(AyarDosyasiHatasi(dosya), QStringLiteral("IniOkuYaz"), kaydedilmeyen);
    return false;
}

QString AyarDosyasiHatasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilen)
{
    return kaydedilen + QStringLiteral(" veritabanlarına kaydedildi, ancak \"") + Fs::display(hata.dosya())
        + QStringLiteral("\" dosyası yazılamadı ya da silinemedi: dosya ya da klasörü salt okunur, başka bir program tarafından "
                         "kullanılıyor ya da diskte yer kalmadı. Bu dosyadaki ayarlar yazılana kadar sınav eksik "
                         "ayarlarla değerlendirilebilir: dosyayı yazılabilir hale getirip programı yeniden "
                         "başlatınız; kayıt açılışta tamamlanır.");
}
