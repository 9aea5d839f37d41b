#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Bringing an unpacked backup back into the program folder. Nothing is replaced until the
// whole unpacked tree has passed the checks; then each file is put in place on its own.

// Characters 3 to 6 of an archive name when they are four digits, else an empty text.
QString ArsivYili(const QString& arsivAdi);

// True when every .MDB of the tree (any depth, letter case ignored) is a database of this
// system, that is an SQLite file holding the table SabitBilgiler.
bool AcilanAgacUygun(const QString& klasor);

// Puts the tree in place: every file into the target folder (folders created, files of the
// same name replaced, others kept), and a STARTUP.MDB at its top also to `startupYolu` when
// one is given. Each file is written under a temporary name and renamed; the log
// files "-wal" and "-shm" of a replaced database are removed first. Names in `haric` (upper
// case, top level) are left out. Throws PlatformError 75 on a file that cannot be written.
void AgaciYerlestir(const QString& klasor, const QString& hedefKlasor, const QString& startupYolu = {},
                    const QStringList& haric = {});

// The entry names of an ARJ archive from "arj v"; nothing when the archive cannot be listed.
std::optional<QStringList> ArjGirdileri(const QString& arsiv);
// Extracts an ARJ archive with its paths into the folder (which must exist); true on success.
bool ArjAc(const QString& arsiv, const QString& klasor);

// In an unpacked legacy tree: the shallowest folder that holds STARTUP.MDB or a DATA folder
// (letter case ignored), standing for the old program folder; empty when there is none.
QString ProgramKlasoruBul(const QString& klasor);
