#include "platform/cipher/Base64Cekirdek.h"

namespace cipher {

QString Base64Sembolleri()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
}

Base64Alfabesi::Base64Alfabesi() : Base64Alfabesi(Base64Sembolleri()) {}

Base64Alfabesi::Base64Alfabesi(const QString& semboller) : m_semboller(semboller)
{
    m_degerler.fill(-1);
    for (qsizetype i = 0; i < semboller.size() && i < 64; ++i)
        if (semboller.at(i).unicode() < 128)
            m_degerler[semboller.at(i).unicode()] = qint8(i);
}

int Base64Alfabesi::deger(QChar sembol) const
{
    return sembol.unicode() < 128 ? m_degerler[sembol.unicode()] : -1;
}

QString Base64Alfabesi::kodla(const QByteArray& baytlar, QChar dolgu) const
{
    QString sonuc;
    sonuc.reserve((baytlar.size() + 2) / 3 * 4);
    for (qsizetype i = 0; i < baytlar.size(); i += 3) {
        const qsizetype n = qMin<qsizetype>(3, baytlar.size() - i);
        quint32 grup = quint32(quint8(baytlar[i])) << 16;
        if (n > 1)
            grup |= quint32(quint8(baytlar[i + 1])) << 8;
        if (n > 2)
            grup |= quint8(baytlar[i + 2]);
        for (int k = 0; k <= n; ++k)
            sonuc.append(m_semboller.at((grup >> (18 - 6 * k)) & 63));
        if (!dolgu.isNull())
            for (qsizetype k = n; k < 3; ++k)
                sonuc.append(dolgu);
    }
    return sonuc;
}

} // namespace cipher
