#pragma once

#include <QXmlStreamReader>

class QIODevice;

// Documents that must not declare a document type. Neither a workbook part nor a question bank
// has one, and the entities a declaration defines can make a file of a few kilobytes expand to
// gigabytes, while the stream reader works through a declaration's whole internal subset before
// it reports it. So the prolog is looked at first, byte by byte, and a declaration there ends
// the reading as an error (hasError(), the message below) before the reader sees any of it.

// Puts the reader on the device, or, when the device's prolog declares a document type, leaves
// the reader without a device in the error state (atEnd() and hasError() true). The device is
// left where it stood: what the look read is read again by the reader.
void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device);

// Reads the next token; a declaration the look could not see (an encoding it does not know)
// still ends the reading as the same error.
QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader);

// Whether the prolog (what comes before the first element) holds "<!DOCTYPE", in UTF-8, an
// 8-bit code page or UTF-16. Reads no further than the prolog and gives the bytes back.
bool prologDeclaresDocumentType(QIODevice& device);

inline constexpr char kDtdRefused[] = "belge türü bildirimi (DOCTYPE) kabul edilmez";
