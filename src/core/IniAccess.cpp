#include "core/IniAccess.h"

#include "core/ErrorReport.h"
#include "core/IniFailure.h"
#include "platform/fs/Fs.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"

namespace {

const QString kMissing = QStringLiteral("Failed");

// Writes the entries of one section in one replacement of the file. An entry whose value reads
// as an empty text is left out, as a write of it alone writes nothing; with none left, nothing is
// written.
QString girdileriYaz(const QString& dosya, const QString& bolum, const QList<std::pair<QString, QVariant>>& girdiler)
{
    QList<std::pair<QString, QString>> metinler;
    for (const auto& [anahtar, deger] : girdiler) {
        const auto metin = Regional::text(deger);
        if (!metin)
            IniHatasiylaBitir(QStringLiteral("Type mismatch"));
        if (!metin->isEmpty())
            metinler.append({anahtar, *metin});
    }
    if (metinler.isEmpty())
        return QStringLiteral("ERROR KeyValue");
    return IniFile::write(dosya, bolum, metinler) ? QString() : IniYazmaHatasi;
}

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
    if (kip == QLatin1String("WRITE"))
        return girdileriYaz(dosya, bolum, {{anahtar, deger}});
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

namespace {

// A write the file did not take is told in a warning box naming the file and what was not saved.
bool yazildiYaDaSoyle(bool yazildi, const QString& dosya, const QString& kaydedilmeyen)
{
    if (!yazildi)
        KayitHatasiGoster(AyarDosyasiHatasi(dosya), QStringLiteral("IniOkuYaz"), kaydedilmeyen);
    return yazildi;
}

} // namespace

void IniYazYaDaBildir(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger)
{
    if (!IniYaz(dosya, bolum, anahtar, deger))
        throw AyarDosyasiHatasi(dosya);
}

bool IniYazYaDaSoyle(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger,
                     const QString& kaydedilmeyen)
{
    return yazildiYaDaSoyle(IniYaz(dosya, bolum, anahtar, deger), dosya, kaydedilmeyen);
}

bool IniYazYaDaSoyle(const QString& dosya, const QString& bolum, const QList<std::pair<QString, QVariant>>& girdiler,
                     const QString& kaydedilmeyen)
{
    return yazildiYaDaSoyle(girdileriYaz(dosya, bolum, girdiler) != IniYazmaHatasi, dosya, kaydedilmeyen);
}

QString AyarDosyasiHatasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilen)
{
    return kaydedilen + QStringLiteral(" veritabanlarına kaydedildi, ancak \"") + Fs::display(hata.dosya())
        + QStringLiteral("\" dosyası yazılamadı ya da silinemedi: dosya ya da klasörü salt okunur, başka bir program tarafından "
                         "kullanılıyor ya da diskte yer kalmadı. Bu dosyadaki ayarlar yazılana kadar sınav eksik "
                         "ayarlarla değerlendirilebilir: dosyayı yazılabilir hale getirip programı yeniden "
                         "başlatınız; kayıt açılışta tamamlanır.");
}
