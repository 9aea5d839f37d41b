#include "platform/xml/SaxReader.h"

#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"
#include "platform/xml/XmlTokens.h"

#include <QFile>
#include <QXmlStreamReader>

void SaxReader::parseFile(const QString& path)
{
    QFile dosya(path);
    openForReading(dosya);
    QXmlStreamReader x;
    // A question bank may declare the Turkish 8-bit code page.
    startWithoutDtd(x, readAllWithin(dosya, kLargestFile), XmlEncodings::AsciiCompatible);
    dosya.close();
    while (!x.atEnd()) {
        switch (readNextWithoutDtd(x)) {
        case QXmlStreamReader::StartDocument:
            if (m_content)
                m_content->startDocument();
            break;
        case QXmlStreamReader::EndDocument:
            if (m_content)
                m_content->endDocument();
            break;
        case QXmlStreamReader::StartElement:
            if (m_content)
                m_content->startElement(x.namespaceUri().toString(), x.name().toString(),
                                        x.qualifiedName().toString(), x.attributes());
            break;
        case QXmlStreamReader::EndElement:
            if (m_content)
                m_content->endElement(x.namespaceUri().toString(), x.name().toString(), x.qualifiedName().toString());
            break;
        case QXmlStreamReader::Characters:
            if (m_content)
                m_content->characters(x.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (m_content)
                m_content->processingInstruction(x.processingInstructionTarget().toString(),
                                                 x.processingInstructionData().toString());
            break;
        default:
            break;
        }
    }
    if (!x.hasError())
        return;
    const QString mesaj = xmlErrorText(x);
    if (m_error)
        m_error->fatalError({x.lineNumber(), x.columnNumber()}, mesaj, kNotWellFormed);
    throw PlatformError(kNotWellFormed, mesaj);
}
