#pragma once

#include <QString>

#include <array>
#include <optional>

namespace db { class Database; }

// The texts of an exam's settings that go into sized text columns: the institution's name, city,
// district, head and deputy head (SabitBilgiler of the exam and of the start-up database) and the
// exam's description (SabitBilgiler of the exam and the catalogue's Sinavlar).
enum AyarMetni { KurumIsmi, Sehir, Ilce, KurumMuduru, MudurYardimcisi, SinavAciklamasi, AyarMetniSayisi };
using AyarMetinleri = std::array<QString, AyarMetniSayisi>;
// Characters each text may have; 0: no column limits it.
using AyarMetniSinirlari = std::array<int, AyarMetniSayisi>;

// The stricter of two limits, where 0 means none.
int SikiSinir(int a, int b);

// The characters a text column holds; 0 for a column that is missing or not sized text.
int MetinSutunuBoyu(db::Database& vt, const QString& tablo, const QString& sutun);

// How many characters each text may have: the smallest size of its columns in the exam database
// at `sinavDbYolu` (empty: the working exam) and in the start-up database. Throws PlatformError
// when a database cannot be opened.
AyarMetniSinirlari AyarMetniSinirlariniOku(const QString& sinavDbYolu);

// A text that its columns cannot hold, and the refusal that names it in the windows' words.
struct UzunAyarMetni {
    AyarMetni metin;
    QString mesaj;
};
// The first of `metinler` (each as it will be stored) longer than its limit; nothing when all fit.
std::optional<UzunAyarMetni> UzunAyarMetniBul(const AyarMetinleri& metinler, const AyarMetniSinirlari& sinirlar);
