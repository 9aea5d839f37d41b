#pragma once

#include <QString>

namespace db {

// Writes a compacted copy of src to dst (VACUUM INTO). 75 while a Database of the Workspace has
// either file open or another process holds src; 3024 when src is missing; 3204 when dst exists.
void compact(const QString& src, const QString& dst);

// Compacts the database in place and keeps the state before as path+suffix: a compacted copy is
// written beside it, checked (every page, every table), and only then the old backup deleted, the
// database renamed to the backup name and the copy renamed to the database's name. Returns false
// (doing nothing) when the database does not exist; when any step fails the database stays as
// it was. A compaction cut short by a kill is settled by settleCompaction.
bool compactWithBackup(const QString& path, const QString& backupSuffix = QStringLiteral("x"));

// Settles what a compaction cut short left beside the database: a database missing (or, left by
// an older compaction, without tables) while its backup is there gets the backup back, which
// holds the same data; a half-written compacted copy is deleted. Says whether the backup was put
// back, or had to go back and could not (the folder or the file may not be written): the backup
// then stays as it is for the next settling. Run at start before anything opens the file, and by
// compactWithBackup itself.
enum class Settling { Nothing, PutBack, Failed };
[[nodiscard]] Settling settleCompaction(const QString& path, const QString& backupSuffix = QStringLiteral("x"));

} // namespace db
