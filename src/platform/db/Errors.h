#pragma once

#include <QString>

struct sqlite3;

namespace db {

// Throws PlatformError for a failed SQLite call on a connection, with the old engine's number
// (3163 text too long, 3464 type mismatch, 3349 overflow, 3022 duplicate key, 3314 required,
// 3315 zero-length, 3078 missing table, 3061 unknown name, 3075 syntax, 3260 locked, 3026 disk
// full, 3043 input/output failure, 3343 not a database, …) and a
// description that ends with SQLite's own message. `subject` names the statement or file. A
// failure of a storage condition (storageFailures) adds "; file '<path>'" to SQLite's message.
// The error's file is the connection's database file.
[[noreturn]] void throwSqlite(sqlite3* connection, int rc, const QString& subject = {});
// The same mapping from a code and a message alone; `file` is the database the failure is of.
[[noreturn]] void throwSqlite(int extendedCode, const QString& message, const QString& subject = {},
                              const QString& file = {});

// Throws PlatformError with the old engine's own text for a number the layer raises itself.
[[noreturn]] void throwJet(int number, const QString& argument = {}, const QString& file = {});

} // namespace db
