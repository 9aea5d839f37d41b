#include "platform/error/StorageFailures.h"

const QList<StorageFailure>& storageFailures()
{
    static const QList<StorageFailure> tablo{
        {3008, StorageCondition::Held},     // a table held for writing by another connection
        {3045, StorageCondition::Held},     // the file in use
        {3218, StorageCondition::Held},     // a record locked by another user
        {3260, StorageCondition::Held},     // SQLITE_BUSY, SQLITE_LOCKED
        {3026, StorageCondition::Full},     // SQLITE_FULL
        {3043, StorageCondition::Full},     // SQLITE_IOERR
        {61, StorageCondition::Full},       // disk full
        {3027, StorageCondition::ReadOnly}, // SQLITE_READONLY, a recordset that cannot be written
        {71, StorageCondition::WriteProtected}, // a file on a disk mounted read-only or write-protected
        {3024, StorageCondition::Missing},  // no such database file
        {3051, StorageCondition::Missing},  // SQLITE_CANTOPEN
        {53, StorageCondition::Missing},    // file not found
        {76, StorageCondition::MissingFolder}, // path not found: the folder of the file
        {3343, StorageCondition::Damaged},  // SQLITE_NOTADB, SQLITE_CORRUPT
        {3049, StorageCondition::Damaged},  // a damaged database
        {75, StorageCondition::Access},     // path or file not to be reached or written
        {70, StorageCondition::NoRight},    // permission denied: no right to read or write
    };
    return tablo;
}

std::optional<StorageCondition> storageCondition(int number)
{
    for (const StorageFailure& f : storageFailures())
        if (f.number == number)
            return f.condition;
    return std::nullopt;
}
