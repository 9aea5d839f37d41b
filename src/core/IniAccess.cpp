#include "core/IniAccess.h"

#include "core/DosyaHatasiNedeni.h"
#include "core/ErrorReport.h"
#include "core/IniFailure.h"
#include "core/KomutHafizasi.h"
#include "platform/fs/Fs.h"
#include "platform/ini/IniFile.h"
#include "platform/regional/Regional.h"

namespace {

const QString kMissing = QStringLiteral("Failed");

QString duzeltmeOnerisi()
{
    return QStringLiteral("Dosyanın okunabildiğini ve bir metin düzenleyicisinde ANSI (Windows-1254) ya da UTF-8 "
                          "olarak kaydedildiğini denetleyip işlemi yeniden deneyiniz.");
}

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
        QString neden;
        const QString okunan = IniFile::read(dosya, bolum, anahtar, kMissing, 255, &neden);
        if (!neden.isEmpty())
            KomuttaBirKezSoyle(AyarDosyasiOkunamadiMesaji(dosya, neden));
        return okunan.startsWith(kMissing) ? QString() : okunan;
    }
    return {};
}

bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger)
{
    return IniOkuYaz(QStringLiteral("WRITE"), dosya, bolum, anahtar, deger) != IniYazmaHatasi;
}

AyarDosyasiHatasi::AyarDosyasiHatasi(const QString& dosya, int sistemHatasi)
    : AyarDosyasiHatasi(Fs::resolve(dosya), IniFile::unreadable(dosya), sistemHatasi)
{
}

AyarDosyasiHatasi::AyarDosyasiHatasi(const QString& yol, const QString& okunamama, int sistemHatasi)
    : PlatformError(okunamama.isEmpty() ? Fs::failureNumber(sistemHatasi) : 75,
                    okunamama.isEmpty()
                        ? QStringLiteral("Path/File access error: %1 (the settings file cannot be written)").arg(yol)
                        : QStringLiteral("Path/File access error: %1 (the settings file cannot be read: %2)").arg(yol, okunamama),
                    yol),
      m_dosya(yol), m_okunamama(okunamama), m_sistemHatasi(sistemHatasi)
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

QString AyarDosyasiYazilamamaNedeni(const AyarDosyasiHatasi& hata)
{
    if (!hata.okunamamaNedeni().isEmpty())
        return QStringLiteral("dosya okunamıyor (") + hata.okunamamaNedeni()
            + QStringLiteral("), okunamayan dosyanın üzerine yazılmadı");
    return DosyaAdimiNedeni(hata.sistemHatasi());
}

QString OkunamayanAyarDosyasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilmeyen)
{
    if (hata.okunamamaNedeni().isEmpty())
        return {};
    return QLatin1Char('"') + Fs::display(hata.dosya()) + QStringLiteral("\" dosyası yazılamadı: ")
        + AyarDosyasiYazilamamaNedeni(hata) + QStringLiteral(". ") + kaydedilmeyen + QStringLiteral(" kaydedilmedi.\r\n")
        + duzeltmeOnerisi();
}

QString YazilamayanAyarDosyasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilmeyen)
{
    return QLatin1Char('"') + Fs::display(hata.dosya()) + QStringLiteral("\" dosyası yazılamadı: ")
        + AyarDosyasiYazilamamaNedeni(hata) + QStringLiteral(". ") + kaydedilmeyen
        + QStringLiteral(" kaydedilmedi.\r\nBu nedeni giderip işlemi yeniden deneyiniz.");
}

QString AyarDosyasiOkunamadiMesaji(const QString& dosya, const QString& neden)
{
    return QLatin1Char('"') + Fs::display(Fs::resolve(dosya)) + QStringLiteral("\" dosyası okunamadı (") + neden
        + QStringLiteral("); bu dosyadaki ayarlar yerine varsayılan değerler kullanılıyor.\r\n") + duzeltmeOnerisi();
}

bool AyarDosyasiOkunamiyorsaSoyle(const QString& dosya)
{
    const QString neden = IniFile::unreadable(dosya);
    if (neden.isEmpty())
        return false;
    KomuttaBirKezSoyle(AyarDosyasiOkunamadiMesaji(dosya, neden));
    return true;
}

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
        + QStringLiteral("\" dosyası yazılamadı ya da silinemedi: ") + AyarDosyasiYazilamamaNedeni(hata)
        + QStringLiteral(". Bu dosyadaki ayarlar yazılana kadar sınav eksik "
                         "ayarlarla değerlendirilebilir: dosyayı yazılabilir hale getirip programı yeniden "
                         "başlatınız; kayıt açılışta tamamlanır.");
}
