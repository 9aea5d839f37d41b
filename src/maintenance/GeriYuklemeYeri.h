#pragma once

#include "maintenance/YedekGeriYukleme.h"

#include <QList>
#include <QPair>
#include <QString>

// The disk space that a restore needs, weighed before anything is unpacked: an archive that
// declares more than the disks hold would otherwise fill them half-way, and a step that finds no
// room stops a restore that then has to be told.

// What a restore writes into one folder, in bytes, and what the folder is for, as a message names
// it ("veri klasörü '…'").
struct YerIhtiyaci {
    QString klasor;
    qint64 gereken = 0;
    QString ne;
};

// A disk without room for all that the restore writes on it: the disk's root folder, its free
// space, the total it needs and the folders that make the total up.
struct YetmeyenDisk {
    QString kok;
    qint64 bos = 0;
    qint64 gereken = 0;
    QList<YerIhtiyaci> klasorler;
};

// Everything a restore writes, from the sizes the archive gives for its files (`girdiler`, by
// their names in the tree of `bicim`, a legacy archive's from its program folder) and the bytes of the program's start-up database now (with
// its log), each file counted in whole blocks of its disk. Into the temporary folder: the whole
// archive unpacked and, when it brings a start-up database, the copy of the catalogue as it stands
// and the archive's start-up database merged with it (which holds at most both) with its log.
// Into the data root: each file again, copied beside its target before the swap, the merged
// start-up database a second time for a year folder's tree (it goes to the program folder too),
// and the restore's record and log line. A sum too large to count stays at the largest count.
QList<YerIhtiyaci> GeriYuklemeYerIhtiyaci(const QList<QPair<QString, quint64>>& girdiler, AgacBicimi bicim,
                                          const QString& geciciKlasor, const QString& veriKoku,
                                          quint64 simdikiStartup);

// The bytes of the program's start-up database at `yol` with its write-ahead log: what a copy of
// it holds at most.
quint64 StartupBoyutu(const QString& yol);

// The disks without room for what all the folders on them need together, in the order of their
// first folder; a disk whose free space cannot be read is taken to have room.
QList<YetmeyenDisk> YeriYetmeyenler(const QList<YerIhtiyaci>& ihtiyaclar);
