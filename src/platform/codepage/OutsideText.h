#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The one decoder of the text files that come from outside (settings, keys, topic and address
// lists, data files, mail bodies). Every reader hands its bytes here, so no two readers can read
// the same bytes as two texts, and a file in an encoding the program does not read is refused
// by that encoding's name instead of being read as a text of NULs or of garbled letters.
namespace codepage {

// How a file's bytes were coded, so that a writer writes the file back the same way.
enum class Coding { Cp1254, Utf8, Utf8Mark, Utf16LE, Utf16BE };

// The byte-order mark at the start of the bytes: its coding and length, or why the bytes are
// refused before any of them is decoded (UTF-32 with or without a mark, UTF-16 without one).
// Without a mark `coding` is Cp1254 and `length` 0: the caller decides between its 8-bit codings.
struct Mark {
    Coding coding = Coding::Cp1254;
    int length = 0;
    QString refusal;
};
Mark readMark(QByteArrayView bytes);

struct OutsideText {
    QString text;
    Coding coding = Coding::Cp1254;
    // Why the bytes are refused, in Turkish, naming the cause; the text is empty then.
    QString refusal;
};

// One byte-order mark decides the coding (UTF-8, UTF-16LE, UTF-16BE); without one the bytes are
// UTF-8 when they are valid UTF-8, otherwise Windows-1254. Refused: UTF-32, UTF-16 without a
// mark, a second mark behind the first, bytes that are no text in their mark's coding, and a NUL.
OutsideText decodeOutside(const QByteArray& bytes);

// The decoded text of an outside file's bytes; throws PlatformError 1004 "Dosya okunamadı
// (<refusal>): <file>" when the decoder refuses them.
inline constexpr int kTextRefused = 1004;
QString outsideTextOf(const QByteArray& bytes, const QString& fileName);

// The text in the coding it was read in, the mark included; characters that Windows-1254
// cannot hold are written as "?".
QByteArray encodeOutside(const QString& text, Coding coding);

// Follows the encoding's name in double quotes.
inline constexpr char kEncodingRefused[] = "kodlaması kabul edilmez";
// Follows "UTF-16LE" or "UTF-16BE" in double quotes: the byte order the bytes suggest.
inline constexpr char kByteOrderMarkMissing[] = "kodlaması bayt sırası işareti (BOM) olmadan kabul edilmez";
inline constexpr char kSecondMark[] = "ikinci bir bayt sırası işareti (BOM) kabul edilmez";

// "izin verilmeyen karakter U+0000 (satır L, sütun C)" for the first NUL of the text; empty
// when it has none.
QString nulRefusal(QStringView text);

} // namespace codepage
