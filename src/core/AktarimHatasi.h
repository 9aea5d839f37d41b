#pragma once

#include <QString>

class PlatformError;

// Messages of the imports: what failed, in Turkish, with the file, row or student it failed on.

// What went wrong, in Turkish: a missing or unreadable file, a file that is no database, a
// table the database lacks, a value longer than its column, a value given twice where one
// must be alone, a locked file; other errors keep their own text.
QString HataNedeni(const PlatformError& e);

// PlatformError with the error's number and the text "<ne>: <HataNedeni>", where `ne` names the
// file, row or student that failed; AktarimHatasi throws it.
PlatformError AktarimHatasiYap(const PlatformError& e, const QString& ne);
[[noreturn]] void AktarimHatasi(const PlatformError& e, const QString& ne);

// True for a file that is there but cannot be read (no read right, held, a folder of its name);
// a missing file gives false.
bool DosyaOkunamiyor(const QString& yol);
