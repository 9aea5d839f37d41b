#pragma once

#include <QString>
#include <QVariant>

#include <functional>

class PlatformError;
namespace db {
struct SetAsideJournal;
}

// True: the routines run as the built program and trap their errors.
bool DerlenmisMi();

// The common error report "Genel HATA". Without the go-on argument the program ends after
// the box whichever button is pressed; with it (whatever its value) OK returns to the caller.
// Cancel always ends the program. A failure of a file, a disk or a right on a file is told
// instead by DepolamaHatasiniGoster, and the program goes on where the caller may go on.
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi);
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi,
                     const QVariant& devamEt);

// The number of an error the user was told already (a database whose open failed, used after
// it): it stops the work it meets, and the reports show nothing more for it.
inline constexpr int SoylenmisHataNo = -3051;

// True for the errors of a database that another program holds (StorageCondition::Held).
bool VeritabaniKullanimdaMi(int hataNo);

// The working exam's database, the program's own database, the linked course-management
// program's database and the learning-outcome catalogue, as the messages name them.
QString SinavVeritabaniAdi();
QString ProgramVeritabaniAdi();
QString DersaneVeritabaniAdi();
QString KatalogVeritabaniAdi();

// "<veritabani> başka bir program tarafından kullanılıyor. <kaydedilmeyen> kaydedilmedi." and
// what to do about it.
QString KullanimdaMesaji(const QString& veritabani, const QString& kaydedilmeyen);

// The Turkish text of a failure of a file, a disk or a right on a file (every number of the
// platform's storageFailures), naming the database or file, the cause and what was not saved,
// with what to do: held by another program, the disk full or failing, the file or its folder
// read-only, missing or not to be opened, damaged or no database, not to be reached at all.
// Empty for any other error.
QString KayitHatasiMesaji(int hataNo, const QString& veritabani, const QString& kaydedilmeyen);

// The cause of a failure of a file, a disk or a right on a file (a number of the platform's
// storageFailures) in words, to follow the file it names ("'…' yazılamadı: diskte yer kalmadı ya
// da disk yazılamıyor"); empty for any other error.
QString DepolamaNedeni(int hataNo);

// The text of an error of a journal of a write cut short that was left beside its database
// unplayed, for a cause the user can mend (HotJournal.h): the database not opened, the journal
// named, the cause and what to do. Empty for an error of any other file.
QString GunlukUygulanamadiMesaji(const PlatformError& hata);

// The warning that a journal of a write cut short was not played into the database beside it and
// was kept under another name (HotJournal.h): which database, why, and where the journal is now.
QString AyrilanGunlukMesaji(const db::SetAsideJournal& gunluk);

// The database an error is of, by its file, as the messages name it; a file of no known database
// by its own name.
QString HataliVeritabaniAdi(const PlatformError& hata);

// For an error of the causes of KayitHatasiMesaji, shows its warning box (title "Dikkat") naming
// the database the error is of and that nothing was saved, and returns true; false, with no box,
// for any other error. An error told already (SoylenmisHataNo) is true with no box. The file is the
// one the error carries; its text is never searched for one, since a name may hold any letter a
// text quotes with.
bool DepolamaHatasiniGoster(const PlatformError& hata);

// Shows the warning box (title "Dikkat") of a write that failed for a cause above and returns
// true; false, with no box, for any other error, which the caller reports its own way.
bool KayitHatasiNedeniniGoster(const PlatformError& hata, const QString& kaydedilmeyen,
                               const QString& veritabani = SinavVeritabaniAdi());

// Reports a write that failed: a cause above in a warning box (title "Dikkat") with its text,
// any other error in the common error report under the routine's name with the permission to
// go on. Neither ends the program.
void KayitHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                       const QString& veritabani = SinavVeritabaniAdi());

// Runs a store; a PlatformError is reported by KayitHatasiGoster. True when the store ran to its
// end.
bool KayitYakala(const QString& rutinAdi, const QString& kaydedilmeyen, const QString& veritabani,
                 const std::function<void()>& kayit);

// Makes the common error report, with the permission to go on, the error barrier's handler: an
// error that escapes a report run, a window command or an event is shown in "Genel HATA" under
// the routine's name, and the program stays up unless the user chooses to end it.
void GenelHataBariyeriniKur();
