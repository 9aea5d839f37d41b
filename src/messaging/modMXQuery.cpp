#include "messaging/modMXQuery.h"

#include "core/ProgramSettings.h"
#include "platform/codepage/CodePage.h"
#include "platform/error/PlatformError.h"
#include "platform/net/Cozumleyici.h"
#include "platform/net/Udp.h"

#include <algorithm>

namespace modMXQuery {

namespace {

struct Durum {
    QStringList DnsServers;
    QString LocalDomain;
    QString BaseDomain;
    QString QueryDomain;
    QList<MXRecord> MXList;
    QString BestMX;
};

Durum& d()
{
    static Durum durum;
    return durum;
}

[[noreturn]] void hata(const char* aciklama)
{
    throw PlatformError(20000, QString::fromLatin1(aciklama));
}

constexpr int kTamponBoyu = 2049;
constexpr int kEnCokIsaretci = 16;

// A name whose compression pointers loop: the answer cannot be read.
struct OkunamazAd {};

quint8 bayt(const QByteArray& m, int yer)
{
    if (yer < 0 || yer >= m.size())
        throw PlatformError(9, QStringLiteral("Subscript out of range"));
    return quint8(m[yer]);
}

// Appends the name at `yer`; true when it ended on its zero byte (`yer` stays there), false
// when it ended with a pointer (`yer` is past it).
bool ReadDnsName(const QByteArray& m, int& yer, QString& ad, int& isaretciler)
{
    for (;;) {
        const quint8 b = bayt(m, yer);
        if (b == 0)
            return true;
        if ((b & 0xC0) == 0xC0) {
            if (++isaretciler > kEnCokIsaretci)
                throw OkunamazAd{};
            int hedef = (b & 0x3F) << 8 | bayt(m, yer + 1);
            ReadDnsName(m, hedef, ad, isaretciler);
            yer += 2;
            return false;
        }
        ++yer;
        QByteArray etiket;
        for (int i = 0; i < b; ++i)
            etiket += char(bayt(m, yer++));
        ad += codepage::decode1254(etiket);
        if (bayt(m, yer) != 0)
            ad += QLatin1Char('.');
    }
}

// The name at `yer`; `yer` ends past it.
QString okuAd(const QByteArray& m, int& yer)
{
    QString ad;
    int isaretciler = 0;
    if (ReadDnsName(m, yer, ad, isaretciler))
        ++yer;
    return ad;
}

quint16 sayi16(const QByteArray& m, int yer)
{
    return quint16(bayt(m, yer) << 8 | bayt(m, yer + 1));
}

QByteArray sorgu(const QString& alan)
{
    QByteArray q("\x11\xDF\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 12);
    q += EncodeQueryName(alan);
    q += QByteArray("\x00\x00\x0F\x00\x01", 5);
    return q;
}

void sonuclariBosalt()
{
    d().BestMX.clear();
    d().MXList.clear();
}

} // namespace

const QList<MXRecord>& MXList() { return d().MXList; }
QString BestMX() { return d().BestMX; }
QString QueryDomain() { return d().QueryDomain; }
QStringList DnsServers() { return d().DnsServers; }
QString LocalDomain() { return d().LocalDomain; }
QString BaseDomain() { return d().BaseDomain; }

void AyarlariUnut()
{
    d() = Durum{};
}

QString CutAtNul(const QString& metin)
{
    const qsizetype nul = metin.indexOf(QChar(0));
    return nul < 0 ? metin : metin.left(nul).trimmed();
}

QString GetHostNameByIP(const QString& dotted)
{
    return CutAtNul(net::makineAdi(dotted).left(256));
}

QByteArray EncodeQueryName(const QString& domain)
{
    QByteArray sonuc;
    for (const QString& etiket : domain.split(QLatin1Char('.'))) {
        const QByteArray b = codepage::encode1254(etiket);
        sonuc += char(b.size());
        sonuc += b;
    }
    return sonuc;
}

void LoadDnsSettings()
{
    const net::AdSunucusuAyarlari a = net::adSunucusuAyarlariniOku(DnsAyarDosyasi());
    QString sunucular = a.sunucular.isEmpty() ? QString() : a.sunucular.join(QLatin1Char(',')) + QLatin1Char(',');
    sunucular.replace(QLatin1Char(' '), QLatin1Char(','));
    if (sunucular.endsWith(QLatin1Char(',')))
        sunucular.chop(1);
    d().DnsServers = sunucular.isEmpty() ? QStringList() : sunucular.split(QLatin1Char(','));
    d().LocalDomain = a.alan;
    QString taban = a.alan;
    if (a.alan.isEmpty() && !d().DnsServers.isEmpty()) {
        taban = GetHostNameByIP(d().DnsServers.first());
        if (taban.contains(QLatin1Char('.')))
            d().LocalDomain = taban.section(QLatin1Char('.'), 1);
    }
    const QStringList parcalar = taban.split(QLatin1Char('.'));
    d().BaseDomain = parcalar.size() < 2 ? taban : parcalar.mid(parcalar.size() - 2).join(QLatin1Char('.'));
}

QString ParseMXAnswer(const QByteArray& mesaj, int position, int count)
{
    sonuclariBosalt();
    try {
        int yer = position;
        QString soru;
        int isaretciler = 0;
        ReadDnsName(mesaj, yer, soru, isaretciler);
        yer += 5; // past the zero byte, QTYPE and QCLASS
        for (int i = 0; i < count; ++i) {
            // The owner name is taken to be a two-byte pointer.
            if (bayt(mesaj, yer + 3) != 15)
                break;
            yer += 2 + 2 + 2 + 4 + 2;
            const quint16 tercih = sayi16(mesaj, yer);
            yer += 2;
            const QString ad = okuAd(mesaj, yer);
            if (!ad.trimmed().isEmpty()) {
                if (d().MXList.isEmpty() || tercih < std::min_element(d().MXList.begin(), d().MXList.end(),
                                                                       [](const MXRecord& a, const MXRecord& b) {
                                                                           return a.Preference < b.Preference;
                                                                       })->Preference)
                    d().BestMX = ad;
                d().MXList << MXRecord{ad, tercih};
            }
        }
    } catch (const OkunamazAd&) {
        sonuclariBosalt();
        return QString();
    }
    std::stable_sort(d().MXList.begin(), d().MXList.end(),
                     [](const MXRecord& a, const MXRecord& b) { return a.Preference < b.Preference; });
    return d().BestMX;
}

QString DnsMXQuery(const QString& domain)
{
    sonuclariBosalt();
    if (d().DnsServers.isEmpty())
        LoadDnsSettings();
    if (d().DnsServers.isEmpty())
        hata("No DNS entries found, MX Query cannot contine.");
    const QString alan = domain.isEmpty() ? d().LocalDomain : domain;
    if (alan.size() <= 4)
        hata("No Valid Domain Specified");
    d().QueryDomain = alan;

    QByteArray cevap;
    {
        net::UdpSoketi soket;
        if (!soket.acik())
            return QString();
        const auto sunucu = net::ipv4Sayisi(d().DnsServers.first());
        if (!sunucu)
            return QString();
        const QByteArray q = sorgu(d().QueryDomain);
        if (soket.gonder(*sunucu, DnsPortu(), q) <= 0)
            hata("Problem sending MX query");
        const auto alinan = soket.al(kTamponBoyu - 1, DnsBeklemeSuresi() * 1000);
        if (!alinan || alinan->isEmpty())
            hata("Problem receiving MX query");
        cevap = *alinan;
    }
    cevap.resize(kTamponBoyu, '\0'); // past the received bytes the buffer reads as zero
    const int ancount = sayi16(cevap, 6);
    if (ancount > 0)
        return ParseMXAnswer(cevap, 12, ancount);

    // No answer: the parent domain, while the base domain still lies inside the query domain.
    if (d().QueryDomain.indexOf(d().BaseDomain, 1) < 1 || !d().QueryDomain.contains(QLatin1Char('.')))
        return QString();
    return DnsMXQuery(d().QueryDomain.section(QLatin1Char('.'), 1));
}

} // namespace modMXQuery
