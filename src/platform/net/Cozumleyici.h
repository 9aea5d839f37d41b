#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace net {

// IPv4 look-ups through the system resolver. They block until the resolver answers.

// The first IPv4 address of a host name as dotted text ("127.0.0.1"), or an empty text when the
// name does not resolve. A dotted address comes back as it is.
QString ipv4Adresi(const QString& makine);

// The 32-bit address of a dotted text or a host name, in network byte order; nothing when
// neither converts nor resolves.
std::optional<quint32> ipv4Sayisi(const QString& makineYaAdres);

// The name of this machine, or an empty text.
QString yerelMakineAdi();

// The host name of a dotted IPv4 address by a reverse look-up; an empty text when the text is
// not a dotted address or nothing answers.
QString makineAdi(const QString& noktaliAdres);

// One ICMP echo and its reply.
struct YankiYaniti {
    bool alindi = false;     // a reply came back in time
    int durum = -1;          // 0 an echo reply
    QString kaynak;          // the replying address, dotted
    int sureMs = 0;          // round-trip time
    QByteArray veri;         // the echoed data
};

// Why no echo can be sent here (neither an unprivileged ICMP datagram socket nor a raw socket
// is allowed), or an empty text when one can.
QString yankiEngeli();

// Sends one echo request carrying `veri` to a dotted IPv4 address and waits at most `beklemeMs`
// for its reply. Nothing when no ICMP socket can be opened or the send fails.
std::optional<YankiYaniti> yankiGonder(const QString& noktaliAdres, const QByteArray& veri, int beklemeMs);

} // namespace net
