#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The disk space that a restore needs, weighed before anything is unpacked: an archive that
// declares more than the disks hold would otherwise fill them half-way.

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

// What unpacking and placing a zip backup writes, from the sizes its entries declare: the whole
// into the temporary folder, and into the data root the whole again (each file is copied beside
// its target before the swap) with the start-up database a second time (it goes to the program
// folder too). A sum too large to count stays at the largest count.
QList<YerIhtiyaci> ZipYerIhtiyaci(const QList<QPair<QString, quint64>>& girdiler, const QString& geciciKlasor,
                                  const QString& veriKoku);

// The disks without room for what all the folders on them need together, in the order of their
// first folder; a disk whose free space cannot be read is taken to have room.
QList<YetmeyenDisk> YeriYetmeyenler(const QList<YerIhtiyaci>& ihtiyaclar);
