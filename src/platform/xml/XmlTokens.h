#pragma once

#include "platform/codepage/OutsideText.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

class QIODevice;

// Outside XML is decoded once, here, and the stream reader is handed the decoded text, never the
// bytes: the reader then cannot read the document in another encoding than the one the checks
// below looked at (a reader handed text ignores the declaration's encoding).
//
// Decoding follows the XML rules: a byte-order mark first, then the XML declaration. A document
// is refused by its encoding's name when the program cannot read it the one way: UTF-32 and
// EBCDIC, UTF-16 without a byte-order mark (its byte order would rest on a guess), a declaration
// that the bytes contradict (UTF-16 declared over 8-bit bytes, UTF-8 or the other byte order
// declared over a UTF-16 mark), a declared encoding outside those allowed below, and bytes that
// are no text in the encoding. A character that XML does not allow (a NUL, most control
// characters) is refused with its place.
//
// The decoded text must not declare a document type. Neither a workbook part nor a question bank
// has one, and the entities a declaration defines can make a file of a few kilobytes expand to
// gigabytes, while the stream reader works through a declaration's whole internal subset before
// it reports it. So the text's prolog is looked at first and a declaration there ends the
// reading as an error before the reader sees any of it.
enum class XmlEncodings {
    // UTF-8 and UTF-16 only, as the workbook format writes its parts.
    Unicode,
    // Also a declared 8-bit encoding that writes every ASCII character as its one ASCII byte
    // ("windows-1254", "ISO-8859-9"); not one that shifts (UTF-7) or moves them (IBM037).
    AsciiCompatible,
};

// The document's bytes as text, or why they are refused (`refusal` set, the text empty).
QString decodeXml(const QByteArray& bytes, XmlEncodings encodings, QString& refusal);

// Why the decoded text is refused before a reader reads it: a document type in its prolog (what
// comes before the first element); empty when there is none.
QString prologRefusal(QStringView text);

// Puts the reader on the decoded text of the bytes, or, when they are refused (above), leaves it
// without data in the error state (atEnd() and hasError() true, the refusal as its message).
void startWithoutDtd(QXmlStreamReader& reader, const QByteArray& bytes, XmlEncodings encodings = XmlEncodings::Unicode);
// The same for the device's bytes, read to their end.
void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device, XmlEncodings encodings = XmlEncodings::Unicode);

// Reads the next token; a declaration the look could not see still ends the reading as the same
// error.
QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader);

// The reader's error in Turkish with its place: the refusals above as they are, the reader's own
// complaints about the document after "XML yapısı bozuk (satır L, sütun C)".
QString xmlErrorText(const QXmlStreamReader& reader);

inline constexpr char kDtdRefused[] = "belge türü bildirimi (DOCTYPE) kabul edilmez";
using codepage::kByteOrderMarkMissing;
using codepage::kEncodingRefused;
