#include "platform/codepage/CodePage.h"

#include <QStringDecoder>

#include <array>

namespace codepage {
namespace {

// 0x80-0x9F; the five unassigned bytes keep their own value (C1 controls).
constexpr std::array<char16_t, 32> k1254High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

// 0xA0-0xFF equal Latin-1 except the six Turkish letters.
char16_t latinOrTurkish(int byte)
{
    switch (byte) {
    case 0xD0: return 0x011E; // Ğ
    case 0xDD: return 0x0130; // İ
    case 0xDE: return 0x015E; // Ş
    case 0xF0: return 0x011F; // ğ
    case 0xFD: return 0x0131; // ı
    case 0xFE: return 0x015F; // ş
    default: return char16_t(byte);
    }
}

const std::array<char16_t, 256>& table1254()
{
    static const std::array<char16_t, 256> t = [] {
        std::array<char16_t, 256> table{};
        for (int b = 0; b < 256; ++b)
            table[b] = b < 0x80 ? char16_t(b) : b < 0xA0 ? k1254High[b - 0x80] : latinOrTurkish(b);
        return table;
    }();
    return t;
}

} // namespace

QString decode1254(const QByteArray& bytes)
{
    const auto& t = table1254();
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(t[static_cast<unsigned char>(b)]));
    return out;
}

QString decodeUtf8Or1254(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? decode1254(bytes) : text;
}

int byte1254(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u;
    const auto& t = table1254();
    for (int b = 0x80; b < 256; ++b)
        if (t[b] == u)
            return b;
    return -1;
}

QByteArray encode1254(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int b = byte1254(c);
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

QChar turkishLetter857(int byte)
{
    switch (byte) {
    case 128: return QChar(0x00C7); // Ç
    case 129: return QChar(0x00FC); // ü
    case 135: return QChar(0x00E7); // ç
    case 141: return QChar(0x0131); // ı
    case 148: return QChar(0x00F6); // ö
    case 152: return QChar(0x0130); // İ
    case 153: return QChar(0x00D6); // Ö
    case 154: return QChar(0x00DC); // Ü
    case 158: return QChar(0x015E); // Ş
    case 159: return QChar(0x015F); // ş
    case 166: return QChar(0x011E); // Ğ
    case 167: return QChar(0x011F); // ğ
    default: return QChar();
    }
}

} // namespace codepage
