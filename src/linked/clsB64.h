#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Base64 of RFC 4648 (standard alphabet, "=" padding) with the steps around it: lines cut and
// joined again, texts and bytes (code page 1254, one byte a character), files read and written.
// Chains as Load -> Encode -> Span -> SaveStr and back as Unspan -> Decode -> Save.
class clsB64 {
public:
    // The whole file. Throws PlatformError 53 when it cannot be read.
    void Load(const QString& strPathName, QByteArray& pbArrayOutput) const;
    // The file is replaced by the bytes (an existing longer file loses its tail).
    void Save(const QByteArray& pbArrayInput, const QString& strPathName) const;
    // The file is replaced by the strings' bytes, one after the other, nothing between them.
    void SaveStr(const QStringList& ptArrayInput, const QString& strPathName) const;
    void StringToByteArray(const QString& strIn, QByteArray& pbArrayOutput) const;
    void ByteArrayToString(const QByteArray& pbArrayInput, QString& strOut) const;

    // The symbols, without line breaks; empty input gives empty output.
    void Encode(const QByteArray& pbArrayInput, QByteArray& pbArrayOutput) const;
    // Groups of four symbols; "=" at the end marks a last group of one or two bytes. Every byte
    // counts: one that is no symbol stands for the value 0, like "A".
    void Decode(const QByteArray& pbArrayInput, QByteArray& pbArrayOutput) const;

    // Lines of SpanSize symbols (0 means 76, and the caller's SpanSize becomes 76), each
    // followed by SpanSeparator, the last one too.
    void Span(const QByteArray& pbArrayInput, QStringList& ptArrayOutput, int& SpanSize, const QString& SpanSeparator) const;
    // The lines that Span made, joined again. Throws PlatformError 5 for a line without the
    // separator when the separator is not empty.
    void Unspan(const QStringList& ptArrayInput, QByteArray& pbArrayOutput, int& SpanSize, const QString& SpanSeparator) const;
    QString StringArrayToString(const QStringList& pbIn) const;
};
