#include "platform/net/Udp.h"

#include <QElapsedTimer>
#include <QFile>

#include <netinet/in.h>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace net {

UdpSoketi::UdpSoketi() : m_soket(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {}

UdpSoketi::~UdpSoketi()
{
    if (m_soket >= 0)
        ::close(m_soket);
}

qint64 UdpSoketi::gonder(quint32 adres, int port, const QByteArray& veri)
{
    sockaddr_in hedef{};
    hedef.sin_family = AF_INET;
    hedef.sin_addr.s_addr = adres;
    hedef.sin_port = htons(quint16(port));
    return ::sendto(m_soket, veri.constData(), size_t(veri.size()), 0, reinterpret_cast<sockaddr*>(&hedef), sizeof hedef);
}

std::optional<QByteArray> UdpSoketi::al(int enCok, int beklemeMs)
{
    QElapsedTimer saat;
    saat.start();
    for (;;) {
        const int kalan = beklemeMs - int(saat.elapsed());
        pollfd p{m_soket, POLLIN, 0};
        const int hazir = kalan > 0 ? ::poll(&p, 1, kalan) : 0;
        if (hazir < 0 && errno == EINTR)
            continue;
        if (hazir <= 0)
            return std::nullopt;
        QByteArray veri(enCok, '\0');
        const ssize_t n = ::recv(m_soket, veri.data(), size_t(enCok), 0);
        if (n < 0)
            return std::nullopt;
        veri.truncate(n);
        return veri;
    }
}

AdSunucusuAyarlari adSunucusuAyarlariniOku(const QString& dosya)
{
    AdSunucusuAyarlari a;
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return a;
    QString arama;
    while (!f.atEnd()) {
        const QString satir = QString::fromUtf8(f.readLine()).section(QLatin1Char('#'), 0, 0).section(QLatin1Char(';'), 0, 0);
        const QStringList parca = satir.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parca.size() < 2)
            continue;
        if (parca[0] == QLatin1String("nameserver"))
            a.sunucular << parca[1];
        else if (parca[0] == QLatin1String("domain"))
            a.alan = parca[1];
        else if (parca[0] == QLatin1String("search"))
            arama = parca[1];
    }
    if (a.alan.isEmpty())
        a.alan = arama;
    return a;
}

} // namespace net
