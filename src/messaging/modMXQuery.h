#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The mail exchangers of a domain: the machine's name servers and default domain are found once
// per process, and the first server is asked for the domain's MX records over UDP. One set of
// results for the whole process; each query replaces the one before.
namespace modMXQuery {

struct MXRecord {
    QString Host;
    quint16 Preference = 0;
};

// The preferred exchanger of the answer, or an empty text. When the domain has no answer, its
// parent domains are asked in turn down to the local base domain. Throws PlatformError 20000
// ("No DNS entries found, MX Query cannot contine.", "No Valid Domain Specified", "Problem
// sending MX query", "Problem receiving MX query"). The wait for an answer is bounded by a
// setting; a name whose compression pointers loop or lead outside the answer gives nothing.
QString DnsMXQuery(const QString& domain);
// Reads the name servers and the default domain.
void LoadDnsSettings();

// The host name of a dotted IPv4 address, or an empty text.
QString GetHostNameByIP(const QString& dotted);
// The text before its first NUL, trimmed of blanks; unchanged when it holds no NUL.
QString CutAtNul(const QString& metin);
// The label form of a domain: each label as its length byte and its bytes, no closing zero.
QByteArray EncodeQueryName(const QString& domain);
// The exchangers of an answer starting at the question (offset 12); BestMX.
QString ParseMXAnswer(const QByteArray& mesaj, int position, int count);

// The results of the last query and the settings found.
const QList<MXRecord>& MXList();
QString BestMX();
QString QueryDomain();
QStringList DnsServers();
QString LocalDomain();
QString BaseDomain();
// Forgets the settings, so the next query reads them again.
void AyarlariUnut();

} // namespace modMXQuery
