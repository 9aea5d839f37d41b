#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text of a line of an optical data file: UTF-8 when the bytes are valid UTF-8, else Windows-1254.
QString OptikSatirCoz(const QByteArray& satir);

// The first line of a sample data file, for reading off field columns. Nothing when the name is
// empty, exactly "C:\" or holds "\\", when no readable file lies there, or when the file has no
// line at all. At most 32767 characters are kept.
std::optional<QString> OrnekDosyaIlkSatiri(const QString& yol);
