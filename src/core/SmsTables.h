#pragma once

#include <QString>

namespace db {
class Database;
}

// True when the database at `yol` has a table named exactly `tablo` (letter case included).
// Any failure is shown in a box and answers false.
bool TabloVarMi(const QString& yol, const QString& tablo);

// Creates the SMS log tables SMSLog and SMSDetay and their relation SMSSession in the database
// at `yol`. Errors reach the caller.
void SmsTablolariniOlustur(const QString& yol);

// The column of SMSDetay that keeps a digest of each whole text sent (the text column keeps only
// its first 250 characters), so that a message is told from another by all it said.
inline constexpr char SmsMesajOzetiSutunu[] = "MesajOzeti";

// Adds the digest column to the SMSDetay of a log made before it; nothing when it is there.
// Errors reach the caller.
void SmsMesajOzetiSutunuEkle(db::Database& vt);
