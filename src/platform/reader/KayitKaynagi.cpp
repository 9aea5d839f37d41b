#include "platform/reader/KayitKaynagi.h"

#include "platform/codepage/OutsideText.h"
#include "platform/fs/OpenForReading.h"

#include <QFile>

#include <algorithm>

KayitKaynagi::KayitKaynagi(QString dosya, std::shared_ptr<KayitTepsisi> tepsi)
    : m_dosya(std::move(dosya)), m_tepsi(std::move(tepsi))
{
    yenile();
}

QStringList KayitKaynagi::kayitlar(const QString& dosya)
{
    QFile f(dosya);
    openForReading(f);
    const QString metin = codepage::outsideTextOf(readAllWithin(f, kEnBuyukDosya), dosya);
    QStringList l;
    for (QString satir : metin.split(QLatin1Char('\n'))) {
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        // A line of blanks holds no sheet.
        if (!KayitTepsisi::kagit(satir).isEmpty())
            l << satir;
    }
    return l;
}

void KayitKaynagi::yenile()
{
    m_kayitlar = kayitlar(m_dosya);
    // The file's first lines of a sheet are the ones that left the tray with it.
    QHash<QString, int> gorulen;
    m_tepside.resize(m_kayitlar.size());
    for (qsizetype i = 0; i < m_kayitlar.size(); ++i)
        m_tepside[i] = gorulen[KayitTepsisi::kagit(m_kayitlar.at(i))]++ >= m_tepsi->alinan(m_kayitlar.at(i));
    m_sira = 0;
    m_son = -1;
}

std::optional<QString> KayitKaynagi::sonraki()
{
    while (m_sira < m_kayitlar.size() && !m_tepside.at(m_sira))
        ++m_sira;
    if (m_sira >= m_kayitlar.size())
        return std::nullopt;
    m_tepside[m_sira] = false;
    m_tepsi->al(m_kayitlar.at(m_sira));
    m_son = m_sira;
    return m_kayitlar.at(m_sira);
}

void KayitKaynagi::geriKoy()
{
    if (m_son < 0)
        return;
    m_tepsi->geriKoy(m_kayitlar.at(m_son));
    m_tepside[m_son] = true;
    m_sira = std::min(m_sira, m_son);
    m_son = -1;
}
