#include "platform/mail/vbSendMail.h"

#include "platform/mail/MailKodlayicilari.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace mail {

namespace {

bool adresGecerli(const QString& adres)
{
    static const QRegularExpression bicim(QStringLiteral("^[^@\\s<>\",;]+@[^@\\s<>\",;]+\\.[^@\\s<>\",;.]+$"));
    return bicim.match(adres.trimmed()).hasMatch();
}

QString aciklama(const Sonuc& s)
{
    switch (s.hata) {
    case Hata::SunucuAdi: return QStringLiteral("Invalid Host Name");
    case Hata::Port: return QStringLiteral("Invalid Remote Port");
    case Hata::Alici: return QStringLiteral("Missing or Invalid Recipient E-mail Address");
    case Hata::ZamanAsimi: return QStringLiteral("Timeout occurred: The SMTP Host did not respond to the request");
    case Hata::AsciiDisiAlici:
    case Hata::Giris:
    case Hata::Diger:
    case Hata::Yok: break;
    }
    return s.aciklama;
}

} // namespace

vbSendMail::vbSendMail(QObject* sahip) : QObject(sahip)
{
    m_tasiyici.durum = [this](const QString& metin) { emit Status(metin); };
    m_tasiyici.ilerleme = [this](int yuzde) { emit Progress(yuzde); };
}

QString vbSendMail::IcerikTuru(const QString& yol)
{
    return mail::IcerikTuru(yol, QStringLiteral("application/octet-stream"));
}

SmtpSunucusu vbSendMail::sunucu() const
{
    SmtpSunucusu s;
    s.sunucu = SMTPHost;
    s.port = int(SMTPPort > 0 ? SMTPPort : 25);
    s.tls = UseTLS;
    s.ortukTlsPortu = int(ImplicitTLSPort);
    if (UseAuthentication) {
        s.kullanici = UserName;
        s.sifre = Password;
    }
    s.ekSertifika = CAFile;
    s.zamanAsimiSn = Timeout;
    return s;
}

QString vbSendMail::dogrula() const
{
    if (SMTPHostValidation > 0 && SMTPHost.trimmed().isEmpty())
        return QStringLiteral("Invalid Host Name");
    if (SMTPPort < 0 || SMTPPort > 65535)
        return QStringLiteral("Invalid Remote Port");
    if (EmailAddressValidation > 0 && !adresGecerli(from))
        return QStringLiteral("Missing or Invalid Sender E-mail Address");
    const QStringList alicilar = Recipient.split(Delimiter, Qt::SkipEmptyParts);
    if (alicilar.isEmpty() || std::all_of(alicilar.begin(), alicilar.end(), [](const QString& a) { return a.trimmed().isEmpty(); }))
        return QStringLiteral("No Recipient E-mail Address Specified");
    if (EmailAddressValidation > 0)
        for (const QString& a : alicilar)
            if (!adresGecerli(a))
                return QStringLiteral("Missing or Invalid Recipient E-mail Address");
    for (const QString& a : CcRecipient.split(Delimiter, Qt::SkipEmptyParts))
        if (EmailAddressValidation > 0 && !adresGecerli(a))
            return QStringLiteral("Invalid Cc: Recipient E-mail Address");
    for (const QString& a : BccRecipient.split(Delimiter, Qt::SkipEmptyParts))
        if (EmailAddressValidation > 0 && !adresGecerli(a))
            return QStringLiteral("Invalid Bcc: Recipient E-mail Address");
    if (!Attachment.trimmed().isEmpty() && !QFileInfo(Attachment.trimmed()).isFile())
        return QStringLiteral("The file you tried to attach does not exist");
    return QString();
}

bool vbSendMail::Connect()
{
    if (SMTPHost.trimmed().isEmpty()) {
        emit Status(QStringLiteral("Invalid Host Name"));
        return false;
    }
    const Sonuc s = m_tasiyici.baglan(sunucu());
    if (!s.basarili())
        emit Status(aciklama(s));
    return s.basarili();
}

void vbSendMail::Send()
{
    const QString sorun = dogrula();
    if (!sorun.isEmpty()) {
        emit SendFailed(sorun);
        return;
    }
    Ileti ileti;
    ileti.gonderen = from.trimmed();
    ileti.gonderenAdi = FromDisplayName;
    const auto adresler = [this](const QString& listesi) {
        QStringList l;
        for (const QString& a : listesi.split(Delimiter, Qt::SkipEmptyParts))
            if (!a.trimmed().isEmpty())
                l << a.trimmed();
        return l;
    };
    ileti.alicilar = adresler(Recipient);
    ileti.kopyalar = adresler(CcRecipient);
    ileti.gizliKopyalar = adresler(BccRecipient);
    ileti.aliciAdi = RecipientDisplayName;
    ileti.konu = Subject;
    ileti.metin = Message;
    if (!Attachment.trimmed().isEmpty())
        ileti.ekler << Ek{Attachment.trimmed(), IcerikTuru(Attachment.trimmed())};
    const Sonuc s = m_tasiyici.gonder(sunucu(), ileti);
    if (s.basarili())
        emit SendSuccesful();
    else
        emit SendFailed(aciklama(s));
}

void vbSendMail::Disconnect()
{
    m_tasiyici.kes();
}

void vbSendMail::Shutdown()
{
    m_tasiyici.kes();
}

} // namespace mail
