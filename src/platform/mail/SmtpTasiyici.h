#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace mail {

// Where and how to reach the SMTP server.
struct SmtpSunucusu {
    QString sunucu;
    int port = 25;
    bool tls = false;          // TLS required (implicit on the implicit-TLS port, STARTTLS elsewhere); offered STARTTLS is always taken
    int ortukTlsPortu = 465;   // the port that speaks TLS from the first byte
    QString kullanici;         // empty: no authentication
    QString sifre;
    QString ekSertifika;       // an extra CA file besides the system store; empty for none
    int zamanAsimiSn = 30;     // connection and server-reply time-out; also how long the sending of
                               // the message may make no progress at all
};

// Whether a connection to this server must be encrypted: when TLS is asked for, and whenever a
// user name is sent to a server that is not on this machine (the password never travels in clear
// beyond the loopback address). Decided before anything is sent.
bool TlsZorunlu(const SmtpSunucusu& sunucu);

struct Ek {
    QString yol;               // full path
    QString icerikTuru;        // MIME type
};

struct Ileti {
    QString gonderen;
    QString gonderenAdi;
    QStringList alicilar;      // shown in the To: header
    QString aliciAdi;
    QStringList kopyalar;      // shown in the Cc: header
    QStringList gizliKopyalar; // receive the message, shown nowhere
    QString konu;
    QString metin;             // text/plain, UTF-8
    QList<Ek> ekler;
};

// Failures the callers tell apart; anything else is Diger with the transport's description.
// AsciiDisiAlici: recipients whose address has letters outside ASCII were left out, as the server
// offered no SMTPUTF8; the message went to the others, if there were any. A sender address with
// such letters sends nothing there (Diger, saying why).
enum class Hata { Yok, SunucuAdi, Port, Alici, AsciiDisiAlici, ZamanAsimi, Giris, Diger };

struct Sonuc {
    Hata hata = Hata::Yok;
    QString aciklama;
    bool basarili() const { return hata == Hata::Yok; }
};

// One SMTP transport over libcurl, driven through its multi interface on the calling thread:
// while it waits for the network, paint and other non-input events are handled. The connection
// made by baglan() is reused by later gonder() calls until kes().
class SmtpTasiyici {
public:
    SmtpTasiyici();
    ~SmtpTasiyici();
    SmtpTasiyici(const SmtpTasiyici&) = delete;
    SmtpTasiyici& operator=(const SmtpTasiyici&) = delete;

    // One line of the dialogue as it happens, in the English words of the old component
    // ("Connecting to Server...", "Sending Login Authentication...", ...); never a secret.
    std::function<void(const QString&)> durum;
    // Percentage of the message sent.
    std::function<void(int)> ilerleme;

    Sonuc baglan(const SmtpSunucusu& sunucu);
    Sonuc gonder(const SmtpSunucusu& sunucu, const Ileti& ileti);
    void kes();

    struct Ic;
private:
    std::unique_ptr<Ic> d;
};

} // namespace mail
