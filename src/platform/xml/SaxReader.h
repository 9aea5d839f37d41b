#pragma once

#include <QString>
#include <QXmlStreamAttributes>

// A SAX-style reader: walks a file once, in document order, and calls its handlers while it
// walks. Character data arrives in the pieces the underlying stream reader delivers (text
// between two tags may come as more than one piece).
class SaxContentHandler {
public:
    virtual ~SaxContentHandler() = default;
    virtual void startDocument() {}
    virtual void endDocument() {}
    virtual void startElement(const QString& namespaceUri, const QString& localName, const QString& qualifiedName,
                              const QXmlStreamAttributes& attributes) = 0;
    virtual void endElement(const QString&, const QString&, const QString&) {}
    virtual void characters(const QString& text) = 0;
    virtual void processingInstruction(const QString&, const QString&) {}
};

// Where the reader stood when it met a problem.
struct SaxLocation {
    qint64 line = 0;
    qint64 column = 0;
};

class SaxErrorHandler {
public:
    virtual ~SaxErrorHandler() = default;
    // A document that is not well-formed: reading cannot go on after this call.
    virtual void fatalError(const SaxLocation& where, const QString& message, int code) = 0;
    virtual void error(const SaxLocation&, const QString&, int) {}
    virtual void ignorableWarning(const SaxLocation&, const QString&, int) {}
};

class SaxReader {
public:
    void setContentHandler(SaxContentHandler* handler) { m_content = handler; }
    void setErrorHandler(SaxErrorHandler* handler) { m_error = handler; }

    // Parses the file. An exception thrown by a handler stops the reading and leaves this call
    // unchanged. A fatal XML error goes to the error handler first and then throws
    // PlatformError (the code below, the reader's message); a missing file throws
    // PlatformError 53, an unreadable one 75, one larger than kLargestFile 7 (naming its size),
    // without a handler call.
    void parseFile(const QString& path);

    // The file is decoded whole before it is read, which takes about four times its size: a
    // larger file is refused, as the other key files are, before any of it is taken in.
    static constexpr qint64 kLargestFile = qint64(32) << 20;

    static constexpr int kNotWellFormed = -1072896760; // the code reported for a fatal error

private:
    SaxContentHandler* m_content = nullptr;
    SaxErrorHandler* m_error = nullptr;
};
