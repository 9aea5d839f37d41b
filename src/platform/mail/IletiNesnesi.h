#pragma once

#include "platform/mail/SmtpTasiyici.h"

#include <QMap>
#include <QVariant>

namespace mail {

// A message object filled property by property and sent through the one SMTP transport:
// sender, recipient, subject, plain-text body and attachments, and configuration fields set by
// their short names ("sendusing", "smtpserver", "smtpserverport", "smtpusessl",
// "smtpconnectiontimeout", "smtpauthenticate", "sendusername", "sendpassword"; besides them
// "smtpcafile", an extra CA file, and "smtpimplicittlsport", the port that speaks TLS from the
// first byte, 465 unless set). Fields take effect at Update. Every failure throws PlatformError
// with a description. The connection of one send is reused by the next while the committed
// fields stay the same.
class IletiNesnesi {
public:
    QString From;      // "Display Name <address>" or a bare address
    QString To;        // addresses separated by "," or ";"
    QString Subject;
    QString TextBody;

    // A file to carry; it must exist and be readable.
    void AddAttachment(const QString& yol);
    void DeleteAttachments();

    void setField(const QString& kisaAd, const QVariant& deger);
    QVariant field(const QString& kisaAd) const;
    void Update();
    void Send();

    // The transport's status lines and percentages while Send runs; never a secret.
    std::function<void(const QString&)>& durum() { return m_tasiyici.durum; }
    std::function<void(int)>& ilerleme() { return m_tasiyici.ilerleme; }

private:
    SmtpTasiyici m_tasiyici;
    QMap<QString, QVariant> m_alanlar;
    SmtpSunucusu m_sunucu;
    bool m_agUzerinden = false;
    QList<Ek> m_ekler;
};

} // namespace mail
