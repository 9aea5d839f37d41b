#pragma once

#include <QObject>
#include <QStringList>

#include <memory>

namespace mail { class IletiNesnesi; }
namespace net { class TcpSoketi; }

// The program's own SMTP sender. The owner fills it property by property and calls Send. Every
// assignment validates as it goes and never stops the caller: a problem becomes a pending
// message, and Send reports all pending messages at once through SendFailed and delivers nothing
// while any is pending. Otherwise one message per recipient goes through the message object.
// Properties are read by their name and assigned by set + name. The server and validation
// settings can be kept in "vbSendMail.ini" (section "Settings") in the system folder.
class clsSendMAilTLS : public QObject {
    Q_OBJECT
public:
    explicit clsSendMAilTLS(QObject* sahip = nullptr);
    ~clsSendMAilTLS() override;

    bool AsHTML() const { return m_AsHTML; }
    void setAsHTML(bool v) { m_AsHTML = v; }
    QString Attachment() const;
    void setAttachment(const QString& v);
    QString BccRecipient() const;
    void setBccRecipient(const QString& v);
    QString CcDisplayName() const;
    void setCcDisplayName(const QString& v);
    QString CcRecipient() const;
    void setCcRecipient(const QString& v);
    long ConnectRetry() const { return m_ConnectRetry; }
    void setConnectRetry(long v);
    long ConnectTimeout() const { return m_ConnectTimeout; }
    void setConnectTimeout(long v);
    QString ContentBase() const { return m_ContentBase; }
    void setContentBase(const QString& v);
    QString Delimiter() const { return m_Delimiter; }
    void setDelimiter(const QString& v) { m_Delimiter = v.left(1); }
    long EmailAddressValidation() const { return m_EmailAddressValidation; }
    void setEmailAddressValidation(long v);
    long EncodeType() const { return m_EncodeType; }
    void setEncodeType(long v);
    QString from() const { return m_from; }
    void setFrom(const QString& v);
    QString FromDisplayName() const { return m_FromDisplayName; }
    void setFromDisplayName(const QString& v);
    long MaxRecipients() const { return m_MaxRecipients; }
    void setMaxRecipients(long v);
    QString Message() const { return m_Message; }
    void setMessage(const QString& v) { m_Message = PrepareBodyText(v); }
    long MessageTimeout() const { return m_MessageTimeout; }
    void setMessageTimeout(long v);
    QString Password() const { return m_Password; }
    void setPassword(const QString& v) { m_Password = v; }
    bool PersistentSettings() const { return m_PersistentSettings != 0; }
    void setPersistentSettings(bool v);
    long Priority() const { return m_Priority; }
    void setPriority(long v) { m_Priority = v; }
    bool Receipt() const { return m_Receipt; }
    void setReceipt(bool v) { m_Receipt = v; }
    QString Recipient() const;
    void setRecipient(const QString& v);
    QString RecipientDisplayName() const;
    void setRecipientDisplayName(const QString& v);
    QString ReplyToAddress() const { return m_ReplyToAddress; }
    void setReplyToAddress(const QString& v) { m_ReplyToAddress = v.trimmed(); }
    QString POP3Host() const { return m_POP3Host; }
    void setPOP3Host(const QString& v);
    // The stored host; a NUL that the resolving check left at its end is dropped for good.
    QString SMTPHost();
    void setSMTPHost(const QString& v);
    long SMTPHostValidation() const { return m_SMTPHostValidation; }
    void setSMTPHostValidation(long v);
    long SMTPPort() const { return m_SMTPPort; }
    void setSMTPPort(long v);
    QString Subject() const { return m_Subject; }
    void setSubject(const QString& v) { m_Subject = v; }
    bool UseSSL_TLS() const { return m_UseSSL_TLS; }
    void setUseSSL_TLS(bool v) { m_UseSSL_TLS = v; }
    bool UseAuthentication() const { return m_UseAuthentication; }
    void setUseAuthentication(bool v);
    bool UsePopAuthentication() const { return m_UsePopAuthentication; }
    void setUsePopAuthentication(bool v);
    QString UserName() const { return m_UserName; }
    void setUserName(const QString& v);

    // The messages waiting for the next Send, in the order they were recorded.
    QStringList PendingErrors() const { return m_PendingErrors; }
    // The expected size of the last delivery's exchange in bytes.
    long ExpectedTransferSize() const { return m_beklenenBoyut; }

    bool IsValidEmailAddress(const QString& adres) const;
    void Send();

    // The dotted address of a host, or an empty text. The host text is left trimmed and followed
    // by one NUL character; an empty host stands for this machine.
    QString GetIPAddress(QString& sHostName);
    // This machine's name, or an empty text.
    QString GetIPHost();
    // One ICMP echo: yes when the target answered. Address comes back as the address that
    // replied; DataMatch is written only when data came back.
    bool Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch);
    // The preferred mail exchanger of a domain, or an empty text; Status tells the query and
    // its failure.
    QString MXQuery(const QString& IPDomain);

    // The socket layer. Nothing here opens sckMail; an owner that connects it gets the server's
    // prompts answered (AUTH LOGIN user name and password, the POP3 login) and its replies
    // recorded; an unexpected reply, a POP3 "-ER" or a socket error arrives as SendFailed.
    bool Connect();
    void Disconnect();
    void Shutdown() {}
    net::TcpSoketi& sckMail() { return *m_sckMail; }
    // A file written to the socket as Base64 lines (mode 0) or uuencoded lines (mode 1).
    void SendFileOverSocket(const QString& yol, int kip);
    // "<yyyyMMddHHmmsszzz.random@host>", the host named after the socket's local address.
    QString MakeMessageId();

    // The MIME type registered for the file's extension, else strDefault.
    static QString GetContentType(const QString& strFile, const QString& strDefault);
    static QString DecodeBase64String(const QString& str2Decode);

    // Lines of at most 998 characters, as the Message assignment stores them. Lines that begin
    // with "." are not doubled here: the transport stuffs the message once on the wire.
    static QString PrepareBodyText(const QString& metin);
    // "+0300" from the time-zone information: the bias plus the daylight or the standard bias.
    static QString SaatDilimiMetni(long Bias, long StandardBias, long DaylightBias, bool YazSaati);
    // Four numeric parts separated by ".", the first at most 239, the others at most 255.
    static bool IsDottedAddress(const QString& metin);

signals:
    void SendSuccesful();
    void SendFailed(const QString& Explanation);
    void Status(const QString& Status);
    void Progress(long lPercentCompete);

private:
    void RecordError(const QString& metin);
    void ClearError(const QString& metin);
    void ReportPendingErrors();
    void WriteSetting(const QString& anahtar, const QString& deger);
    void ayarlariOku();
    QStringList bol(const QString& metin) const;
    QStringList bolVeDuzenle(const QString& metin) const;
    void CheckAddressList(const QString& metin);
    bool IsKnownDomain(const QString& metin) const;
    bool hostDenetle(QString& metin);
    void LinkInlineAttachments();
    long EstimateTransferSize() const;
    void teslimEt();
    void soketiBagla();
    void sckMail_DataArrival(qint64 bytesTotal);
    void sckMail_Error(int number, const QString& description);
    void sckMail_SendProgress(qint64 bytesSent, qint64 bytesRemaining);
    bool WaitForFlag(const bool& bayrak, int saniye, bool suresiBitinceBildir);
    void ReportConnectFailure();

    std::unique_ptr<mail::IletiNesnesi> m_ileti;
    QStringList m_PendingErrors;
    QStringList m_alicilar, m_aliciAdlari, m_kopyalar, m_kopyaAdlari, m_gizliKopyalar, m_ekYollari;
    QStringList m_ekAdlari;
    qint64 m_ekBoyutu = 0;
    qint64 m_ekAdUzunlugu = 0;
    long m_beklenenBoyut = 0;
    bool m_basarisiz = false;
    QString m_saatDilimi;

    net::TcpSoketi* m_sckMail;
    bool ConnectionOpen = false;
    bool SocketConnected = false;
    bool ReplyOk = false;
    bool AuthLoginOffered = false;
    bool Authenticated = false;
    bool DataReady = false;
    bool Pop3Done = false;
    int Pop3Step = 0;
    bool ChunkSent = false;
    qint32 BytesSent = 0;
    qint32 BytesRemaining = 0;
    qint32 LastPercent = 0;

    bool m_AsHTML = false;
    long m_ConnectRetry = 0;
    long m_ConnectTimeout = 0;
    QString m_ContentBase;
    QString m_Delimiter;
    long m_EmailAddressValidation = 0;
    long m_EncodeType = 0;
    QString m_from;
    QString m_FromDisplayName;
    long m_MaxRecipients = 0;
    QString m_Message;
    long m_MessageTimeout = 0;
    QString m_Password;
    long m_PersistentSettings = 0;
    long m_Priority = 0;
    bool m_Receipt = false;
    QString m_ReplyToAddress;
    QString m_POP3Host;
    QString m_SMTPHost;
    long m_SMTPHostValidation = 0;
    long m_SMTPPort = 0;
    QString m_Subject;
    bool m_UseSSL_TLS = false;
    bool m_UseAuthentication = false;
    bool m_UsePopAuthentication = false;
    QString m_UserName;
};
