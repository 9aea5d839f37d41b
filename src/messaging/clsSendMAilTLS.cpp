#include "messaging/clsSendMAilTLS.h"

#include "core/IniAccess.h"
#include "messaging/modMXQuery.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/ini/IniFile.h"
#include "platform/mail/IletiNesnesi.h"
#include "platform/mail/MailKodlayicilari.h"
#include "platform/net/Cozumleyici.h"
#include "platform/net/TcpSoketi.h"
#include "platform/regional/Regional.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

namespace {

const QString kAdresHatasi = QStringLiteral("Hatalı E-Posta Adresi !!");
const QString kSunucuHatasi = QStringLiteral("Mail Server Adını Hatalı Tanımladınız.");
const QString kPop3Hatasi = QStringLiteral("POP3 Server Adını Hatalı Tanımladınız.");
const QString kPortHatasi = QStringLiteral("Mail Server Portu Hatalıdır. (465,587,25,...)");
const QString kEkHatasi = QStringLiteral("EPosta'ya eklenecek dosya bulunamadı.");
const QString kHtmlHatasi = QStringLiteral("Sending HTML requires MIME encoding");
const QString kAliciSayisiHatasi = QStringLiteral("Çok Fazla Kullanıcıya EMail Gönderiliyor.");

const QString kUstAlanlar = QStringLiteral(
    "AERO BIZ COM COOP EDU GOV INFO INT MIL MUSEUM NAME NET ORG PRO AC AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AZ BA "
    "BB BD BE BF BG BH BI BJ BM BN BO BR BS BT BV BW BY BZ CA CC CD CF CG CH CI CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK "
    "DM DO DZ EC EE EG EH ER ES ET FI FJ FK FM FO FR GA GD GE GF GG GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT "
    "HU ID IE IL IM IN IO IQ IR IS IT JE JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC "
    "MD MG MH MK ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK PL "
    "PM PN PR PS PT PW PY QA RE RO RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR ST SV SY SZ TC TD TF TG TH TJ TK TM "
    "TN TO TP TR TT TV TW TZ UA UG UK UM US UY UZ VA VC VE VG VI VN VU WF WS YE YT YU ZA ZM ZW");

QString ayarDosyasi()
{
    return Fs::systemFolder() + QStringLiteral("/vbSendMail.ini");
}

QString ReadSetting(const QString& anahtar, const QString& varsayilan)
{
    const QString deger = IniOkuYaz(QStringLiteral("GET"), ayarDosyasi(), QStringLiteral("Settings"), anahtar);
    return deger.isEmpty() ? varsayilan : deger;
}

// Numbers go to the settings with a blank before a value that is not negative.
QString sayiMetni(long n)
{
    return n >= 0 ? QLatin1Char(' ') + QString::number(n) : QString::number(n);
}

QString evetHayirMetni(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

// A stored number or yes/no that does not convert stops the reading of the settings.
long sayiOku(const QString& anahtar, long varsayilan)
{
    const QString metin = ReadSetting(anahtar, QString::number(varsayilan));
    const auto n = Regional::parseNumber(metin);
    if (!n)
        throw PlatformError(13, QStringLiteral("Type mismatch"));
    return long(qRound64(*n));
}

bool evetHayirOku(const QString& anahtar)
{
    const QString metin = ReadSetting(anahtar, QStringLiteral("0")).trimmed();
    if (metin.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (metin.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return sayiOku(anahtar, 0) != 0;
}

// Blanks at both ends removed; other white space stays.
QString bosluklariKirp(const QString& metin)
{
    qsizetype bas = 0, son = metin.size();
    while (bas < son && metin[bas] == QLatin1Char(' '))
        ++bas;
    while (son > bas && metin[son - 1] == QLatin1Char(' '))
        --son;
    return metin.mid(bas, son - bas);
}

// Blanks at both ends, then every CR LF pair, then every tab.
QString TidyList(const QString& metin)
{
    return bosluklariKirp(metin).remove(QStringLiteral("\r\n")).remove(QLatin1Char('\t'));
}

// The file name of a path: the part after its last separator.
QString dosyaAdi(const QString& yol)
{
    const qsizetype ayrac = std::max(yol.lastIndexOf(QLatin1Char('\\')), yol.lastIndexOf(QLatin1Char('/')));
    return yol.mid(ayrac + 1);
}

} // namespace

clsSendMAilTLS::clsSendMAilTLS(QObject* sahip)
    : QObject(sahip), m_ileti(std::make_unique<mail::IletiNesnesi>()), m_sckMail(new net::TcpSoketi(this))
{
    soketiBagla();
    try {
        ayarlariOku();
        if (m_MaxRecipients <= 0)
            m_MaxRecipients = 100;
        const QDateTime simdi = QDateTime::currentDateTime();
        m_saatDilimi = mail::SaatDilimiMetni(mail::SistemSaatSapmasi(simdi));
        m_Delimiter = QStringLiteral(";");
        m_Priority = 3;
    } catch (const PlatformError& e) {
        RecordError(e.description());
    }
}

clsSendMAilTLS::~clsSendMAilTLS() = default;

void clsSendMAilTLS::ayarlariOku()
{
    m_PersistentSettings = sayiOku(QStringLiteral("PersistentSettings"), 0);
    if (m_PersistentSettings == 0) {
        m_SMTPPort = 25;
        m_SMTPHostValidation = 3;
        m_EmailAddressValidation = 1;
        m_ConnectTimeout = 40;
        m_MessageTimeout = 60;
        m_ConnectRetry = 4;
        m_EncodeType = 0;
        m_AsHTML = false;
        m_MaxRecipients = 100;
        return;
    }
    m_from = ReadSetting(QStringLiteral("From"), QString());
    m_FromDisplayName = ReadSetting(QStringLiteral("FromDisplayName"), QString());
    m_POP3Host = ReadSetting(QStringLiteral("Pop3Host"), QString());
    m_SMTPHost = ReadSetting(QStringLiteral("RemoteHost"), QString());
    m_SMTPPort = sayiOku(QStringLiteral("RemotePort"), 25);
    m_SMTPHostValidation = sayiOku(QStringLiteral("SMTPHostValidation"), 3);
    m_EmailAddressValidation = sayiOku(QStringLiteral("EmailValidation"), 1);
    m_ConnectTimeout = sayiOku(QStringLiteral("ConnectTimeout"), 40);
    m_MessageTimeout = sayiOku(QStringLiteral("MessageTimeout"), 60);
    m_ConnectRetry = sayiOku(QStringLiteral("ConnectRetry"), 4);
    m_EncodeType = sayiOku(QStringLiteral("EncodeType"), 0);
    m_UserName = ReadSetting(QStringLiteral("Username"), QString());
    m_UseAuthentication = evetHayirOku(QStringLiteral("UseAuthentication"));
    m_UsePopAuthentication = evetHayirOku(QStringLiteral("UsePopAuthentication"));
    m_MaxRecipients = sayiOku(QStringLiteral("MaxRecipients"), 100);
}

QString clsSendMAilTLS::SaatDilimiMetni(long Bias, long StandardBias, long DaylightBias, bool YazSaati)
{
    return mail::SaatDilimiMetni(int(Bias + (YazSaati ? DaylightBias : StandardBias)));
}

// --- pending errors and settings ---

void clsSendMAilTLS::RecordError(const QString& metin)
{
    if (!m_PendingErrors.contains(metin, Qt::CaseInsensitive))
        m_PendingErrors << metin;
}

void clsSendMAilTLS::ClearError(const QString& metin)
{
    for (qsizetype i = 0; i < m_PendingErrors.size(); ++i)
        if (m_PendingErrors[i].compare(metin, Qt::CaseInsensitive) == 0) {
            m_PendingErrors.removeAt(i);
            return;
        }
}

void clsSendMAilTLS::ReportPendingErrors()
{
    QString aciklama;
    for (const QString& m : std::as_const(m_PendingErrors))
        aciklama += m + QStringLiteral("\r\n");
    m_basarisiz = true;
    m_PendingErrors.clear();
    emit SendFailed(aciklama);
}

void clsSendMAilTLS::WriteSetting(const QString& anahtar, const QString& deger)
{
    if (m_PersistentSettings == 0)
        return;
    // The settings file cannot hold a NUL; a failing write is of no consequence.
    (void)IniFile::write(ayarDosyasi(), QStringLiteral("Settings"), anahtar, QString(deger).remove(QChar(0)));
}

// --- lists ---

QStringList clsSendMAilTLS::bol(const QString& metin) const
{
    if (metin.isEmpty())
        return {};
    if (m_Delimiter.isEmpty())
        return {metin};
    return metin.split(m_Delimiter);
}

QStringList clsSendMAilTLS::bolVeDuzenle(const QString& metin) const
{
    QStringList liste = bol(metin);
    for (QString& s : liste)
        s = TidyList(s);
    return liste;
}

QString clsSendMAilTLS::Recipient() const { return m_alicilar.join(m_Delimiter); }
QString clsSendMAilTLS::RecipientDisplayName() const { return m_aliciAdlari.join(m_Delimiter); }
QString clsSendMAilTLS::CcRecipient() const { return m_kopyalar.join(m_Delimiter); }
QString clsSendMAilTLS::CcDisplayName() const { return m_kopyaAdlari.join(m_Delimiter); }
QString clsSendMAilTLS::BccRecipient() const { return m_gizliKopyalar.join(m_Delimiter); }
QString clsSendMAilTLS::Attachment() const { return m_ekYollari.join(m_Delimiter); }

void clsSendMAilTLS::setRecipient(const QString& v)
{
    CheckAddressList(v);
    m_alicilar = bolVeDuzenle(v);
}

void clsSendMAilTLS::setRecipientDisplayName(const QString& v) { m_aliciAdlari = bolVeDuzenle(v); }

void clsSendMAilTLS::setCcRecipient(const QString& v)
{
    CheckAddressList(v);
    m_kopyalar = bolVeDuzenle(v);
}

void clsSendMAilTLS::setCcDisplayName(const QString& v) { m_kopyaAdlari = bolVeDuzenle(v); }

void clsSendMAilTLS::setBccRecipient(const QString& v)
{
    CheckAddressList(v);
    m_gizliKopyalar = bolVeDuzenle(v);
}

void clsSendMAilTLS::setFrom(const QString& v)
{
    CheckAddressList(v);
    m_from = v.trimmed();
    WriteSetting(QStringLiteral("From"), v);
}

void clsSendMAilTLS::setFromDisplayName(const QString& v)
{
    m_FromDisplayName = v.trimmed();
    WriteSetting(QStringLiteral("FromDisplayName"), v);
}

void clsSendMAilTLS::setAttachment(const QString& v)
{
    m_ekYollari = bol(v);
    m_ekBoyutu = 0;
    m_ekAdUzunlugu = 0;
    ClearError(kEkHatasi);
    m_ekAdlari = QStringList(m_ekYollari.size(), QString());
    for (qsizetype i = 0; i < m_ekYollari.size(); ++i) {
        const QFileInfo dosya(Fs::resolve(m_ekYollari[i]));
        if (!dosya.isFile()) {
            RecordError(kEkHatasi);
            return;
        }
        m_ekAdlari[i] = dosyaAdi(m_ekYollari[i]);
        m_ekAdUzunlugu += m_ekAdlari[i].size();
        m_ekBoyutu += dosya.size();
    }
}

// --- addresses and hosts ---

void clsSendMAilTLS::CheckAddressList(const QString& metin)
{
    ClearError(kAdresHatasi);
    if (m_EmailAddressValidation != 1)
        return;
    for (const QString& adres : bol(metin))
        if (!IsValidEmailAddress(adres)) {
            RecordError(kAdresHatasi);
            return;
        }
}

bool clsSendMAilTLS::IsValidEmailAddress(const QString& adres) const
{
    return adres.count(QLatin1Char('@')) == 1 && IsKnownDomain(adres.mid(adres.indexOf(QLatin1Char('@')) + 1));
}

bool clsSendMAilTLS::IsKnownDomain(const QString& metin) const
{
    const QString t = bosluklariKirp(metin).toUpper();
    if (t.isEmpty())
        return false;
    if (IsDottedAddress(t))
        return true;
    const qsizetype nokta = t.lastIndexOf(QLatin1Char('.'));
    return nokta >= 0 && kUstAlanlar.contains(t.mid(nokta + 1));
}

bool clsSendMAilTLS::IsDottedAddress(const QString& metin)
{
    const QStringList parcalar = metin.split(QLatin1Char('.'));
    if (parcalar.size() != 4)
        return false;
    for (qsizetype i = 0; i < 4; ++i) {
        const auto n = Regional::parseNumber(parcalar[i]);
        if (!n || *n > (i == 0 ? 239 : 255))
            return false;
    }
    return true;
}

bool clsSendMAilTLS::hostDenetle(QString& metin)
{
    metin.remove(QChar(0));
    if (metin.isEmpty())
        return true;
    switch (m_SMTPHostValidation) {
    case 1: return IsKnownDomain(metin);
    case 2: {
        QString sure, boyut;
        bool eslesme = false;
        return Ping(metin, sure, boyut, eslesme);
    }
    case 3: return !GetIPAddress(metin).isEmpty();
    default: return true;
    }
}

QString clsSendMAilTLS::SMTPHost()
{
    if (m_SMTPHost.endsWith(QChar(0)))
        m_SMTPHost.chop(1);
    return m_SMTPHost;
}

void clsSendMAilTLS::setSMTPHost(const QString& v)
{
    QString metin = v;
    if (!hostDenetle(metin)) {
        RecordError(kSunucuHatasi);
        return;
    }
    WriteSetting(QStringLiteral("RemoteHost"), metin);
    ClearError(kSunucuHatasi);
    m_SMTPHost = metin;
}

void clsSendMAilTLS::setPOP3Host(const QString& v)
{
    QString metin = v;
    if (!hostDenetle(metin)) {
        RecordError(kPop3Hatasi);
        return;
    }
    WriteSetting(QStringLiteral("Pop3Host"), metin);
    ClearError(kPop3Hatasi);
    m_POP3Host = metin;
}

void clsSendMAilTLS::setSMTPHostValidation(long v)
{
    m_SMTPHostValidation = v;
    WriteSetting(QStringLiteral("SMTPHostValidation"), sayiMetni(v));
    if (!m_SMTPHost.isEmpty())
        setSMTPHost(m_SMTPHost);
}

QString clsSendMAilTLS::GetIPAddress(QString& sHostName)
{
    if (sHostName.isEmpty())
        sHostName = GetIPHost();
    const QString ad = bosluklariKirp(sHostName);
    sHostName = ad + QChar(0);
    return net::ipv4Adresi(ad);
}

QString clsSendMAilTLS::GetIPHost()
{
    return net::yerelMakineAdi();
}

bool clsSendMAilTLS::Ping(QString& Address, QString& RoundTripTime, QString& DataSize, bool& DataMatch)
{
    const QString hedef = IsDottedAddress(Address) ? Address : GetIPAddress(Address);
    if (hedef.isEmpty())
        return false;
    QByteArray veri(32, '\0');
    for (char& c : veri)
        c = char(QRandomGenerator::global()->bounded(1, 256));
    const auto yanit = net::yankiGonder(hedef, veri, 255);
    if (!yanit)
        return false;
    // Without a reply the reply area stays zero: no time, no address, no data.
    RoundTripTime = QString::number(yanit->sureMs);
    Address = yanit->alindi ? yanit->kaynak : QStringLiteral("0.0.0.0");
    DataSize = QString::number(yanit->veri.size()) + QStringLiteral(" bytes");
    QByteArray geri = yanit->veri.left(250);
    if (const qsizetype nul = geri.indexOf('\0'); nul >= 0)
        geri.truncate(nul);
    if (!geri.isEmpty())
        DataMatch = geri.toLower() == veri.toLower();
    return yanit->alindi && yanit->durum == 0 && net::ipv4Sayisi(yanit->kaynak) == net::ipv4Sayisi(hedef);
}

QString clsSendMAilTLS::MXQuery(const QString& IPDomain)
{
    const QString alan = IPDomain.trimmed();
    try {
        emit Status(alan.isEmpty() ? QStringLiteral("Performing MX Query") : QStringLiteral("Performing MX Query, Domain: ") + alan);
        return modMXQuery::DnsMXQuery(alan);
    } catch (const PlatformError& e) {
        emit Status(e.description());
        return QString();
    }
}

// --- numbers ---

void clsSendMAilTLS::setSMTPPort(long v)
{
    if (v <= 0 || v > 65535) {
        RecordError(kPortHatasi);
        return;
    }
    m_SMTPPort = v;
    WriteSetting(QStringLiteral("RemotePort"), sayiMetni(v));
    ClearError(kPortHatasi);
}

void clsSendMAilTLS::setConnectRetry(long v)
{
    if (v >= 1 && v <= 20)
        m_ConnectRetry = v;
    WriteSetting(QStringLiteral("ConnectRetry"), sayiMetni(v));
}

void clsSendMAilTLS::setConnectTimeout(long v)
{
    if (v >= 1 && v <= 120)
        m_ConnectTimeout = v;
    WriteSetting(QStringLiteral("ConnectTimeout"), sayiMetni(v));
}

void clsSendMAilTLS::setEmailAddressValidation(long v)
{
    m_EmailAddressValidation = v;
    WriteSetting(QStringLiteral("EmailValidation"), sayiMetni(v));
}

void clsSendMAilTLS::setEncodeType(long v)
{
    m_EncodeType = v;
    WriteSetting(QStringLiteral("EncodeType"), sayiMetni(v));
}

void clsSendMAilTLS::setMaxRecipients(long v)
{
    m_MaxRecipients = std::abs(v);
    WriteSetting(QStringLiteral("MaxRecipients"), QString::number(m_MaxRecipients));
}

void clsSendMAilTLS::setMessageTimeout(long v)
{
    m_MessageTimeout = std::abs(v);
    WriteSetting(QStringLiteral("MessageTimeout"), sayiMetni(v));
}

void clsSendMAilTLS::setPersistentSettings(bool v)
{
    m_PersistentSettings = v ? -1 : 0;
    WriteSetting(QStringLiteral("PersistentSettings"), evetHayirMetni(v));
}

void clsSendMAilTLS::setUseAuthentication(bool v)
{
    m_UseAuthentication = v;
    WriteSetting(QStringLiteral("UseAuthentication"), evetHayirMetni(v));
}

void clsSendMAilTLS::setUsePopAuthentication(bool v)
{
    m_UsePopAuthentication = v;
    WriteSetting(QStringLiteral("UsePopAuthentication"), evetHayirMetni(v));
}

void clsSendMAilTLS::setUserName(const QString& v)
{
    m_UserName = v;
    WriteSetting(QStringLiteral("Username"), v);
}

// --- texts ---

QString clsSendMAilTLS::PrepareBodyText(const QString& metin)
{
    if (metin.isEmpty())
        return metin;
    const QString ayrac = metin.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n")
                        : metin.contains(QLatin1Char('\r'))     ? QStringLiteral("\r")
                                                                 : QString();
    QStringList satirlar = ayrac.isEmpty() ? QStringList{metin} : metin.split(ayrac);
    const QString parcaAyraci = ayrac.isEmpty() ? QStringLiteral("\r\n") : ayrac;
    // A line that starts with "." is left as it is: the transport dot-stuffs the whole message.
    for (QString& satir : satirlar) {
        QString kirik;
        while (satir.size() > 998) {
            const qsizetype bosluk = satir.lastIndexOf(QLatin1Char(' '), 997);
            const qsizetype kesim = bosluk >= 0 ? bosluk + 1 : 998;
            kirik += satir.left(kesim) + parcaAyraci;
            satir.remove(0, kesim);
        }
        satir.prepend(kirik);
    }
    return satirlar.join(ayrac);
}

void clsSendMAilTLS::setContentBase(const QString& v)
{
    QString t = v;
    if (!t.isEmpty()) {
        t.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!t.contains(QStringLiteral("http://"), Qt::CaseInsensitive))
            t.prepend(QStringLiteral("http://"));
        if (!t.endsWith(QLatin1Char('/')))
            t += QLatin1Char('/');
    }
    m_ContentBase = t;
}
