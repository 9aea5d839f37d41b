#pragma once

#include <QString>
#include <QVariant>

class PlatformError;

// True: the routines run as the built program and trap their errors.
bool DerlenmisMi();

// The common error report "Genel HATA". Without the go-on argument the program ends after
// the box whichever button is pressed; with it (whatever its value) OK returns to the caller.
// Cancel always ends the program.
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi);
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi,
                     const QVariant& devamEt);

// True for the errors of a database that another program holds: 3008 (held for writing by
// another connection), 3218 and 3260 (locked).
bool VeritabaniKullanimdaMi(int hataNo);

// The working exam's database and the program's own database, as the messages name them.
QString SinavVeritabaniAdi();
QString ProgramVeritabaniAdi();

// "<veritabani> başka bir program tarafından kullanılıyor. <kaydedilmeyen> kaydedilmedi." and
// what to do about it.
QString KullanimdaMesaji(const QString& veritabani, const QString& kaydedilmeyen);

// Reports a write that failed: a database held by another program in a warning box (title
// "Dikkat") with the message above, any other error in the common error report under the
// routine's name with the permission to go on.
void KayitHatasiGoster(const PlatformError& hata, const QString& rutinAdi, const QString& kaydedilmeyen,
                       const QString& veritabani = SinavVeritabaniAdi());

// Makes the common error report, with the permission to go on, the error barrier's handler: an
// error that escapes a report run, a window command or an event is shown in "Genel HATA" under
// the routine's name, and the program stays up unless the user chooses to end it.
void GenelHataBariyeriniKur();
