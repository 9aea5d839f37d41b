#pragma once

#include <QString>

#include <optional>

// The first line of a sample data file, for reading off field columns. Nothing when the name is
// empty, exactly "C:\" or holds "\\", when nothing lies there, or when the file has no line at
// all. At most 32767 characters are kept. The file is read as a data file is (OptikDataBaytlari):
// one that cannot be read (no read right, held, a folder of its name) or that the decoder refuses
// throws PlatformError naming the file and the cause.
std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol);
