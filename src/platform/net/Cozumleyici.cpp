#include "platform/net/Cozumleyici.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace net {

namespace {

QString noktali(in_addr a)
{
    char metin[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &a, metin, sizeof metin);
    return QString::fromLatin1(metin);
}

// An ICMP socket, the unprivileged datagram kind first; `ham` tells which one it is.
int icmpSoketi(bool& ham)
{
    ham = false;
    int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s >= 0)
        return s;
    ham = true;
    return ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

quint16 saglama(const unsigned char* p, size_t boy)
{
    quint32 toplam = 0;
    for (size_t i = 0; i + 1 < boy; i += 2)
        toplam += quint32(p[i]) << 8 | p[i + 1];
    if (boy % 2)
        toplam += quint32(p[boy - 1]) << 8;
    while (toplam >> 16)
        toplam = (toplam & 0xFFFF) + (toplam >> 16);
    return quint16(~toplam);
}

} // namespace

QString ipv4Adresi(const QString& makine)
{
    const auto sayi = ipv4Sayisi(makine);
    if (!sayi)
        return QString();
    in_addr a{};
    a.s_addr = *sayi;
    return noktali(a);
}

std::optional<quint32> ipv4Sayisi(const QString& makineYaAdres)
{
    const QByteArray ad = makineYaAdres.toUtf8();
    in_addr a{};
    if (inet_pton(AF_INET, ad.constData(), &a) == 1)
        return a.s_addr;
    if (ad.isEmpty())
        return std::nullopt;
    addrinfo ipucu{};
    ipucu.ai_family = AF_INET;
    ipucu.ai_socktype = SOCK_STREAM;
    addrinfo* sonuc = nullptr;
    if (getaddrinfo(ad.constData(), nullptr, &ipucu, &sonuc) != 0 || !sonuc)
        return std::nullopt;
    const quint32 adres = reinterpret_cast<sockaddr_in*>(sonuc->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(sonuc);
    return adres;
}

QString yerelMakineAdi()
{
    char ad[256] = {};
    if (gethostname(ad, sizeof ad - 1) != 0)
        return QString();
    return QString::fromLocal8Bit(ad);
}

QString makineAdi(const QString& noktaliAdres)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    if (inet_pton(AF_INET, noktaliAdres.toLatin1().constData(), &sa.sin_addr) != 1)
        return QString();
    char ad[NI_MAXHOST] = {};
    if (getnameinfo(reinterpret_cast<sockaddr*>(&sa), sizeof sa, ad, sizeof ad, nullptr, 0, NI_NAMEREQD) != 0)
        return QString();
    return QString::fromLocal8Bit(ad);
}

QString yankiEngeli()
{
    bool ham = false;
    const int s = icmpSoketi(ham);
    if (s >= 0) {
        ::close(s);
        return QString();
    }
    return QStringLiteral("neither an ICMP datagram socket nor a raw socket is allowed: %1")
        .arg(QString::fromLocal8Bit(std::strerror(errno)));
}

std::optional<YankiYaniti> yankiGonder(const QString& noktaliAdres, const QByteArray& veri, int beklemeMs)
{
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    if (inet_pton(AF_INET, noktaliAdres.toLatin1().constData(), &hedef.sin_addr) != 1)
        return std::nullopt;
    bool ham = false;
    const int s = icmpSoketi(ham);
    if (s < 0)
        return std::nullopt;

    const quint16 kimlik = quint16(QRandomGenerator::global()->generate());
    QByteArray paket(8, '\0');
    paket[0] = char(ICMP_ECHO);
    paket[4] = char(kimlik >> 8);
    paket[5] = char(kimlik & 0xFF);
    paket[7] = 1; // sequence
    paket += veri;
    const quint16 toplam = saglama(reinterpret_cast<const unsigned char*>(paket.constData()), size_t(paket.size()));
    paket[2] = char(toplam >> 8);
    paket[3] = char(toplam & 0xFF);

    QElapsedTimer saat;
    saat.start();
    if (::sendto(s, paket.constData(), size_t(paket.size()), 0, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef) < 0) {
        ::close(s);
        return std::nullopt;
    }
    YankiYaniti yanit;
    unsigned char tampon[2048];
    for (;;) {
        const int kalan = beklemeMs - int(saat.elapsed());
        pollfd p{s, POLLIN, 0};
        if (kalan <= 0 || ::poll(&p, 1, kalan) <= 0)
            break;
        sockaddr_in gonderen{};
        socklen_t boy = sizeof gonderen;
        const ssize_t n = ::recvfrom(s, tampon, sizeof tampon, 0, reinterpret_cast<sockaddr*>(&gonderen), &boy);
        if (n <= 0)
            break;
        const unsigned char* icmp = tampon;
        ssize_t icmpBoy = n;
        if (ham) { // a raw socket hands over the IP header too
            const int baslik = (tampon[0] & 0x0F) * 4;
            icmp += baslik;
            icmpBoy -= baslik;
        }
        if (icmpBoy < 8 || icmp[0] == ICMP_ECHO)
            continue; // too short, or our own request seen on the loopback
        // A datagram socket rewrites the identifier to its own; a raw one sees every reply.
        if (ham && (icmp[4] != quint8(kimlik >> 8) || icmp[5] != quint8(kimlik & 0xFF)))
            continue;
        yanit.alindi = true;
        yanit.durum = icmp[0] == ICMP_ECHOREPLY ? 0 : 1000 + icmp[0];
        yanit.kaynak = noktali(gonderen.sin_addr);
        yanit.sureMs = int(saat.elapsed());
        yanit.veri = QByteArray(reinterpret_cast<const char*>(icmp + 8), qsizetype(icmpBoy - 8));
        break;
    }
    ::close(s);
    return yanit;
}

} // namespace net
