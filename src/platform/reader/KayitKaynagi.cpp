#include "platform/reader/KayitKaynagi.h"

#include "platform/codepage/OutsideText.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/OpenForReading.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

namespace {

// Where each tray stands: the records it held and how many of them were handed out.
struct TepsiYeri {
    QStringList kayitlar;
    qsizetype sira = 0;
};

QMutex& tepsiKilidi()
{
    static QMutex kilit;
    return kilit;
}

QHash<QString, TepsiYeri>& tepsiler()
{
    static QHash<QString, TepsiYeri> yerler;
    return yerler;
}

QString tepsiAnahtari(const QString& dosya)
{
    return QFileInfo(dosya).absoluteFilePath();
}

} // namespace

KayitKaynagi::KayitKaynagi(QString dosya) : m_dosya(std::move(dosya))
{
    yenile();
    // The tray goes on where the last reader of the same paper left it.
    const QMutexLocker kilit(&tepsiKilidi());
    const auto yer = tepsiler().constFind(tepsiAnahtari(m_dosya));
    if (yer == tepsiler().cend())
        return;
    const bool ayniKagitlar = yer->sira <= m_kayitlar.size()
                              && std::equal(yer->kayitlar.cbegin(), yer->kayitlar.cbegin() + yer->sira, m_kayitlar.cbegin());
    if (ayniKagitlar)
        m_sira = yer->sira;
    else
        tepsiler().remove(tepsiAnahtari(m_dosya));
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

void KayitKaynagi::yeriKaydet() const
{
    const QMutexLocker kilit(&tepsiKilidi());
    if (m_sira == 0)
        tepsiler().remove(tepsiAnahtari(m_dosya));
    else
        tepsiler().insert(tepsiAnahtari(m_dosya), {m_kayitlar, m_sira});
}

std::optional<QString> KayitKaynagi::sonraki()
{
    if (m_sira >= m_kayitlar.size()) {
        // An empty tray is filled anew: the next reader starts with the file's first record.
        const QMutexLocker kilit(&tepsiKilidi());
        tepsiler().remove(tepsiAnahtari(m_dosya));
        return std::nullopt;
    }
    const QString kayit = m_kayitlar.at(m_sira++);
    yeriKaydet();
    return kayit;
}

void KayitKaynagi::geriKoy()
{
    if (m_sira > 0)
        --m_sira;
    yeriKaydet();
}
