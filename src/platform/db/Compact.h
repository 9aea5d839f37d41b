#pragma once

#include <QString>

namespace db {

// Writes a compacted copy of src to dst (VACUUM INTO). 75 while a Database of the Workspace has
// either file open or another process holds src; 3024 when src is missing; 3204 when dst exists.
void compact(const QString& src, const QString& dst);

// The rename-then-compact protocol: the backup path+suffix is deleted, the database is renamed to
// it and compacted back to its own path, so the backup holds the state before this compaction.
// Returns false (doing nothing) when the database does not exist. When the compaction fails the
// backup is renamed back, so the database is never left only under the backup name.
bool compactWithBackup(const QString& path, const QString& backupSuffix = QStringLiteral("x"));

} // namespace db
