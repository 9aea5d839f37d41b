#pragma once

#include "platform/db/DamageCheck.h"

#include <QString>

#include <memory>

class PlatformError;
namespace db { class Database; }

// The linked programs' databases (the course-management program's DERSANE.MDB and STARTUP.MDB,
// the student program's OGRENCI.MDB): every one is opened here, with the linked programs'
// database password (setting BagliProgramSifresi). Errors reach the caller (3024 for a missing
// file, 3049 naming the whole path for a file cut to nothing or of another kind).

// For the results written into the course-management program: shared and writable, once the
// file holds `gereken` (the tables and columns the writer needs, in lower case); without them it
// is damaged (3049 naming it whole) and left as it is.
std::unique_ptr<db::Database> BagliVeritabaniAc(const QString& yol, const db::ExpectedSchema& gereken);
// For reading only: nothing can be written and the file stays byte for byte as its program
// keeps it (its journal is not changed); records can still be deciphered in memory.
std::unique_ptr<db::Database> BagliVeritabaniOku(const QString& yol);

// The error to tell for `hata`, met reading the linked program's file `yol`: a table or a column
// of it missing makes the file damaged (3049 naming it whole); any other error stays as it is.
PlatformError BagliVeritabaniHatasi(const PlatformError& hata, const QString& yol);

// The course-management program's database in the exam's link folder: DersaneYolu, trimmed,
// followed by "\dersane.mdb".
QString DersaneDosyasi();
