#include "platform/codepage/OutsideText.h"

#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"

#include <QStringDecoder>

#include <algorithm>

namespace codepage {
namespace {

QString named(QStringView name, const char* what)
{
    return QStringLiteral("\"%1\" %2").arg(name, QString::fromUtf8(what));
}

QStringDecoder::Encoding decoderOf(Coding c)
{
    switch (c) {
    case Coding::Utf16LE: return QStringDecoder::Utf16LE;
    case Coding::Utf16BE: return QStringDecoder::Utf16BE;
    default: return QStringDecoder::Utf8;
    }
}

QString nameOf(Coding c)
{
    switch (c) {
    case Coding::Utf16LE: return QStringLiteral("UTF-16LE");
    case Coding::Utf16BE: return QStringLiteral("UTF-16BE");
    case Coding::Cp1254: return QStringLiteral("windows-1254");
    default: return QStringLiteral("UTF-8");
    }
}

} // namespace

Mark readMark(QByteArrayView bytes)
{
    const auto b = [&](int i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : -1; };
    // A UTF-32 mark, or a first character of UTF-32 without one.
    if ((b(0) == 0 && b(1) == 0 && (b(2) == 0xFE || b(2) == 0 || b(3) == 0))
        || (b(0) == 0xFF && b(1) == 0xFE && b(2) == 0 && b(3) == 0) || (b(0) > 0 && b(1) == 0 && b(2) == 0 && b(3) == 0))
        return {Coding::Cp1254, 0, named(u"UTF-32", kEncodingRefused)};
    if (b(0) == 0xFF && b(1) == 0xFE)
        return {Coding::Utf16LE, 2, {}};
    if (b(0) == 0xFE && b(1) == 0xFF)
        return {Coding::Utf16BE, 2, {}};
    if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF)
        return {Coding::Utf8Mark, 3, {}};
    // Code units of two bytes without a mark: their byte order would rest on a guess.
    if ((b(0) > 0 && b(1) == 0) || (b(0) == 0 && b(1) > 0))
        return {Coding::Cp1254, 0, named(b(0) == 0 ? u"UTF-16BE" : u"UTF-16LE", kByteOrderMarkMissing)};
    return {};
}

QString nulRefusal(QStringView text)
{
    const qsizetype i = text.indexOf(QChar(0));
    if (i < 0)
        return {};
    const QStringView once = text.first(i);
    const qsizetype line = once.count(u'\n') + 1;
    const qsizetype column = i - once.lastIndexOf(u'\n');
    return QStringLiteral("izin verilmeyen karakter U+0000 (satır %1, sütun %2)").arg(line).arg(column);
}

OutsideText decodeOutside(const QByteArray& bytes)
{
    const Mark mark = readMark(bytes);
    if (!mark.refusal.isEmpty())
        return {{}, mark.coding, mark.refusal};
    const QByteArrayView body = QByteArrayView(bytes).sliced(mark.length);
    OutsideText out{{}, mark.coding, {}};
    if (mark.length == 0) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        out.text = utf8.decode(body);
        // ASCII alone is both; it stays Windows-1254, the coding of the files the program
        // exchanges, so that a letter written into it later is written as before.
        out.coding = std::any_of(body.begin(), body.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
                         ? Coding::Utf8
                         : Coding::Cp1254;
        if (utf8.hasError()) {
            out.text = decode1254(bytes);
            out.coding = Coding::Cp1254;
        }
    } else {
        // A second mark stays in the text as U+FEFF, where it is seen below.
        QStringDecoder decoder(decoderOf(mark.coding), QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        out.text = decoder.decode(body);
        // Qt's UTF-16 decoder passes over a byte left alone at the end: a cut file.
        const bool tekBayt = mark.coding != Coding::Utf8Mark && body.size() % 2 != 0;
        if (decoder.hasError() || tekBayt)
            return {{}, mark.coding, QStringLiteral("\"%1\" kodlamasında geçersiz bayt dizisi").arg(nameOf(mark.coding))};
    }
    if (out.text.startsWith(QChar(QChar::ByteOrderMark)))
        return {{}, mark.coding, QString::fromUtf8(kSecondMark)};
    if (QString nul = nulRefusal(out.text); !nul.isEmpty())
        return {{}, out.coding, nul};
    return out;
}

QString outsideTextOf(const QByteArray& bytes, const QString& fileName)
{
    OutsideText decoded = decodeOutside(bytes);
    if (!decoded.refusal.isEmpty())
        throw PlatformError(kTextRefused, QStringLiteral("Dosya okunamadı (%1): %2").arg(decoded.refusal, fileName), fileName);
    return std::move(decoded.text);
}

QByteArray encodeOutside(const QString& text, Coding coding)
{
    switch (coding) {
    case Coding::Cp1254: return encode1254(text);
    case Coding::Utf8: return text.toUtf8();
    case Coding::Utf8Mark: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Coding::Utf16LE:
    case Coding::Utf16BE: {
        QStringEncoder encoder(coding == Coding::Utf16LE ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::WriteBom);
        return encoder.encode(text);
    }
    }
    return {};
}

} // namespace codepage
