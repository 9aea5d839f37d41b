#pragma once

#include <QString>

namespace db { class Database; }

// Modes of VeriDosyalariniAc / VeriDosyalariniKapat.
constexpr int SINAV_DB = 1;    // the working exam's database
constexpr int STARTUP_DB = 2;  // the start-up database
constexpr int TUM_DB = 3;      // both, the exam database first

// Opens the databases of the mode into ctx().SinavDb / ctx().StartupDb, creating a missing
// file from its template. Reports its own failures in a box and always returns; the flag of a
// database that could not be opened stays false. A held, full, missing or foreign database is
// told by its cause (DepolamaHatasiniGoster).
void VeriDosyalariniAc(int mod);
// Closes the databases of the mode whose flag is set.
void VeriDosyalariniKapat(int mod);

// The convention of the routines that read or write the working exam: the exam database is
// opened when it is closed, and closed at the end whenever it is open (also when a caller had it
// open), on every way out.
class SinavDbOturumu {
public:
    SinavDbOturumu();
    ~SinavDbOturumu();
    SinavDbOturumu(const SinavDbOturumu&) = delete;
    SinavDbOturumu& operator=(const SinavDbOturumu&) = delete;
};

// The open shared handles; PlatformError 91 when the handle was never opened (a failed open has
// already been reported, so the caller's own trap reports the use of it, as the old runtime did).
// After an open that failed for a cause told in words, SoylenmisHataNo instead: the work stops
// and no second box follows.
db::Database& startupDb();
db::Database& sinavDb();

// Paths under the data root, resolved without regard to letter case.
QString StartupDbYolu();
QString SinavKlasoru(const QString& yil, qint32 sinavNo);
QString SinavDbYolu(const QString& yil, const QString& sinavNo);

// True when Data/<yil>/<sinavNo>/SINAV.MDB exists.
bool SinavDbVarMi(const QString& yil, const QString& sinavNo);

// Jet field type codes passed to AlanKontrolEkle.
namespace JetAlanTipi {
constexpr int EvetHayir = 1, Bayt = 2, Tamsayi = 3, UzunTamsayi = 4, Metin = 10, Not = 12, BuyukTamsayi = 16;
}

// True when the column exists or was added; false on any other failure. Never throws.
bool AlanKontrolEkle(db::Database& veritabani, const QString& tablo, const QString& alan, int tip,
                     qint16 boyut, bool sifirUzunlukIzni, bool otomatikArtan);

// Compacts the working exam's database; the state before it is kept as sinav.mdbx.
void DatabaseCompactYap();

// Stores `tarih` as the exam date of that exam's database. Errors reach the caller.
void SinavTarihiGuncelle(qint32 sinavNo, const QString& tarih, const QString& yil);
