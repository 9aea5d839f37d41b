#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The disk space that a restore needs, weighed before anything is unpacked: an archive that
// declares more than the disks hold would otherwise fill them half-way.

// What a restore writes into one folder, in bytes.
struct YerIhtiyaci {
    QString klasor;
    qint64 gereken = 0;
};

// What unpacking and placing a zip backup writes, from the sizes its entries declare: the whole
// into the temporary folder, and into the data root the whole again (each file is copied beside
// its target before the swap) with the start-up database a second time (it goes to the program
// folder too). A sum too large to count stays at the largest count.
QList<YerIhtiyaci> ZipYerIhtiyaci(const QList<QPair<QString, quint64>>& girdiler, const QString& geciciKlasor,
                                  const QString& veriKoku);

// The folders of those that lie on a disk without room for what all of them there need together;
// a disk whose free space cannot be read is taken to have room.
QList<YerIhtiyaci> YeriYetmeyenler(const QList<YerIhtiyaci>& ihtiyaclar);
