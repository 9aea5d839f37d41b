#include "platform/mail/IletiNesnesi.h"

#include "platform/error/PlatformError.h"
#include "platform/mail/MailKodlayicilari.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace mail {

namespace {

// The error number of every failure of the message object.
constexpr int kHataNo = 440;

[[noreturn]] void hata(const QString& aciklama)
{
    throw PlatformError(kHataNo, aciklama);
}

// "Ad <adres>" splits into its address and display name; a bare address has no name.
std::pair<QString, QString> adresVeAd(const QString& metin)
{
    const QString t = metin.trimmed();
    const qsizetype ac = t.lastIndexOf(QLatin1Char('<'));
    if (ac < 0 || !t.endsWith(QLatin1Char('>')))
        return {t, QString()};
    QString ad = t.left(ac).trimmed();
    if (ad.size() >= 2 && ad.startsWith(QLatin1Char('"')) && ad.endsWith(QLatin1Char('"')))
        ad = ad.mid(1, ad.size() - 2);
    return {t.mid(ac + 1, t.size() - ac - 2).trimmed(), ad};
}

} // namespace

void IletiNesnesi::AddAttachment(const QString& yol)
{
    QFileInfo bilgi(yol);
    if (!bilgi.isFile() || !bilgi.isReadable())
        hata(QStringLiteral("The system cannot find the file specified: %1").arg(yol));
    m_ekler << Ek{bilgi.absoluteFilePath(), IcerikTuru(yol, QStringLiteral("application/octet-stream"))};
}

void IletiNesnesi::DeleteAttachments()
{
    m_ekler.clear();
}

void IletiNesnesi::setField(const QString& kisaAd, const QVariant& deger)
{
    m_alanlar.insert(kisaAd.toLower(), deger);
}

QVariant IletiNesnesi::field(const QString& kisaAd) const
{
    return m_alanlar.value(kisaAd.toLower());
}

void IletiNesnesi::Update()
{
    const auto sayi = [this](const char* ad, int varsayilan) {
        bool ok = false;
        const int n = field(QLatin1String(ad)).toInt(&ok);
        return ok ? n : varsayilan;
    };
    SmtpSunucusu s;
    s.sunucu = field(QStringLiteral("smtpserver")).toString();
    s.port = sayi("smtpserverport", 25);
    s.tls = sayi("smtpusessl", 0) != 0;
    s.ortukTlsPortu = sayi("smtpimplicittlsport", 465);
    s.zamanAsimiSn = sayi("smtpconnectiontimeout", 30);
    if (sayi("smtpauthenticate", 0) == 1) {
        s.kullanici = field(QStringLiteral("sendusername")).toString();
        s.sifre = field(QStringLiteral("sendpassword")).toString();
    }
    s.ekSertifika = field(QStringLiteral("smtpcafile")).toString();
    m_sunucu = s;
    m_agUzerinden = sayi("sendusing", 0) == 2;
}

void IletiNesnesi::Send()
{
    if (!m_agUzerinden)
        hata(QStringLiteral("The \"SendUsing\" configuration value is invalid."));
    if (m_sunucu.sunucu.trimmed().isEmpty())
        hata(QStringLiteral("The transport failed to connect to the server."));
    const auto [gonderen, ad] = adresVeAd(From);
    if (gonderen.isEmpty())
        hata(QStringLiteral("At least one of the From or Sender fields is required, and neither was found."));
    Ileti ileti;
    ileti.gonderen = gonderen;
    ileti.gonderenAdi = ad;
    for (const QString& a : To.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts))
        if (!a.trimmed().isEmpty())
            ileti.alicilar << adresVeAd(a).first;
    if (ileti.alicilar.isEmpty())
        hata(QStringLiteral("At least one recipient is required, but none were found."));
    ileti.konu = Subject;
    ileti.metin = TextBody;
    ileti.ekler = m_ekler;
    const Sonuc s = m_tasiyici.gonder(m_sunucu, ileti);
    if (!s.basarili())
        hata(s.aciklama.isEmpty() ? QStringLiteral("The message could not be sent to the SMTP server.") : s.aciklama);
}

} // namespace mail
