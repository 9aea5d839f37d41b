#pragma once

#include <QList>

#include <optional>

// What a failure of a file, a disk or a right on a file means to the user, who can mend it:
// the file held by another program, its disk full or failing, the file or its folder not
// writable, its disk write-protected (mounted read-only: no right helps), the file or its folder missing or not to be opened, the folder a file was to be
// written into missing, the file damaged or no database, the user without the right to read or
// write the file or its folder, or the file or folder not to be reached for a cause the system
// did not tell.
enum class StorageCondition { Held, Full, ReadOnly, WriteProtected, Missing, MissingFolder, Damaged, NoRight, Access };

struct StorageFailure {
    int number;
    StorageCondition condition;
};

// Every number the platform layers raise for a file, a disk or a right on a file: the database
// layer's (the engine's own numbers its SQLite codes are mapped to, and those it raises itself)
// and the file layer's. A layer that raises a new number of this kind adds its row here, and the
// common error report tells it in words.
const QList<StorageFailure>& storageFailures();

// The condition of a number of the table; none for any other number.
std::optional<StorageCondition> storageCondition(int number);
