#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <memory>

namespace db { class Database; }

// The tables of a database and the columns of each, by their names in lower case.
using VeritabaniSemasi = QHash<QString, QSet<QString>>;

// Every table's columns, read in one query. Errors reach the caller.
VeritabaniSemasi SemaOku(db::Database& vt);

// Opens a database only to read it. A file that holds all its pages itself (no -wal or hot
// journal beside it) is read as it stands, so that the look leaves nothing beside it: a
// read-only connection makes the -wal and -shm of a file in WAL mode and cannot remove them.
// Errors reach the caller.
std::unique_ptr<db::Database> BakmakIcinAc(const QString& yol);
