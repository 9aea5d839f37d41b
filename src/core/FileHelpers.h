#pragma once

// A step of the file and INI layers that failed is a result its caller must look at: a dropped
// one fails the build in every file that includes this, whatever the target's options.
#if defined(__GNUC__) || defined(__clang__)
#pragma GCC diagnostic error "-Wunused-result"
#endif

#include <QString>
#include <QVariant>

// Files and folders. Every path may be written with "\" and in any letter case.

// True when the path names a normal (not hidden) file that can be opened for reading. A folder,
// a locked file or a name with wildcards gives False. For a file the program runs, attaches or
// copies; a reader that goes on with a default when its file is absent asks FileState, which
// tells a missing file from one that is there and cannot be read.
bool DosyaVarMi(const QString& yol);
// With the folder argument (whatever its value): True when anything, a folder or a file, lies at
// the path or matches its wildcard name.
bool DosyaVarMi(const QString& yol, const QVariant& klasorDahil);

// Deletes the file whatever its permissions; a missing file is no error. False when it stays.
[[nodiscard]] bool DosyaSil(const QString& yol);

// There are no 8.3 names here: the existing path as found on disk, or an empty text.
QString KisaYolAdiAl(const QString& yol);

// Creates every missing folder of the path. False when the folder is not there after it.
[[nodiscard]] bool KlasorOlustur(const QString& klasorYolu);

// Empties the folder (sub-folders included) and keeps it; what cannot be deleted stays, and
// gives false.
[[nodiscard]] bool KlasorIcerikSil(const QString& klasorYolu);

// Copies the folder's tree into the target, replacing files of the same name. A failure is
// reported as a common error without the go-on argument, so the program ends.
void CopySubDirectory(const QString& kaynak, const QString& hedef);

// B when "v.ini" lies in the data root, else A.
QString VIniKontrol(const QString& a, const QString& b);
