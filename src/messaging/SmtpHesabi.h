#pragma once

#include <QString>

// The SMTP account of every sender: "emailsmtp.ini" in the data root, section
// "E-Mail Properties". Nothing caches it; each sender reads it when it needs it.

QString EPostaAyarDosyasi();

// One key as stored, found without regard to letter case; the password key ("UserPass") comes
// back decoded. A missing file or key reads as an empty text.
QString EPostaAyari(const QString& anahtar);

// Writes one key; the password key is stored coded, followed by one blank. Throws
// AyarDosyasiHatasi when the file cannot be written.
void EPostaAyariYaz(const QString& anahtar, const QString& deger);

// The password as the file holds it: "{K}" followed by the Base64 of its coded bytes, so it is
// one printable line that never shows the password. A value without the mark is an older plain
// entry and reads as it stands.
QString SmtpSifresiniKodla(const QString& sifre);
QString SmtpSifresiniAc(const QString& saklanan);

// The account as a sender uses it. `port` is the stored port when it is a number other than 0,
// else 0 (the caller's default).
struct SmtpHesabi {
    QString sunucu;
    int port = 0;
    QString adSoyad;
    QString eposta;
    QString kullanici;
    QString sifre;
    bool yetkiDenetimi = false; // "SMTPAuth" ticked
    bool ssl = false;           // "SslKullan" ticked

    // Server, sender's name and sender's address are all given.
    bool tamam() const;
};
SmtpHesabi SmtpHesabiOku();

// The stored port as a number when it is numeric and not 0, else 0.
int SmtpPortu(const QString& metin);

namespace mail { class vbSendMail; }

// Sets up the sender component from the account: server, sender, display name, the stored port
// (`varsayilanPort` when it is not a number other than 0), TLS when "SSL Kullan" is ticked, the
// CA file and time-out of "ayarlar.ini", and authentication when `yetki` says so.
void BilesenAyarla(mail::vbSendMail& bilesen, const SmtpHesabi& hesap, int varsayilanPort, bool yetki);

// One plain-text message on the component: the recipient and its display name, no copies and no
// reply address, subject, text, the attachment (none when empty), normal priority, no receipt.
void IletiAyarla(mail::vbSendMail& bilesen, const QString& alici, const QString& aliciAdi, const QString& konu,
                 const QString& metin, const QString& ek);
