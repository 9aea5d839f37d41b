#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace net {

// One IPv4 UDP socket: datagrams out to an address and port, and one datagram in with a
// bounded wait.
class UdpSoketi {
public:
    UdpSoketi();
    ~UdpSoketi();
    UdpSoketi(const UdpSoketi&) = delete;
    UdpSoketi& operator=(const UdpSoketi&) = delete;

    bool acik() const { return m_soket >= 0; }
    // The bytes sent, -1 on failure. `adres` is in network byte order.
    qint64 gonder(quint32 adres, int port, const QByteArray& veri);
    // The next datagram from any sender, at most `enCok` bytes; nothing when none arrives
    // within `beklemeMs` or the receive fails.
    std::optional<QByteArray> al(int enCok, int beklemeMs);

private:
    int m_soket = -1;
};

// The name servers and default domain of a resolv.conf-style file: every "nameserver" line in
// order, and the "domain" line, else the first name of the "search" line. A missing file gives
// nothing.
struct AdSunucusuAyarlari {
    QStringList sunucular;
    QString alan;
};
AdSunucusuAyarlari adSunucusuAyarlariniOku(const QString& dosya);

} // namespace net
