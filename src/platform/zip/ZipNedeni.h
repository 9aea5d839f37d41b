#pragma once

#include <QString>

// Why the zip library could not read an entry, in Turkish words (the library words its errors in
// English), from its error code; shared by the archive reader and the workbook reader.
QString zipOkumaNedeni(int zipError);
