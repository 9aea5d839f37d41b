#include "platform/xml/XmlTokens.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The characters of the prolog as the scan sees them: one ASCII character a code unit, in the
// document's encoding width; any other code unit is 0x80, which no prolog token holds.
class PrologChars {
public:
    explicit PrologChars(QIODevice& device) : m_device(device) {}

    // The encoding the document's first bytes show, by the name it is refused under when the
    // scan cannot read it (UTF-32 and EBCDIC); empty for UTF-8, an 8-bit code page or UTF-16.
    // Skips a byte-order mark.
    QString kodlamaBul()
    {
        m_width = 1;
        const QByteArray bas = m_device.peek(4);
        const auto b = [&](int i) { return i < bas.size() ? static_cast<unsigned char>(bas[i]) : -1; };
        // A byte-order mark, or "<" or "<?" in UTF-32, UTF-16 or EBCDIC.
        if ((b(0) == 0 && b(1) == 0 && (b(2) == 0xFE || b(2) == 0 || b(3) == 0))
            || (b(0) == 0xFF && b(1) == 0xFE && b(2) == 0 && b(3) == 0) || (b(0) > 0 && b(1) == 0 && b(2) == 0 && b(3) == 0))
            return QStringLiteral("UTF-32");
        if (b(0) == 0x4C && b(1) == 0x6F && b(2) == 0xA7 && b(3) == 0x94)
            return QStringLiteral("EBCDIC");
        if (b(0) == 0xFF && b(1) == 0xFE) {
            m_width = 2;
            atla(2);
        } else if (b(0) == 0xFE && b(1) == 0xFF) {
            m_width = 2;
            m_bigEndian = true;
            atla(2);
        } else if (b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
            atla(3);
        } else if (b(0) > 0 && b(0) < 0x80 && b(1) == 0) {
            m_width = 2;
        } else if (b(0) == 0 && b(1) > 0 && b(1) < 0x80) {
            m_width = 2;
            m_bigEndian = true;
        }
        return {};
    }

    bool genis() const { return m_width == 2; }

    // The next character, or -1 at the end of the device.
    int next()
    {
        char b[2];
        for (int i = 0; i < m_width; ++i)
            if (!al(b[i]))
                return -1;
        if (m_width == 1)
            return static_cast<unsigned char>(b[0]) < 0x80 ? b[0] : 0x80;
        const unsigned char yuksek = static_cast<unsigned char>(m_bigEndian ? b[0] : b[1]);
        const unsigned char alcak = static_cast<unsigned char>(m_bigEndian ? b[1] : b[0]);
        return yuksek == 0 && alcak < 0x80 ? alcak : 0x80;
    }

private:
    bool al(char& c) { return m_device.getChar(&c); }

    void atla(int n)
    {
        char c;
        for (int i = 0; i < n; ++i)
            al(c);
    }

    QIODevice& m_device;
    int m_width = 1;
    bool m_bigEndian = false;
};

bool bosluk(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads up to and including `son`, the characters before it into `metin` when given; false at the
// end of the device.
bool sonunaKadar(PrologChars& p, const char* son, QByteArray* metin = nullptr)
{
    const int n = int(qstrlen(son));
    int eslesen = 0;
    for (int c = p.next(); c >= 0; c = p.next()) {
        if (metin)
            metin->append(char(c));
        if (c == son[eslesen]) {
            if (++eslesen == n) {
                if (metin)
                    metin->chop(n);
                return true;
            }
        } else {
            eslesen = c == son[0] ? 1 : 0;
        }
    }
    return false;
}

QString kodlamaReddi(const QString& ad)
{
    return QStringLiteral("\"%1\" %2").arg(ad, QString::fromUtf8(kEncodingRefused));
}

// Whether the stream reader reads a text of ASCII bytes in the named encoding as those same
// characters: then the byte scan sees what the reader will see.
bool asciiAyni(const QString& ad)
{
    QStringDecoder cozucu(ad.toLatin1().constData(), QStringDecoder::Flag::Stateless);
    if (!cozucu.isValid())
        return false;
    QByteArray ascii;
    for (int c = 1; c < 0x80; ++c)
        ascii.append(char(c));
    return cozucu.decode(ascii) == QString::fromLatin1(ascii) && !cozucu.hasError();
}

// The refusal of the encoding an XML declaration names, read by a scan of `genis` code units;
// empty when the scan reads the document as the reader will.
QString beyanReddi(const QByteArray& beyan, bool genis, XmlEncodings izinli)
{
    static const QRegularExpression kodlama(QStringLiteral("^xml\\s.*\\bencoding\\s*=\\s*([\"'])([^\"']*)\\1"),
                                            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = kodlama.match(QString::fromLatin1(beyan));
    if (!m.hasMatch())
        return {};
    const QString ad = m.captured(2);
    const QString sade = ad.toUpper().remove(u'-').remove(u'_');
    const bool utf16 = sade == u"UTF16" || sade == u"UTF16LE" || sade == u"UTF16BE";
    bool okunur = false;
    if (genis)
        okunur = utf16;
    else if (sade == u"UTF8")
        okunur = true;
    else if (izinli == XmlEncodings::AsciiCompatible && !utf16)
        okunur = asciiAyni(ad);
    return okunur ? QString() : kodlamaReddi(ad);
}

QString reddi(PrologChars& p, XmlEncodings izinli)
{
    const QString dtd = QString::fromUtf8(kDtdRefused);
    bool ilk = true;
    int c = p.next();
    for (;;) {
        while (bosluk(c))
            c = p.next();
        if (c != '<')
            return {}; // the end, or text that no prolog holds: the reader will say so
        c = p.next();
        if (c == '?') {
            // The XML declaration or a processing instruction.
            QByteArray metin;
            if (!sonunaKadar(p, "?>", ilk ? &metin : nullptr))
                return {};
            if (const QString red = beyanReddi(metin, p.genis(), izinli); !red.isEmpty())
                return red;
        } else if (c == '!') {
            char ad[8] = {};
            int i = 0;
            for (; i < 7; ++i) {
                const int k = p.next();
                if (k < 0)
                    return {};
                ad[i] = char(k);
                if (i == 1 && ad[0] == '-' && ad[1] == '-')
                    break;
            }
            if (ad[0] == '-' && ad[1] == '-') {
                if (!sonunaKadar(p, "-->"))
                    return {};
            } else {
                return qstrnicmp(ad, "DOCTYPE", 7) == 0 ? dtd : QString();
            }
        } else {
            return {}; // the first element: the prolog has ended
        }
        ilk = false;
        c = p.next();
    }
}

} // namespace

QString prologRefusal(QIODevice& device, XmlEncodings encodings)
{
    // A transaction gives every byte the look read back to the device, sequential or not.
    device.startTransaction();
    PrologChars p(device);
    QString red = p.kodlamaBul();
    if (red.isEmpty())
        red = reddi(p, encodings);
    else
        red = kodlamaReddi(red);
    device.rollbackTransaction();
    return red;
}

void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device, XmlEncodings encodings)
{
    if (const QString red = prologRefusal(device, encodings); !red.isEmpty()) {
        reader.raiseError(red);
        return;
    }
    reader.setDevice(&device);
}

QXmlStreamReader::TokenType readNextWithoutDtd(QXmlStreamReader& reader)
{
    const auto token = reader.readNext();
    if (token != QXmlStreamReader::DTD)
        return token;
    reader.raiseError(QString::fromUtf8(kDtdRefused));
    return QXmlStreamReader::Invalid;
}
