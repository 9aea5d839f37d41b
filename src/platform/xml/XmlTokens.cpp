#include "platform/xml/XmlTokens.h"

QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader)
{
    const auto token = reader.readNext();
    if (token != QXmlStreamReader::DTD)
        return token;
    reader.raiseError(QString::fromLatin1(kDtdRefused));
    return QXmlStreamReader::Invalid;
}
