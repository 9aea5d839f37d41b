#pragma once

#include <QXmlStreamReader>

// Reads the next token of a document that must not declare a document type. Neither a workbook
// part nor a question bank has one, and the entities a declaration defines can make a file of a
// few kilobytes expand to gigabytes: the declaration itself ends the reading as an error
// (hasError(), the message below), before any of its entities is used.
QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader);

inline constexpr char kDtdRefused[] = "a document type declaration is not accepted";
