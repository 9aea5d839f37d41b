#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Single-byte code pages of the Turkish machines the program exchanges files with.
// Our own tables: Qt's converters do not reliably offer these code pages on every build.
namespace codepage {

// Windows Turkish (1254). Bytes without a letter of their own decode to the control
// character of the same value, so every byte survives a decode/encode round trip.
QString decode1254(const QByteArray& bytes);

// A text file of unknown coding: UTF-8 when the bytes are valid UTF-8 (a cut-off sequence at
// the end is not), otherwise Windows-1254.
QString decodeUtf8Or1254(const QByteArray& bytes);

// Characters the code page cannot hold are written as "?".
QByteArray encode1254(const QString& text);

// The byte a character has in code page 1254, or -1 when it has none.
int byte1254(QChar c);

// The Turkish letter a byte stands for in the DOS Turkish code page 857, or a null
// character when the byte is not one of the twelve Turkish letters of that page.
QChar turkishLetter857(int byte);

} // namespace codepage
