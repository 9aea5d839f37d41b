// Delivery of the mail sender: one message per recipient through the message object.

#include "messaging/clsSendMAilTLS.h"

#include "core/ProgramSettings.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/mail/IletiNesnesi.h"

namespace {

const QString kAdresHatasi = QStringLiteral("Hatalı E-Posta Adresi !!");

} // namespace

void clsSendMAilTLS::Send()
{
    if (m_from.isEmpty())
        RecordError(kAdresHatasi);
    if (m_AsHTML && m_EncodeType == 1)
        RecordError(QStringLiteral("Sending HTML requires MIME encoding"));
    if (m_alicilar.isEmpty() && m_kopyalar.isEmpty() && m_gizliKopyalar.isEmpty())
        RecordError(kAdresHatasi);
    if (m_alicilar.size() + m_kopyalar.size() + m_gizliKopyalar.size() > m_MaxRecipients)
        RecordError(QStringLiteral("Çok Fazla Kullanıcıya EMail Gönderiliyor."));
    if (!m_alicilar.isEmpty())
        m_aliciAdlari.resize(m_alicilar.size());
    if (!m_kopyalar.isEmpty())
        m_kopyaAdlari.resize(m_kopyalar.size());
    if (!m_PendingErrors.isEmpty()) {
        ReportPendingErrors();
        return;
    }
    if (!m_ekYollari.isEmpty() && m_AsHTML)
        LinkInlineAttachments();
    m_beklenenBoyut = EstimateTransferSize();
    m_basarisiz = false;
    try {
        teslimEt();
    } catch (const PlatformError& e) {
        showBox(nullptr, e.description(), QString(), Icon::None);
        RecordError(e.description());
        ReportPendingErrors();
        return;
    }
    emit Progress(100);
    emit Status(QStringLiteral("Transmission Complete..."));
    emit SendSuccesful();
}

void clsSendMAilTLS::teslimEt()
{
    mail::IletiNesnesi& ileti = *m_ileti;
    // The display name travels with the sender's address.
    const QString gonderen = m_FromDisplayName.isEmpty()
                               ? m_from
                               : QLatin1Char('"') + m_FromDisplayName + QStringLiteral("\" <") + m_from + QLatin1Char('>');
    for (const QString& alici : std::as_const(m_alicilar)) {
        ileti.From = gonderen;
        ileti.To = alici;
        ileti.Subject = m_Subject;
        ileti.TextBody = m_Message;
        ileti.DeleteAttachments();
        for (const QString& yol : std::as_const(m_ekYollari))
            ileti.AddAttachment(Fs::resolve(yol));
        ileti.setField(QStringLiteral("sendusing"), 2);
        ileti.setField(QStringLiteral("smtpserver"), SMTPHost());
        ileti.setField(QStringLiteral("smtpserverport"), qlonglong(m_SMTPPort));
        ileti.setField(QStringLiteral("smtpusessl"), m_UseSSL_TLS ? 1 : 0);
        ileti.setField(QStringLiteral("smtpconnectiontimeout"), 60);
        ileti.setField(QStringLiteral("smtpauthenticate"), m_UseAuthentication ? 1 : 0);
        ileti.setField(QStringLiteral("sendusername"), m_UserName);
        ileti.setField(QStringLiteral("sendpassword"), m_Password);
        ileti.setField(QStringLiteral("smtpcafile"), EkSertifikaDosyasi());
        ileti.setField(QStringLiteral("smtpimplicittlsport"), SmtpOrtukTlsPortu());
        ileti.Update();
        ileti.Send();
    }
}

void clsSendMAilTLS::LinkInlineAttachments()
{
    for (const QString& ad : std::as_const(m_ekAdlari)) {
        if (ad.isEmpty())
            continue;
        qsizetype bas = 0;
        for (;;) {
            const qsizetype yer = m_Message.indexOf(ad, bas, Qt::CaseInsensitive);
            if (yer < 0)
                break;
            const qsizetype ac = yer > 0 ? m_Message.lastIndexOf(QLatin1Char('<'), yer - 1) : -1;
            const qsizetype kapa = ac >= 0 ? m_Message.indexOf(QLatin1Char('>'), ac) : -1;
            const qsizetype esit = yer > 0 ? m_Message.lastIndexOf(QLatin1Char('='), yer - 1) : -1;
            // Outside a tag, or inside one without an attribute before it: left as it stands.
            if (ac < 0 || kapa <= yer || esit < 0) {
                bas = yer + ad.size();
                continue;
            }
            const qsizetype tirnak = m_Message.indexOf(QLatin1Char('"'), esit);
            const qsizetype kesim = tirnak >= 0 && tirnak < yer ? tirnak : esit;
            m_Message = m_Message.left(kesim + 1) + QStringLiteral("cid:") + ad + m_Message.mid(yer + ad.size());
            bas = kesim + 1 + 4 + ad.size() - 1;
        }
    }
}

long clsSendMAilTLS::EstimateTransferSize() const
{
    auto uz = [](const QString& s) { return long(s.size()); };
    long boy = uz(m_from) + 93;
    if (m_UseAuthentication) {
        boy = 2 * uz(m_from) + 118;
        if (!m_UserName.isEmpty())
            boy += 4 * uz(m_UserName) / 3;
        if (!m_Password.isEmpty())
            boy += 4 * uz(m_Password) / 3;
    }
    auto adresler = [&](const QStringList& liste, int carpan) {
        for (qsizetype i = 0; i < liste.size(); ++i)
            boy += carpan * uz(liste[i]) + (i == 0 ? 15 : 21);
    };
    auto adlar = [&](const QStringList& liste) {
        for (const QString& a : liste)
            boy += uz(a) + 11;
    };
    adresler(m_alicilar, 2);
    adlar(m_aliciAdlari);
    adresler(m_kopyalar, 2);
    adlar(m_kopyaAdlari);
    adresler(m_gizliKopyalar, 1);
    if (!m_FromDisplayName.isEmpty())
        boy += uz(m_FromDisplayName) + 3;
    boy += uz(m_from);
    if (!m_ReplyToAddress.isEmpty())
        boy += uz(m_ReplyToAddress) + 14;
    boy += uz(m_Subject) + uz(m_Message);
    if (m_EncodeType == 0) {
        boy += 64;
        if (!m_ContentBase.isEmpty() && m_AsHTML)
            boy += uz(m_ContentBase) + 18;
        if (m_Receipt)
            boy += uz(m_FromDisplayName) + uz(m_from) + 36;
    }
    const long n = long(m_ekYollari.size());
    if (n > 0) {
        const long S = long(m_ekBoyutu);
        const long L = long(m_ekAdUzunlugu);
        boy += 4 * S / 3;
        boy += m_EncodeType == 0 ? 182 * n + 2 * L + 2 * (S / 57) + 332 : L + 3 * (S / 45) + 20 * n;
    }
    return boy;
}
