#pragma once

#include <QString>

// True when the database at `yol` has a table named exactly `tablo` (letter case included).
// Any failure is shown in a box and answers false.
bool TabloVarMi(const QString& yol, const QString& tablo);

// Creates the SMS log tables SMSLog and SMSDetay and their relation SMSSession in the database
// at `yol`. Errors reach the caller.
void SmsTablolariniOlustur(const QString& yol);
