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

int adim()
{
    return SaklanmisMetinAnahtari().adim;
}

int taban()
{
    return SaklanmisMetinAnahtari().taban;
}

const SayiAyariTanimi& tanim(QStringView anahtar)
{
    for (const SayiAyariTanimi& t : SayiAyarlari())
        if (t.anahtar == anahtar)
            return t;
    Q_UNREACHABLE();
}

// The key's value as its definition takes it; the default when it is missing, empty or refused.
int sayiAyari(const QString& anahtar)
{
    const SayiAyariTanimi& t = tanim(anahtar);
    const QString metin = ayar(anahtar, QString());
    if (metin.isEmpty())
        return t.varsayilan;
    const OkunanSayi okunan = TamSayiOku(metin, t.aralik);
    return okunan.tamam() ? int(okunan.sayi) : t.varsayilan;
}

} // namespace

const QList<SayiAyariTanimi>& SayiAyarlari()
{
    // The coding's step and base act modulo a byte, so a byte holds every distinct value and the
    // step times a position cannot overflow. Ports are UDP and TCP ports; waits are seconds that
    // are also taken as milliseconds, an hour at most.
    static const QList<SayiAyariTanimi> tablo{
        {QStringLiteral("KodlamaAdimi"), 1, {1, 255}, adim},
        {QStringLiteral("KodlamaTabani"), 1, {1, 255}, taban},
        {QStringLiteral("SmsServisZamanAsimi"), 60, {1, 3600}, SmsServisZamanAsimi},
        {QStringLiteral("SmtpZamanAsimi"), 30, {1, 3600}, SmtpZamanAsimi},
        {QStringLiteral("SmtpOrtukTlsPortu"), 465, {1, 65535}, SmtpOrtukTlsPortu},
        {QStringLiteral("DnsPortu"), 53, {1, 65535}, DnsPortu},
        {QStringLiteral("DnsBeklemeSuresi"), 5, {1, 3600}, DnsBeklemeSuresi},
    };
    return tablo;
}

QStringList GecersizSayiAyarlari()
{
    QStringList hatalar;
    for (const SayiAyariTanimi& t : SayiAyarlari()) {
        const QString metin = ayar(t.anahtar, QString());
        if (metin.isEmpty())
            continue;
        const OkunanSayi okunan = TamSayiOku(metin, t.aralik);
        if (!okunan.tamam())
            hatalar << QStringLiteral("%1=%2: %3").arg(t.anahtar, metin, SayiRetNedeni(okunan, t.aralik));
    }
    return hatalar;
}

QString KOPLAVERTISNEB()
{
    return ayar(QStringLiteral("BagliProgramSifresi"), QStringLiteral("KOPLAVERTISNEB"));
}

KodlamaAnahtari SaklanmisMetinAnahtari()
{
    return {sayiAyari(QStringLiteral("KodlamaAdimi")), sayiAyari(QStringLiteral("KodlamaTabani"))};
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
    return sayiAyari(QStringLiteral("SmsServisZamanAsimi"));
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
    return sayiAyari(QStringLiteral("SmtpZamanAsimi"));
}

int SmtpOrtukTlsPortu()
{
    return sayiAyari(QStringLiteral("SmtpOrtukTlsPortu"));
}

QString DnsAyarDosyasi()
{
    return ayar(QStringLiteral("DnsAyarDosyasi"), QStringLiteral("/etc/resolv.conf"));
}

int DnsPortu()
{
    return sayiAyari(QStringLiteral("DnsPortu"));
}

int DnsBeklemeSuresi()
{
    return sayiAyari(QStringLiteral("DnsBeklemeSuresi"));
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
