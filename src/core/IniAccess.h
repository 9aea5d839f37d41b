#pragma once

#include <cerrno>

// A step of the file and INI layers that failed is a result its caller must look at: a dropped
// one fails the build in every file that includes this, whatever the target's options.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

#include "platform/error/PlatformError.h"

// The one road to every settings file of the program. mode "GET" reads (an empty text for
// a missing file, section or key), "WRITE" writes (any letter case); bad arguments give
// "Mode Hatası", "Secname Hatası", "Keyname Hatası" or "ERROR KeyValue" in that order of
// checks. A value read is at most 254 characters. A write the file did not take (a missing
// folder, a read-only or held file, a full disk) gives IniYazmaHatasi.
[[nodiscard]] QString IniOkuYaz(const QString& mode, const QString& dosya, const QString& bolum,
                  const QString& anahtar, const QVariant& deger = QVariant());

inline const QString IniYazmaHatasi = QStringLiteral("ERROR Write");

// Writes one entry through IniOkuYaz; false when the file did not take it. An empty value writes
// nothing, as IniOkuYaz does, and is no failure.
[[nodiscard]] bool IniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger);

// A settings file that could not be written: number 75 of the file layer, its text naming the
// file, so the shared write report tells it in Turkish with the file's path. A file that is not
// written because it cannot be read (IniFile::unreadable) carries that cause in `okunamamaNedeni`.
class AyarDosyasiHatasi : public PlatformError {
public:
    // Numbered by the cause the failed write left in errno, read before anything else can change it.
    explicit AyarDosyasiHatasi(const QString& dosya, int sistemHatasi = errno);
    const QString& dosya() const { return m_dosya; }
    const QString& okunamamaNedeni() const { return m_okunamama; }
    int sistemHatasi() const { return m_sistemHatasi; }

private:
    AyarDosyasiHatasi(const QString& yol, const QString& okunamama, int sistemHatasi);

    QString m_dosya;
    QString m_okunamama;
    int m_sistemHatasi;
};

// Writes one entry or throws AyarDosyasiHatasi naming the file.
void IniYazYaDaBildir(const QString& dosya, const QString& bolum, const QString& anahtar, const QVariant& deger);

// Writes one entry; a file that does not take it is told in a warning box naming the file and
// what was not saved (`kaydedilmeyen`), and gives false.
[[nodiscard]] bool IniYazYaDaSoyle(const QString& dosya, const QString& bolum, const QString& anahtar,
                                   const QVariant& deger, const QString& kaydedilmeyen);
// Writes several entries of one section as one choice, in one replacement of the file: all of
// them land or none. An entry with an empty value is left out, as a write of it alone writes
// nothing. A file that does not take them is told as above.
[[nodiscard]] bool IniYazYaDaSoyle(const QString& dosya, const QString& bolum,
                                   const QList<std::pair<QString, QVariant>>& girdiler, const QString& kaydedilmeyen);

// Why a settings file could not be written, to follow "yazılamadı: ": the decoder's or the size's
// refusal when the file cannot be read (so it is not written over), else the disk's causes.
QString AyarDosyasiYazilamamaNedeni(const AyarDosyasiHatasi& hata);

// The box of a settings file that was not written because it cannot be read: the file, the cause
// and what was not saved (`kaydedilmeyen`); empty for a file that can be read, whose failure the
// shared write report tells by the disk's causes. KayitHatasiGoster shows it.
QString OkunamayanAyarDosyasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilmeyen);

// The box of a settings file that could not be written for a cause the disk's table does not tell
// apart (number 75): the file, the system's cause the write met and what was not saved.
QString YazilamayanAyarDosyasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilmeyen);

// The box that a settings file cannot be read: the file, the cause (`neden`, IniFile::unreadable)
// and that its settings are taken at their defaults until it is mended.
QString AyarDosyasiOkunamadiMesaji(const QString& dosya, const QString& neden);
// Tells that box once in the user's command when the file cannot be read; true then. Every read
// of IniOkuYaz tells it, so a value that a refused file would have set is never taken from a
// default without a word.
bool AyarDosyasiOkunamiyorsaSoyle(const QString& dosya);

// The box text of a change that landed in the databases while a settings file of it could not be
// written: what was saved, the file, and that the next start writes the entries (its mark stays).
QString AyarDosyasiHatasiMesaji(const AyarDosyasiHatasi& hata, const QString& kaydedilen);
