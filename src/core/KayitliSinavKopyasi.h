#pragma once

#include <QString>
#include <QStringList>

// The copies of an exam's database that a change of several steps keeps beside it while it runs
// (a compaction's backup, a restore's two names, the folder of a deletion), found by the exam's
// folder. An exam whose database is missing is made empty from the template only when none of
// them exists: its data must not be hidden under an empty exam.
QStringList KayitliSinavKopyalari(const QString& sinavKlasoru);

// What a copy kept by such a change holds, by its name, in words for the user: the data as it stood
// before a restore (".eski"; a database's log kept with it), the backup's copy a restore brings in
// (".geri"), the database before a compaction ("x" after the extension), an exam whose deletion was
// cut short (in a ".silinen" folder). Empty for any other name.
QString KayitliKopyaAciklamasi(const QString& yol);

// For the working exam's missing database (`yol`, in `sinavKlasoru`): a compaction's backup is
// put back in its place, and true returned. Any other kept copy is named to the user in a box,
// and the open stops with an error that was told (SoylenmisHataNo). False when there is no copy
// at all: the exam has no data anywhere and the template may be copied in.
bool KayitliSinavKopyasiniGeriKoy(const QString& sinavKlasoru, const QString& yol);

// The same for the working exam's database that is there but damaged (BozuksaDurdur): a
// compaction's backup goes back when the file was left without tables; any other kept copy is
// named in a box and the open stops with an error that was told. False when there is none: the
// damage is told by its cause, and the file is left as it is.
bool BozukSinavKopyasiniGeriKoy(const QString& sinavKlasoru, const QString& yol);
