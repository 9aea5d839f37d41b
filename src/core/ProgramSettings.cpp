#include "core/ProgramSettings.h"

#include "core/IniAccess.h"
#include "core/WorkingContext.h"

namespace {

QString ayar(const QString& anahtar, const QString& varsayilan)
{
    const QString deger =
        IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + QStringLiteral("\\ayarlar.ini"),
                  QStringLiteral("AYARLAR"), anahtar, QString()).trimmed();
    return deger.isEmpty() ? varsayilan : deger;
}

int sayiAyari(const QString& anahtar, int varsayilan)
{
    bool ok = false;
    const int n = ayar(anahtar, QString()).toInt(&ok);
    return ok && n > 0 ? n : varsayilan;
}

} // namespace

QString KOPLAVERTISNEB()
{
    return ayar(QStringLiteral("BagliProgramSifresi"), QStringLiteral("KOPLAVERTISNEB"));
}

KodlamaAnahtari SaklanmisMetinAnahtari()
{
    return {sayiAyari(QStringLiteral("KodlamaAdimi"), 1), sayiAyari(QStringLiteral("KodlamaTabani"), 1)};
}

QString OkuyucuKayitDosyasi()
{
    return ayar(QStringLiteral("OkuyucuKayitDosyasi"), QString());
}

QString GirisKisayolMetni()
{
    return ayar(QStringLiteral("GirisKisayolMetni"), QStringLiteral("tepok"));
}

QString YedekServisAnahtari()
{
    return ayar(QStringLiteral("YedekServisAnahtari"), QString());
}

QString DisketSurucusuKlasoru()
{
    return ayar(QStringLiteral("DisketSurucusu"), QString());
}

QString SmsServisAdresi()
{
    return ayar(QStringLiteral("SmsServisAdresi"), QString());
}

QString SmsServisAdAlani()
{
    return ayar(QStringLiteral("SmsServisAdAlani"), QStringLiteral("http://tempuri.org/"));
}

int SmsServisZamanAsimi()
{
    return sayiAyari(QStringLiteral("SmsServisZamanAsimi"), 60);
}

QString SmsSaglayiciSayfasi()
{
    return ayar(QStringLiteral("SmsSaglayiciSayfasi"), QString());
}

QString EkSertifikaDosyasi()
{
    return ayar(QStringLiteral("EkSertifikaDosyasi"), QString());
}

QString AlanSifresiTohumu()
{
    return ayar(QStringLiteral("AlanSifresiTohumu"), QStringLiteral("sinav-alan-sifresi-1"));
}

int SmtpZamanAsimi()
{
    return sayiAyari(QStringLiteral("SmtpZamanAsimi"), 30);
}

int SmtpOrtukTlsPortu()
{
    return sayiAyari(QStringLiteral("SmtpOrtukTlsPortu"), 465);
}

QString DnsAyarDosyasi()
{
    return ayar(QStringLiteral("DnsAyarDosyasi"), QStringLiteral("/etc/resolv.conf"));
}

int DnsPortu()
{
    return sayiAyari(QStringLiteral("DnsPortu"), 53);
}

int DnsBeklemeSuresi()
{
    return sayiAyari(QStringLiteral("DnsBeklemeSuresi"), 5);
}

QList<DestekOfisi> DestekOfisleri()
{
    QList<DestekOfisi> ofisler;
    for (int i = 1; i <= 12; ++i) {
        const QString deger = IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + QStringLiteral("\\ayarlar.ini"),
                                        QStringLiteral("DESTEK"), QStringLiteral("Ofis%1").arg(i));
        const qsizetype ayrac = deger.lastIndexOf(QLatin1Char(';'));
        if (ayrac > 0)
            ofisler.append({deger.left(ayrac).trimmed(), deger.mid(ayrac + 1).trimmed()});
    }
    return ofisler;
}

QString DestekGonderenAdresi()
{
    return ayar(QStringLiteral("DestekGonderenAdresi"), QString());
}
