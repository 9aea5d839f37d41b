#pragma once

#include <QString>

// Where the helpers below find files until the shared path service is merged in: the
// case-insensitive resolver, the data root and the system folder. To be replaced by it.
namespace pathbridge {

// Backslashes become slashes; each component that exists under another letter case is taken
// with the spelling found on disk; the rest of the path is kept as written.
QString resolve(const QString& path);
// The data root: SINAV_VERI_YOLU when set, else the program's folder. No trailing separator.
QString dataRoot();
// The folder that stands for the Windows system folder: SINAV_SISTEM_DIZINI when set, else
// "Sistem" under the data root; made when missing.
QString systemFolder();

} // namespace pathbridge
