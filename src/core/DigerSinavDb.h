#pragma once

#include <QString>
#include <memory>

namespace db { class Database; }

// Another exam's database, opened by its path (any letter case, "\" or "/") for one operation that
// only reads it: read-only, without the column upgrade the working exam gets; the comparisons,
// histories and copies never write into other exams. Errors reach the caller.
std::unique_ptr<db::Database> DigerSinavDbAc(const QString& yol);
