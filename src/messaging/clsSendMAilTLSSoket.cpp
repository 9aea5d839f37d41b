// The socket layer of the mail sender: replies of an SMTP or POP3 server on sckMail.

#include "messaging/clsSendMAilTLS.h"

#include "messaging/modMXQuery.h"
#include "platform/codepage/CodePage.h"
#include "platform/mail/MailKodlayicilari.h"
#include "platform/net/TcpSoketi.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

void clsSendMAilTLS::soketiBagla()
{
    connect(m_sckMail, &net::TcpSoketi::Connected, this, [this] { SocketConnected = true; });
    connect(m_sckMail, &net::TcpSoketi::Closed, this, [this] { SocketConnected = false; });
    connect(m_sckMail, &net::TcpSoketi::DataArrival, this, &clsSendMAilTLS::sckMail_DataArrival);
    connect(m_sckMail, &net::TcpSoketi::Error, this, &clsSendMAilTLS::sckMail_Error);
    connect(m_sckMail, &net::TcpSoketi::SendProgress, this, &clsSendMAilTLS::sckMail_SendProgress);
}

bool clsSendMAilTLS::Connect()
{
    ConnectionOpen = true;
    return true;
}

void clsSendMAilTLS::Disconnect()
{
    ConnectionOpen = false;
    QCoreApplication::processEvents();
}

QString clsSendMAilTLS::GetContentType(const QString& strFile, const QString& strDefault)
{
    return mail::IcerikTuru(strFile, strDefault);
}

QString clsSendMAilTLS::DecodeBase64String(const QString& str2Decode)
{
    return mail::DecodeBase64String(str2Decode);
}

QString clsSendMAilTLS::MakeMessageId()
{
    QString makine = modMXQuery::GetHostNameByIP(m_sckMail->LocalIP());
    if (makine.isEmpty())
        makine = m_sckMail->RemoteHost();
    return mail::MakeMessageId(QDateTime::currentDateTimeUtc(), makine);
}

void clsSendMAilTLS::sckMail_DataArrival(qint64)
{
    if (m_sckMail->State() != net::TcpSoketi::Bagli)
        return;
    const QString yanit = codepage::decode1254(m_sckMail->GetData());
    const QString kod = yanit.left(3).toUpper();
    const auto gonder = [this](const QString& metin) { m_sckMail->SendData(codepage::encode1254(metin)); };
    if (kod == QLatin1String("220") || kod == QLatin1String("221") || kod == QLatin1String("251")) {
        ReplyOk = true;
    } else if (kod == QLatin1String("250")) {
        ReplyOk = true;
        if (yanit.contains(QLatin1String("auth"), Qt::CaseInsensitive) && yanit.contains(QLatin1String("login"), Qt::CaseInsensitive))
            AuthLoginOffered = true;
    } else if (kod == QLatin1String("235")) {
        Authenticated = true;
    } else if (kod == QLatin1String("334")) {
        const QString istem = DecodeBase64String(yanit.mid(3).trimmed().remove(QStringLiteral("\r\n")));
        if (istem.contains(QLatin1String("username"), Qt::CaseInsensitive))
            gonder(mail::Base64EncodeText(m_UserName));
        else if (istem.contains(QLatin1String("password"), Qt::CaseInsensitive))
            gonder(mail::Base64EncodeText(m_Password));
        else
            gonder(QStringLiteral("*\r\n"));
    } else if (kod == QLatin1String("354")) {
        DataReady = true;
    } else if (kod == QLatin1String("211") || kod == QLatin1String("214")) {
    } else if (kod == QLatin1String("+OK")) {
        switch (Pop3Step) {
        case 0: gonder(QStringLiteral("USER ") + m_UserName + QStringLiteral("\r\n")); Pop3Step = 1; break;
        case 1: gonder(QStringLiteral("PASS ") + m_Password + QStringLiteral("\r\n")); Pop3Step = 2; break;
        case 2: gonder(QStringLiteral("QUIT\r\n")); Pop3Step = 3; break;
        default: Pop3Done = true; Pop3Step = 0; break;
        }
    } else if (kod == QLatin1String("-ER")) {
        Pop3Done = false;
        Pop3Step = 0;
        m_basarisiz = true;
        RecordError(yanit);
        ReportPendingErrors();
    } else {
        RecordError(yanit);
        ReportPendingErrors();
    }
}

void clsSendMAilTLS::sckMail_Error(int, const QString& description)
{
    RecordError(description);
    ReportPendingErrors();
}

void clsSendMAilTLS::sckMail_SendProgress(qint64 bytesSent, qint64 bytesRemaining)
{
    BytesSent += qint32(bytesSent);
    ChunkSent = true;
    const qint32 yuzde = m_beklenenBoyut > 0 ? qint32(std::min(100L, long(qRound(float(BytesSent) / float(m_beklenenBoyut) * 100.0f)))) : 0;
    if (yuzde != LastPercent) {
        LastPercent = yuzde;
        if (m_sckMail->State() == net::TcpSoketi::Bagli)
            emit Progress(yuzde);
    }
    BytesRemaining = qint32(bytesRemaining);
}

void clsSendMAilTLS::SendFileOverSocket(const QString& yol, int kip)
{
    QFile dosya(yol);
    const auto basarisiz = [this, &dosya](const QString& aciklama) {
        RecordError(aciklama);
        ReportPendingErrors();
        m_basarisiz = true;
        dosya.close();
    };
    if (!dosya.open(QIODevice::ReadOnly))
        return basarisiz(QStringLiteral("File not found"));
    const QString kapali = QStringLiteral("Socket not Open");
    if (kip == 0) {
        while (!dosya.atEnd()) {
            const QByteArray parca = dosya.read(11400);
            ChunkSent = false;
            if (m_sckMail->State() != net::TcpSoketi::Bagli)
                return basarisiz(kapali);
            m_sckMail->SendData(mail::Base64EncodeBytes(parca));
            WaitForFlag(ChunkSent, 2, false);
        }
    } else if (kip == 1) {
        for (int satir = 1; !dosya.atEnd(); ++satir) {
            const QByteArray parca = dosya.read(45);
            if (m_sckMail->State() != net::TcpSoketi::Bagli)
                return basarisiz(kapali);
            m_sckMail->SendData(codepage::encode1254(mail::UUEncodeLine(codepage::decode1254(parca)) + QStringLiteral("\r\n")));
            if (satir % 50 == 0)
                QCoreApplication::processEvents();
        }
    }
    dosya.close();
}

bool clsSendMAilTLS::WaitForFlag(const bool& bayrak, int saniye, bool suresiBitinceBildir)
{
    if (saniye <= 0)
        return false;
    QElapsedTimer saat;
    saat.start();
    for (;;) {
        if (bayrak)
            return true;
        if (saat.elapsed() > qint64(saniye) * 1000) {
            if (suresiBitinceBildir)
                ReportConnectFailure();
            return false;
        }
        if (m_basarisiz)
            return false;
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void clsSendMAilTLS::ReportConnectFailure()
{
    RecordError(QStringLiteral("EMail Server'a bağlanılamadı."));
    ReportPendingErrors();
}
