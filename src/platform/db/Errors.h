#pragma once

#include <QList>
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

// A failure of the engine on a file by its own cause, read from its extended result code and the
// system's error of the failed call: a full disk 3026, a write-protected disk (mounted read-only)
// 71, a read-only file 3027, no right on the file or its folder 70, a damaged file 3343. Every path that turns an engine failure into a
// number asks it first, so that no step (a copy's change of journal, its shared memory) tells one
// cause as another.
struct EngineCause {
    int code;          // an extended or a primary result code; 0 for any code of a failed file call
    int systemError;   // 0 for any
    int number;
};
const QList<EngineCause>& engineCauses();

// The number of the first row of engineCauses that the failure matches; 0 for none.
int storageFailureNumber(int extendedCode, int systemError);

// Throws PlatformError with the old engine's own text for a number the layer raises itself.
[[noreturn]] void throwJet(int number, const QString& argument = {}, const QString& file = {});

} // namespace db
