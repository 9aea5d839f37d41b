#include "platform/reader/KayitKaynagi.h"

#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"

#include <QFile>

KayitKaynagi::KayitKaynagi(QString dosya) : m_dosya(std::move(dosya))
{
    yenile();
}

void KayitKaynagi::yenile()
{
    QFile f(m_dosya);
    openForReading(f);
    const QString metin = codepage::outsideTextOf(readAllWithin(f, kEnBuyukDosya), m_dosya);
    m_kayitlar.clear();
    for (QString satir : metin.split(QLatin1Char('\n'))) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        if (!satir.isEmpty())
            m_kayitlar << satir;
    }
}

std::optional<QString> KayitKaynagi::sonraki()
{
    if (m_sira >= m_kayitlar.size())
        return std::nullopt;
    return m_kayitlar.at(m_sira++);
}
