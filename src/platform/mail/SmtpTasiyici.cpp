#include "platform/mail/SmtpTasiyici.h"

#include "platform/mail/MailKodlayicilari.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <curl/curl.h>

#include <algorithm>

namespace mail {

namespace {

struct CurlKur {
    CurlKur() { curl_global_init(CURL_GLOBAL_DEFAULT); }
};

QString adresParantez(const QString& adres)
{
    return QLatin1Char('<') + adres.trimmed() + QLatin1Char('>');
}

QString adresListesi(const QStringList& adresler)
{
    QStringList l;
    for (const QString& a : adresler)
        l << adresParantez(a);
    return l.join(QStringLiteral(", "));
}

// An address with a control character (a line break above all) or an angle bracket would add
// commands to the dialogue or headers to the message: such an address is refused.
bool adresGuvenli(const QString& adres)
{
    return std::none_of(adres.begin(), adres.end(), [](QChar c) {
        return c.unicode() < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>');
    });
}

// "Name: text" with the text encoded for a header and the rest (addresses) after it, folded.
QString baslik(const QString& ad, const QString& metin, bool tirnak, const QString& ardindan)
{
    const QString bas = ad + QStringLiteral(": ");
    return KatlanmisBaslik(bas + EncodeHeaderWord(metin, tirnak, int(bas.size())) + ardindan);
}

bool yerelSunucu(const QString& sunucu)
{
    QString ad = sunucu.trimmed().toLower();
    if (ad.startsWith(QLatin1Char('[')) && ad.endsWith(QLatin1Char(']')))
        ad = ad.mid(1, ad.size() - 2);
    if (ad == QLatin1String("localhost") || ad == QLatin1String("localhost.") || ad == QLatin1String("::1"))
        return true;
    const QStringList parcalar = ad.split(QLatin1Char('.'));
    if (parcalar.size() != 4 || parcalar[0] != QLatin1String("127"))
        return false;
    // Plain digits only: a sign or a blank inside a part names no address of this machine.
    return std::all_of(parcalar.begin(), parcalar.end(), [](const QString& p) {
        if (p.isEmpty() || p.size() > 3
            || !std::all_of(p.begin(), p.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return false;
        return p.toInt() <= 255;
    });
}

} // namespace

bool TlsZorunlu(const SmtpSunucusu& s)
{
    return s.tls || s.port == s.ortukTlsPortu || (!s.kullanici.isEmpty() && !yerelSunucu(s.sunucu));
}

struct SmtpTasiyici::Ic {
    SmtpTasiyici* sahip = nullptr;
    CURLM* coklu = nullptr;
    CURL* kolay = nullptr;
    QString anahtar;                 // server, port, TLS and user of the open connection
    QString yerelAdres;
    bool ekVar = false;
    bool veriGonderildi = false;
    bool yetkiIstendi = false;
    bool ehloGoruldu = false;        // the open connection's greeting was read
    bool smtputf8 = false;           // and it offered SMTPUTF8
    char hataMetni[CURL_ERROR_SIZE] = {};

    void bildir(const char* metin)
    {
        if (sahip->durum)
            sahip->durum(QString::fromLatin1(metin));
    }

    static int hataAyiklama(CURL*, curl_infotype tur, char* veri, size_t boy, void* kullanici)
    {
        auto* ic = static_cast<Ic*>(kullanici);
        const QByteArray satir = QByteArray(veri, qsizetype(boy)).trimmed();
        if (tur == CURLINFO_TEXT) {
            if (satir.startsWith("Trying "))
                ic->bildir("Connecting to Server...");
        } else if (tur == CURLINFO_HEADER_OUT) {
            const QByteArray komut = satir.left(10).toUpper();
            if (komut.startsWith("EHLO") || komut.startsWith("HELO")) {
                ic->ehloGoruldu = true;
                ic->smtputf8 = false;
                ic->bildir("Initializing Communications...");
            }
            else if (komut.startsWith("AUTH")) {
                ic->yetkiIstendi = true;
                ic->bildir("Sending Login Authentication...");
            } else if (komut.startsWith("MAIL FROM"))
                ic->bildir("Sending Sender Information...");
            else if (komut.startsWith("RCPT TO"))
                ic->bildir("Sending Recipient Information...");
            else if (komut.startsWith("DATA")) {
                ic->bildir("Sending Message...");
                ic->veriGonderildi = true;
            } else if (komut.startsWith("QUIT"))
                ic->bildir("Closing Connection...");
        } else if (tur == CURLINFO_HEADER_IN) {
            if ((satir.startsWith("250-") || satir.startsWith("250 ")) && satir.mid(4).trimmed().toUpper() == "SMTPUTF8")
                ic->smtputf8 = true;
            if (satir.startsWith("235"))
                ic->bildir("Host Login OK!");
            else if (ic->yetkiIstendi && satir.startsWith("535")) {
                ic->yetkiIstendi = false;
                ic->bildir("Host Login Failed!");
            } else if (satir.startsWith("354") && ic->ekVar)
                ic->bildir("Sending Attachment...");
            else if (satir.startsWith("250") && ic->veriGonderildi) {
                ic->veriGonderildi = false;
                ic->bildir("Transmission Complete...");
            }
        }
        return 0;
    }

    static int ilerlemeBildir(void* kullanici, curl_off_t, curl_off_t, curl_off_t toplam, curl_off_t simdi)
    {
        auto* ic = static_cast<Ic*>(kullanici);
        if (toplam > 0 && ic->sahip->ilerleme)
            ic->sahip->ilerleme(int(std::clamp<curl_off_t>(simdi * 100 / toplam, 0, 100)));
        return 0;
    }

    static QString baglantiAnahtari(const SmtpSunucusu& s)
    {
        return s.sunucu.trimmed() + QLatin1Char('|') + QString::number(s.port) + QLatin1Char('|')
             + QString::number(s.tls) + QLatin1Char('|') + QString::number(s.ortukTlsPortu) + QLatin1Char('|') + s.kullanici;
    }

    void hazirla(const SmtpSunucusu& s)
    {
        if (!kolay || anahtar != baglantiAnahtari(s)) {
            kapat();
            kolay = curl_easy_init();
            anahtar = baglantiAnahtari(s);
        }
        const bool ortuk = s.port == s.ortukTlsPortu;
        const QByteArray url = QStringLiteral("%1://%2:%3")
                                   .arg(ortuk ? QStringLiteral("smtps") : QStringLiteral("smtp"), s.sunucu.trimmed())
                                   .arg(s.port)
                                   .toUtf8();
        curl_easy_setopt(kolay, CURLOPT_URL, url.constData());
        curl_easy_setopt(kolay, CURLOPT_USE_SSL, long(TlsZorunlu(s) ? CURLUSESSL_ALL : CURLUSESSL_TRY));
        curl_easy_setopt(kolay, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(kolay, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!s.ekSertifika.isEmpty())
            curl_easy_setopt(kolay, CURLOPT_CAINFO, QFile::encodeName(s.ekSertifika).constData());
        curl_easy_setopt(kolay, CURLOPT_CONNECTTIMEOUT, long(s.zamanAsimiSn));
        curl_easy_setopt(kolay, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(s.zamanAsimiSn));
        // A server that stops reading while the message goes out would otherwise hold the send
        // for ever: no byte moving for the time-out ends it as a time-out.
        curl_easy_setopt(kolay, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(kolay, CURLOPT_LOW_SPEED_TIME, long(s.zamanAsimiSn));
        if (!s.kullanici.isEmpty()) {
            curl_easy_setopt(kolay, CURLOPT_USERNAME, s.kullanici.toUtf8().constData());
            curl_easy_setopt(kolay, CURLOPT_PASSWORD, s.sifre.toUtf8().constData());
        }
        curl_easy_setopt(kolay, CURLOPT_ERRORBUFFER, hataMetni);
        curl_easy_setopt(kolay, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(kolay, CURLOPT_DEBUGFUNCTION, &Ic::hataAyiklama);
        curl_easy_setopt(kolay, CURLOPT_DEBUGDATA, this);
        curl_easy_setopt(kolay, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(kolay, CURLOPT_XFERINFOFUNCTION, &Ic::ilerlemeBildir);
        curl_easy_setopt(kolay, CURLOPT_XFERINFODATA, this);
        hataMetni[0] = 0;
        veriGonderildi = false;
        yetkiIstendi = false;
    }

    Sonuc calistir()
    {
        curl_multi_add_handle(coklu, kolay);
        int suruyor = 1;
        while (suruyor) {
            curl_multi_perform(coklu, &suruyor);
            if (!suruyor)
                break;
            curl_multi_poll(coklu, nullptr, 0, 50, nullptr);
            // Windows repaint while the server answers; the user's input waits.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        CURLcode kod = CURLE_OK;
        int kalan = 0;
        while (CURLMsg* m = curl_multi_info_read(coklu, &kalan))
            if (m->msg == CURLMSG_DONE)
                kod = m->data.result;
        curl_multi_remove_handle(coklu, kolay);
        char* ip = nullptr;
        if (curl_easy_getinfo(kolay, CURLINFO_LOCAL_IP, &ip) == CURLE_OK && ip && *ip)
            yerelAdres = QString::fromLatin1(ip);
        return sonuc(kod);
    }

    Sonuc sonuc(CURLcode kod) const
    {
        const QString metin = QString::fromLocal8Bit(hataMetni[0] ? hataMetni : curl_easy_strerror(kod));
        switch (kod) {
        case CURLE_OK: return {};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_URL_MALFORMAT: return {Hata::SunucuAdi, metin};
        case CURLE_COULDNT_CONNECT: return {Hata::Port, metin};
        case CURLE_OPERATION_TIMEDOUT: return {Hata::ZamanAsimi, metin};
        case CURLE_LOGIN_DENIED: return {Hata::Giris, metin};
        case CURLE_USE_SSL_FAILED:
            return {Hata::Diger, QStringLiteral("The SMTP Host does not offer a secure (TLS) connection: "
                                                "the login and the message are not sent over an open line")};
        default:
            if (metin.contains(QLatin1String("RCPT"), Qt::CaseInsensitive))
                return {Hata::Alici, metin};
            return {Hata::Diger, metin};
        }
    }

    void kapat()
    {
        if (kolay) {
            // The connections live in the multi handle: closing it says QUIT on them.
            curl_multi_cleanup(coklu);
            coklu = curl_multi_init();
            curl_easy_cleanup(kolay);
            kolay = nullptr;
        }
        anahtar.clear();
        ehloGoruldu = false;
    }
};

SmtpTasiyici::SmtpTasiyici() : d(std::make_unique<Ic>())
{
    static CurlKur kur;
    d->sahip = this;
    d->coklu = curl_multi_init();
}

SmtpTasiyici::~SmtpTasiyici()
{
    kes();
    curl_multi_cleanup(d->coklu);
}

Sonuc SmtpTasiyici::baglan(const SmtpSunucusu& sunucu)
{
    d->hazirla(sunucu);
    // A command of no consequence opens the connection and logs in; later sends reuse it.
    curl_easy_setopt(d->kolay, CURLOPT_CUSTOMREQUEST, "NOOP");
    curl_easy_setopt(d->kolay, CURLOPT_NOBODY, 1L);
    const Sonuc s = d->calistir();
    curl_easy_setopt(d->kolay, CURLOPT_CUSTOMREQUEST, nullptr);
    curl_easy_setopt(d->kolay, CURLOPT_NOBODY, 0L);
    if (!s.basarili())
        d->kapat();
    return s;
}

namespace {

bool asciiDisi(const QString& adres)
{
    return std::any_of(adres.begin(), adres.end(), [](QChar c) { return c.unicode() > 0x7E; });
}

const QString kAsciiDisiReddi = QStringLiteral("Sunucu, ASCII dışı harf içeren e-posta adreslerini kabul etmiyor; ");

} // namespace

Sonuc SmtpTasiyici::gonder(const SmtpSunucusu& sunucu, const Ileti& istenen)
{
    Ileti ileti = istenen;
    // Such an address may go raw into the envelope and the header only where the server said it
    // takes UTF-8 (SMTPUTF8): elsewhere each recipient is left out and named, and the others
    // still get it; such a sender sends nothing.
    QStringList reddedilen;
    const QStringList hepsi = ileti.alicilar + ileti.kopyalar + ileti.gizliKopyalar;
    if (asciiDisi(ileti.gonderen) || std::any_of(hepsi.begin(), hepsi.end(), asciiDisi)) {
        if (!d->kolay || !d->ehloGoruldu || d->anahtar != Ic::baglantiAnahtari(sunucu)) {
            const Sonuc b = baglan(sunucu);
            if (!b.basarili())
                return b;
        }
        if (!d->smtputf8 && asciiDisi(ileti.gonderen))
            return {Hata::Diger, kAsciiDisiReddi + QStringLiteral("ileti bu gönderen adresiyle gönderilmedi: ")
                                     + ileti.gonderen.trimmed()};
        if (!d->smtputf8) {
            for (QStringList* l : {&ileti.alicilar, &ileti.kopyalar, &ileti.gizliKopyalar}) {
                for (const QString& a : std::as_const(*l))
                    if (asciiDisi(a))
                        reddedilen << a;
                l->removeIf(asciiDisi);
            }
        }
    }
    const Sonuc reddedildi{Hata::AsciiDisiAlici,
                           kAsciiDisiReddi + QStringLiteral("bu adreslere gönderilmedi: ") + reddedilen.join(QStringLiteral(", "))};
    if (!reddedilen.isEmpty() && ileti.alicilar.isEmpty() && ileti.kopyalar.isEmpty() && ileti.gizliKopyalar.isEmpty())
        return reddedildi;
    for (const Ek& ek : ileti.ekler)
        if (!QFileInfo(ek.yol).isFile())
            return {Hata::Diger, QStringLiteral("The file you tried to attach does not exist")};
    if (!adresGuvenli(ileti.gonderen))
        return {Hata::Diger, QStringLiteral("Missing or Invalid Sender E-mail Address")};
    const QStringList zarf = ileti.alicilar + ileti.kopyalar + ileti.gizliKopyalar;
    if (!std::all_of(zarf.begin(), zarf.end(), adresGuvenli))
        return {Hata::Alici, QStringLiteral("Missing or Invalid Recipient E-mail Address")};
    d->hazirla(sunucu);
    d->ekVar = !ileti.ekler.isEmpty();

    const QByteArray gonderen = adresParantez(ileti.gonderen).toUtf8();
    curl_easy_setopt(d->kolay, CURLOPT_MAIL_FROM, gonderen.constData());
    curl_slist* alicilar = nullptr;
    for (const QString& a : zarf)
        alicilar = curl_slist_append(alicilar, adresParantez(a).toUtf8().constData());
    curl_easy_setopt(d->kolay, CURLOPT_MAIL_RCPT, alicilar);

    const QDateTime simdi = QDateTime::currentDateTime();
    const QString makine = d->yerelAdres.isEmpty() ? QStringLiteral("localhost") : QLatin1Char('[') + d->yerelAdres + QLatin1Char(']');
    // Blind copies travel in the envelope only.
    QStringList basliklar{
        QStringLiteral("Date: ") + FormatDateHeader(simdi, SistemSaatSapmasi(simdi)),
        QStringLiteral("Message-ID: ") + MakeMessageId(simdi.toUTC(), makine),
        baslik(QStringLiteral("From"), ileti.gonderenAdi, true, QLatin1Char(' ') + adresParantez(ileti.gonderen)),
        ileti.aliciAdi.isEmpty() ? KatlanmisBaslik(QStringLiteral("To: ") + adresListesi(ileti.alicilar))
                                 : baslik(QStringLiteral("To"), ileti.aliciAdi, true, QLatin1Char(' ') + adresListesi(ileti.alicilar)),
    };
    if (!ileti.kopyalar.isEmpty())
        basliklar << KatlanmisBaslik(QStringLiteral("Cc: ") + adresListesi(ileti.kopyalar));
    basliklar << baslik(QStringLiteral("Subject"), ileti.konu, false, QString()) << QStringLiteral("MIME-Version: 1.0")
              // libcurl writes the type it is given with its own "; boundary=" and a 40-character
              // boundary after it: folded before the ";", the line keeps within 78 characters.
              << QStringLiteral("Content-Type: multipart/mixed\r\n\t");
    curl_slist* baslikListesi = nullptr;
    for (const QString& b : basliklar)
        baslikListesi = curl_slist_append(baslikListesi, b.toUtf8().constData());
    curl_easy_setopt(d->kolay, CURLOPT_HTTPHEADER, baslikListesi);

    curl_mime* mime = curl_mime_init(d->kolay);
    curl_mimepart* govde = curl_mime_addpart(mime);
    const QByteArray metin = ileti.metin.toUtf8();
    curl_mime_data(govde, metin.constData(), size_t(metin.size()));
    curl_mime_type(govde, "text/plain; charset=UTF-8");
    curl_mime_encoder(govde, "quoted-printable");
    for (const Ek& ek : ileti.ekler) {
        curl_mimepart* p = curl_mime_addpart(mime);
        curl_mime_filedata(p, QFile::encodeName(ek.yol).constData());
        // Our own fields: libcurl would write the file name raw.
        curl_slist* ekBasliklari = nullptr;
        for (const QString& b : EkBasliklari(QFileInfo(ek.yol).fileName(),
                                             ek.icerikTuru.isEmpty() ? QStringLiteral("application/octet-stream") : ek.icerikTuru))
            ekBasliklari = curl_slist_append(ekBasliklari, b.toUtf8().constData());
        curl_mime_headers(p, ekBasliklari, 1);
        curl_mime_encoder(p, "base64");
    }
    curl_easy_setopt(d->kolay, CURLOPT_MIMEPOST, mime);

    const Sonuc s = d->calistir();
    curl_easy_setopt(d->kolay, CURLOPT_MIMEPOST, nullptr);
    curl_easy_setopt(d->kolay, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(d->kolay, CURLOPT_MAIL_RCPT, nullptr);
    curl_mime_free(mime);
    curl_slist_free_all(baslikListesi);
    curl_slist_free_all(alicilar);
    if (s.hata == Hata::SunucuAdi || s.hata == Hata::Port || s.hata == Hata::Giris)
        d->kapat();
    return s.basarili() && !reddedilen.isEmpty() ? reddedildi : s;
}

void SmtpTasiyici::kes()
{
    // Closing the handle says QUIT on the connection it keeps.
    d->kapat();
}

} // namespace mail
