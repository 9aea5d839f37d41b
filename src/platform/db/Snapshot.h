#pragma once

#include <QString>

namespace db {

// A consistent copy of a database file, taken through SQLite's online backup while other
// connections may hold it open: what they have committed, also what still lies in the
// write-ahead log, is in the copy. A write that a crash cut off half-way (a hot rollback
// journal beside src) is first rolled back in src, as the next opening would do, once what it
// leaves is known whole (HotJournal.h). The copy is a plain file without a log beside it, read to
// every page before it takes its place. Throws PlatformError 3024 when src is missing, 3343 when
// it is not a database, 3049 naming src when the copy of it is damaged or its journal is not
// valid, 3051 when such a write cannot be rolled back (another program holds the
// file, or it may not be written); when the copy cannot be written, with dst as its file, by the
// engine's own cause at any step (storageFailureNumber): 61 for a full disk, 3027 for a read-only
// disk, 70 for a file or folder that may not be written and 75 for any other. The copy is written
// beside dst and put in its place only when whole: a failed copy leaves a file at dst as it was,
// and nothing of its own.
void snapshot(const QString& src, const QString& dst);

// True when the file begins as an SQLite database does, whether or not the rest is sound; a file
// written by another engine (or an empty one) gives false.
bool isSqliteFile(const QString& path);

// How a database is looked at: as a file that others may hold and write, or as a copy of the
// program's own that nothing else holds (unpacked from an archive, taken for one), which is read
// as it stands, with no lock and no file made beside it (nothing written on its disk).
enum class Look { Shared, OwnCopy };

// True when the file is an SQLite database whose catalogue can be read (read without changing it).
bool isDatabase(const QString& path, Look look = Look::Shared);

// True when every page of the file reads whole (read without changing it).
bool isWholeDatabase(const QString& path, Look look = Look::Shared);

// True when the file is an SQLite database holding the table (read without changing it).
bool isDatabaseWithTable(const QString& path, const QString& table, Look look = Look::Shared);

} // namespace db
