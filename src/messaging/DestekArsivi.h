#pragma once

#include "platform/zip/ZipWriter.h"

#include <QString>

// The support archive of the working year: "SNV" + year + ".ZIP" in the year folder, holding the
// start-up database (first copied into the year folder) and every database of the year folder
// and the exam folders below it, each as a consistent copy.

QString DestekArsiviYolu();

// Makes the archive afresh; an earlier one is replaced only by a whole new one. Throws
// TempFolderError when its temporary folder cannot be made, PlatformError when the year folder is
// missing or a database cannot be copied or packed: the earlier archive, if any, stays then.
void DestekArsiviYap(const ZipWriter::Progress& ilerleme = {});
