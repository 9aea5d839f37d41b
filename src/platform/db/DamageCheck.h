#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

struct sqlite3;

namespace db {

// The tables a database must hold and the columns each must have, by their names in lower case.
using ExpectedSchema = QHash<QString, QSet<QString>>;

// What the program above this layer knows a file must hold (a database it made from a template):
// the provider is asked with the file's absolute path and answers its tables and columns, or
// nothing. Every look at a file asks every provider, so no opener can skip what one of them knows;
// while the verdict of that look stands (the file as the look or this process's own writes left
// it), the schema it was held to stands too, and a store's check asks again only what callers or
// providers added since.
void addExpectedSchema(std::function<ExpectedSchema(const QString& absolutePath)> provider);

// How deep a check reads: the file's structure (its header and size, its tables and columns, the
// first page of every table's rows), which an open needs; or every page of it, which a write needs.
enum class Depth { Structure, Pages };

// The one damage check. Every Database::open runs it to the structure before the file is used, and
// every store runs it to every page before it writes (a store on a connection opened earlier too,
// to see a file damaged meanwhile), so a damaged file is never written nor turned to WAL. A hot
// journal of a write cut short is played back first, once proven the file's own (HotJournal.h),
// so that the file is judged as the engine leaves it; one that is not its own is set aside and
// the file judged as it stands, to every page; one that cannot be proven or played now throws its cause naming
// the journal (3026 a full disk, 71 a write-protected disk, 3027 a read-only file, 70 no right,
// 3051 another program holding it), the file and journal untouched, never 3049. It reads
// the file's first bytes, then looks at the file read-only, as it stands (taking no lock and
// making no file beside it, unless a -wal lies there already; a journal beside it is not read):
// the tables and columns `expected`, every earlier caller for this file open and the providers name,
// and the pages to `depth`. A damaged file throws 3049 naming its whole path and is left byte for
// byte as it was. A file that cannot be looked at (missing, held, not readable) is left to the
// open, which tells why. A file that passed is not looked at again while its bytes, and those of
// its -wal, stay as they were or were changed by this process's own writes (keepVerdict).
void checkDamage(const QString& path, const ExpectedSchema& expected = {}, Depth depth = Depth::Structure);

// The same check, its look (when one is needed) taken through `through`: a connection that reads
// the file as it stands (immutable, read-only), opened but not yet used, which the open then
// reads with, so that the file's schema is read once. The connection is left as it was, but for
// what it has read.
void checkDamageThrough(const QString& path, sqlite3* through, const ExpectedSchema& expected = {},
                        Depth depth = Depth::Structure);

// How a copy is read: every page (quick_check), or every page and every index against its table
// (integrity_check), which a copy with a journal played into it needs: pages of two states of a
// file put together read whole page by page, but their indexes do not hold their tables' rows.
enum class CopyCheck { Pages, PagesAndIndexes };

// A copy of `original` made outside its place (a backup's, a trial of its journal's play-back),
// read to `check` and held to what `original` must hold: damage throws 3049 naming `original`.
// The copy is read as it stands and its verdict is not kept.
void checkCopyOf(const QString& copy, const QString& original, CopyCheck check = CopyCheck::Pages);

// When the last connection to the file closes: what callers said it must hold is asked again at
// its next open.
void forgetExpected(const QString& path);

// True when every page of the file passed and nothing changed it since but this process.
bool verdictHolds(const QString& path);
// After a write of this process's own connection that passed the check: the file as it is now
// keeps the verdict of every page; a write that made, dropped or altered a table has its tables
// looked at again.
void keepVerdict(const QString& path, bool schemaChanged);

} // namespace db
