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
