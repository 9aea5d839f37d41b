#include "platform/xml/XmlTokens.h"

#include <QIODevice>

namespace {

// The characters of the prolog as the scan sees them: one ASCII character a code unit, in the
// document's encoding width; any other code unit is 0x80, which no prolog token holds.
class PrologChars {
public:
    explicit PrologChars(QIODevice& device) : m_device(device) {}

    // The next character, or -1 at the end of the device.
    int next()
    {
        if (m_width == 0)
            kodlamaBul();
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

    void kodlamaBul()
    {
        m_width = 1;
        const QByteArray bas = m_device.peek(4);
        const auto b = [&](int i) { return i < bas.size() ? static_cast<unsigned char>(bas[i]) : -1; };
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
    }

    void atla(int n)
    {
        char c;
        for (int i = 0; i < n; ++i)
            al(c);
    }

    QIODevice& m_device;
    int m_width = 0;
    bool m_bigEndian = false;
};

bool bosluk(int c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Reads up to and including `son`; false at the end of the device.
bool sonunaKadar(PrologChars& p, const char* son)
{
    const int n = int(qstrlen(son));
    int eslesen = 0;
    for (int c = p.next(); c >= 0; c = p.next()) {
        if (c == son[eslesen]) {
            if (++eslesen == n)
                return true;
        } else {
            eslesen = c == son[0] ? 1 : 0;
        }
    }
    return false;
}

bool bildirimVar(PrologChars& p)
{
    int c = p.next();
    for (;;) {
        while (bosluk(c))
            c = p.next();
        if (c != '<')
            return false; // the end, or text that no prolog holds: the reader will say so
        c = p.next();
        if (c == '?') {
            // The XML declaration or a processing instruction.
            if (!sonunaKadar(p, "?>"))
                return false;
        } else if (c == '!') {
            char ad[8] = {};
            int i = 0;
            for (; i < 7; ++i) {
                const int k = p.next();
                if (k < 0)
                    return false;
                ad[i] = char(k);
                if (i == 1 && ad[0] == '-' && ad[1] == '-')
                    break;
            }
            if (ad[0] == '-' && ad[1] == '-') {
                if (!sonunaKadar(p, "-->"))
                    return false;
            } else {
                return qstrnicmp(ad, "DOCTYPE", 7) == 0;
            }
        } else {
            return false; // the first element: the prolog has ended
        }
        c = p.next();
    }
}

} // namespace

bool prologDeclaresDocumentType(QIODevice& device)
{
    // A transaction gives every byte the look read back to the device, sequential or not.
    device.startTransaction();
    PrologChars p(device);
    const bool var = bildirimVar(p);
    device.rollbackTransaction();
    return var;
}

void startWithoutDtd(QXmlStreamReader& reader, QIODevice& device)
{
    if (prologDeclaresDocumentType(device)) {
        reader.raiseError(QString::fromUtf8(kDtdRefused));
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
