#pragma once

#include <QString>
#include <QVariant>

// True: the routines run as the built program and trap their errors.
bool DerlenmisMi();

// The common error report "Genel HATA". Without the go-on argument the program ends after
// the box whichever button is pressed; with it (whatever its value) OK returns to the caller.
// Cancel always ends the program.
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi);
void GenelHataGoster(int hataNo, const QString& hataAciklamasi, const QString& rutinAdi,
                     const QVariant& devamEt);

// Makes the common error report, with the permission to go on, the error barrier's handler: an
// error that escapes a report run, a window command or an event is shown in "Genel HATA" under
// the routine's name, and the program stays up unless the user chooses to end it.
void GenelHataBariyeriniKur();
