#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>

namespace db {

// The tables a database must hold and the columns each must have, by their names in lower case.
using ExpectedSchema = QHash<QString, QSet<QString>>;

// What the program above this layer knows a file must hold (a database it made from a template):
// the provider is asked with the file's absolute path and answers its tables and columns, or
// nothing. Every check asks every provider, so no opener can skip what one of them knows.
void addExpectedSchema(std::function<ExpectedSchema(const QString& absolutePath)> provider);

// The one damage check. Every Database::open runs it before the file is used, so a file is opened
// for writing only once it passed; a store on a connection opened earlier runs it again to see a
// file damaged meanwhile. It reads the file's first bytes, then looks at the file read-only (as it
// stands, taking no lock and making no file beside it, unless a -wal or journal lies there
// already): every page of it, and the tables and columns `expected` and the providers name. A
// damaged file throws 3049 naming its whole path and is left byte for byte as it was. A file that
// cannot be looked at (missing, held, not readable) is left to the open, which tells why. A file
// that passed is not looked at again while its bytes, and those of its -wal, stay as they were.
void checkDamage(const QString& path, const ExpectedSchema& expected = {});

} // namespace db
