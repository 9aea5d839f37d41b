#pragma once

#include <QXmlStreamReader>

class QIODevice;

// Documents that must not declare a document type. Neither a workbook part nor a question bank
// has one, and the entities a declaration defines can make a file of a few kilobytes expand to
// gigabytes, while the stream reader works through a declaration's whole internal subset before
// it reports it. So the prolog is looked at first, byte by byte, and a declaration there ends
// the reading as an error (hasError(), the message below) before the reader sees any of it.

// The look reads the prolog in the encoding the reader will use, so a document in an encoding
// the look cannot read the same way is refused by its encoding's name before anything reads it:
// UTF-32 (with or without a byte-order mark), EBCDIC, a declared encoding that does not match
// the document's bytes (UTF-16 declared over 8-bit bytes, or the reverse), and a declared
// encoding outside those allowed below.
enum class XmlEncodings {
    // UTF-8 and UTF-16 only, as the workbook format writes its parts.
    Unicode,
    // Also a declared 8-bit encoding that writes every ASCII character as its one ASCII byte
    // ("windows-1254", "ISO-8859-9"); not one that shifts (UTF-7) or moves them (IBM037).
    AsciiCompatible,
};

// Puts the reader on the device, or, when the device's prolog declares a document type or the
// document's encoding is refused, leaves the reader without a device in the error state (atEnd()
// and hasError() true, the refusal as its message). The device is left where it stood: what the
// look read is read again by the reader.
void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device, XmlEncodings encodings = XmlEncodings::Unicode);

// Reads the next token; a declaration the look could not see (an encoding it does not know)
// still ends the reading as the same error.
QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader);

// Why the document is refused before a reader reads it: a document type in the prolog (what comes
// before the first element) or an encoding refused as above; empty when neither. Reads no
// further than the prolog and gives the bytes back.
QString prologRefusal(QIODevice& device, XmlEncodings encodings);

inline constexpr char kDtdRefused[] = "belge türü bildirimi (DOCTYPE) kabul edilmez";
// Follows the encoding's name in double quotes.
inline constexpr char kEncodingRefused[] = "kodlaması kabul edilmez";
