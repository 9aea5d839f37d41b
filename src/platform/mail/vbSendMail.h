#pragma once

#include "platform/mail/SmtpTasiyici.h"

#include <QObject>

namespace mail {

// The SMTP sender with events that the single, bulk and support mail windows drive: properties
// kept across sends, Connect (a connection later sends reuse), Send, Disconnect, Shutdown. Every
// Send raises exactly one of SendSuccesful and SendFailed before it returns; the explanations are
// the component's English texts.
class vbSendMail : public QObject {
    Q_OBJECT
public:
    explicit vbSendMail(QObject* sahip = nullptr);

    long SMTPHostValidation = 3;
    long EmailAddressValidation = 1;
    QString Delimiter = QStringLiteral(";");
    QString SMTPHost;
    QString from;
    QString FromDisplayName;
    QString Recipient;
    QString RecipientDisplayName;
    QString CcRecipient;
    QString CcDisplayName;
    QString BccRecipient;
    QString ReplyToAddress;
    QString Subject;
    QString Message;
    QString Attachment;
    bool AsHTML = false;
    QString ContentBase;
    long EncodeType = 0;
    long Priority = 3;
    bool Receipt = false;
    bool UseAuthentication = false;
    QString UserName;
    QString Password;
    long SMTPPort = 25;
    bool UseTLS = false;          // require TLS (implicit on 465, STARTTLS elsewhere)
    long ImplicitTLSPort = 465;   // the port that speaks TLS from the first byte
    QString CAFile;               // an extra CA file besides the system store
    int Timeout = 30;             // seconds

    bool Connect();
    void Send();
    void Disconnect();
    void Shutdown();

    // A file's MIME type by its extension; application/octet-stream when unknown.
    static QString IcerikTuru(const QString& yol);

signals:
    void Status(const QString& Status);
    void Progress(long lPercentCompete);
    void SendSuccesful();
    void SendFailed(const QString& Explanation);

private:
    SmtpSunucusu sunucu() const;
    QString dogrula() const;

    SmtpTasiyici m_tasiyici;
};

} // namespace mail
