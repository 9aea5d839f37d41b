#pragma once

#include <QString>

#include <optional>

// The first line of a sample data file, for reading off field columns. Nothing when the name is
// empty, exactly "C:\" or holds "\\", when no readable file lies there, or when the file has no
// line at all. At most 32767 characters are kept. The file is read as a data file is
// (OptikDataBaytlari): one the decoder refuses throws PlatformError naming the cause.
std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol);
