#include "messaging/SmtpHesabi.h"

#include "core/IniAccess.h"
#include "core/ProgramSettings.h"
#include "core/StoredTextCoding.h"
#include "core/TypedNumbers.h"
#include "core/WorkingContext.h"
#include "platform/codepage/CodePage.h"
#include "platform/mail/vbSendMail.h"

namespace {

const QString kBolum = QStringLiteral("E-Mail Properties");
const QString kIsaret = QStringLiteral("{K}");

bool sifreAnahtari(const QString& anahtar)
{
    return anahtar.compare(QStringLiteral("UserPass"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString EPostaAyarDosyasi()
{
    return ctx().VeriYolu + QStringLiteral("\\emailsmtp.ini");
}

QString EPostaAyari(const QString& anahtar)
{
    const QString deger = IniOkuYaz(QStringLiteral("GET"), EPostaAyarDosyasi(), kBolum, anahtar);
    return sifreAnahtari(anahtar) ? SmtpSifresiniAc(deger) : deger;
}

void EPostaAyariYaz(const QString& anahtar, const QString& deger)
{
    // The password is written with one blank after it, so that an emptied one replaces the old.
    IniYazYaDaBildir(EPostaAyarDosyasi(), kBolum, anahtar,
                     sifreAnahtari(anahtar) ? SmtpSifresiniKodla(deger) + QLatin1Char(' ') : deger);
}

QString SmtpSifresiniKodla(const QString& sifre)
{
    if (sifre.isEmpty())
        return QString();
    return kIsaret + QString::fromLatin1(codepage::encode1254(SifreyiKodla(sifre)).toBase64());
}

QString SmtpSifresiniAc(const QString& saklanan)
{
    if (!saklanan.startsWith(kIsaret))
        return saklanan;
    const auto cozulen = QByteArray::fromBase64Encoding(saklanan.mid(kIsaret.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    return cozulen ? KodluSifreyiAc(codepage::decode1254(cozulen.decoded)) : QString();
}

int SmtpPortu(const QString& metin)
{
    // Read as the settings window reads the typed port: a hand-edited "1.000" or "25,0" is no port.
    return int(AraliktakiSayi(metin, {1, 65535}).value_or(0));
}

bool SmtpHesabi::tamam() const
{
    return !sunucu.trimmed().isEmpty() && !adSoyad.trimmed().isEmpty() && !eposta.trimmed().isEmpty();
}

SmtpHesabi SmtpHesabiOku()
{
    SmtpHesabi h;
    h.sunucu = EPostaAyari(QStringLiteral("Smtp"));
    h.port = SmtpPortu(EPostaAyari(QStringLiteral("Port")));
    h.adSoyad = EPostaAyari(QStringLiteral("AdSoyad"));
    h.eposta = EPostaAyari(QStringLiteral("E-Mail"));
    h.kullanici = EPostaAyari(QStringLiteral("UserName"));
    h.sifre = EPostaAyari(QStringLiteral("UserPass"));
    h.yetkiDenetimi = EPostaAyari(QStringLiteral("SMTPAuth")) == QLatin1String("1");
    h.ssl = EPostaAyari(QStringLiteral("SslKullan")) == QLatin1String("1");
    return h;
}

void BilesenAyarla(mail::vbSendMail& bilesen, const SmtpHesabi& hesap, int varsayilanPort, bool yetki)
{
    bilesen.SMTPHostValidation = 3;
    bilesen.EmailAddressValidation = 1;
    bilesen.Delimiter = QStringLiteral(";");
    bilesen.SMTPHost = hesap.sunucu;
    bilesen.from = hesap.eposta;
    bilesen.FromDisplayName = hesap.adSoyad;
    bilesen.UseAuthentication = yetki;
    if (yetki) {
        bilesen.UserName = hesap.kullanici;
        bilesen.Password = hesap.sifre;
    }
    bilesen.SMTPPort = hesap.port ? hesap.port : varsayilanPort;
    bilesen.UseTLS = hesap.ssl;
    bilesen.CAFile = EkSertifikaDosyasi();
    bilesen.Timeout = SmtpZamanAsimi();
}

void IletiAyarla(mail::vbSendMail& bilesen, const QString& alici, const QString& aliciAdi, const QString& konu,
                 const QString& metin, const QString& ek)
{
    bilesen.Recipient = alici;
    bilesen.RecipientDisplayName = aliciAdi;
    bilesen.CcRecipient.clear();
    bilesen.CcDisplayName.clear();
    bilesen.BccRecipient.clear();
    bilesen.ReplyToAddress.clear();
    bilesen.Subject = konu;
    bilesen.Message = metin;
    bilesen.Attachment = ek;
    bilesen.AsHTML = false;
    bilesen.ContentBase.clear();
    bilesen.EncodeType = 0;
    bilesen.Priority = 3;
    bilesen.Receipt = false;
}
