#pragma once

#include "scoring/Isaretleme.h"

#include <QLatin1StringView>
#include <QString>

#include <array>

// The system's marking rule for one key letter, asked once for every mark below 128 so that a
// long count looks the answer up; other marks are asked of the rule each time.
class IsaretTablosu {
public:
    explicit IsaretTablosu(const QString& anahtar = QString()) : m_anahtar(anahtar)
    {
        for (int c = 0; c < 128; ++c)
            m_ascii[c] = quint8(SoruIsaretle(anahtar, QChar(char16_t(c))));
        m_yok = SoruIsaretle(anahtar, QChar());
    }
    // A mark at 0-based place `konum` of an answer text, which may be too short to hold it.
    Isaret isaretle(QStringView cevap, int konum) const
    {
        if (konum < 0 || konum >= cevap.size())
            return m_yok;
        const QChar c = cevap.at(konum);
        return c.unicode() < 128 ? Isaret(m_ascii[c.unicode()]) : SoruIsaretle(m_anahtar, c);
    }
    // The same over ASCII marks kept as bytes.
    Isaret isaretle(QLatin1StringView cevap, int konum) const
    {
        if (konum < 0 || konum >= cevap.size())
            return m_yok;
        const uchar c = uchar(cevap.data()[konum]);
        return c < 128 ? Isaret(m_ascii[c]) : SoruIsaretle(m_anahtar, QChar(c));
    }
    bool sayilir() const { return m_yok != Isaret::Sayilmaz; }

private:
    QString m_anahtar;
    std::array<quint8, 128> m_ascii{};  // an Isaret each, in a byte so that a table fits two cache lines
    Isaret m_yok = Isaret::Bos;
};
