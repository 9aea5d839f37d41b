#pragma once

#include <QString>
#include <memory>

namespace db {
class Database;
}

// Another exam's database, opened by its path (any letter case, "\" or "/") only to be read;
// the comparisons never write into other exams.
std::unique_ptr<db::Database> SaltOkunurAc(const QString& yol);
