#pragma once

#include <QString>

#include <memory>

namespace db { class Database; }

// The linked programs' databases (the course-management program's DERSANE.MDB, the student
// program's OGRENCI.MDB): every one is opened here, shared and writable, with the linked
// programs' database password (setting BagliProgramSifresi). Errors reach the caller (3024 for a
// missing file).
std::unique_ptr<db::Database> BagliVeritabaniAc(const QString& yol);

// The course-management program's database in the exam's link folder: DersaneYolu, trimmed,
// followed by "\dersane.mdb".
QString DersaneDosyasi();
