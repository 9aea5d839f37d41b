#pragma once

#include "core/TypedNumbers.h"

#include <QList>
#include <QString>
#include <QStringList>

// Settings that used to be built into the program, read from "ayarlar.ini" in the data root
// (section "AYARLAR"); a missing or empty key gives the value the program always used.

// Password of the linked programs' databases (connect string ";PWD=" followed by it).
QString KOPLAVERTISNEB();

// The two parameters of the stored-text coding: the per-position step and the base offset.
struct KodlamaAnahtari {
    int adim;
    int taban;
};
KodlamaAnahtari SaklanmisMetinAnahtari();

// The record file the optical readers replay (there is no reader hardware here); empty when not set.
QString OkuyucuKayitDosyasi();

// The text that Ctrl+B types into the login's boxes and the password gates of the backup windows:
// "GirisKisayolMetni", "tepok" when not set.
QString GirisKisayolMetni();

// The key of the restore window's service answer; empty (the default): no service answer.
QString YedekServisAnahtari();

// The folder that stands for floppy drive A:; empty (the default): no drive.
QString DisketSurucusuKlasoru();

// The SMS provider's web service: its address (empty, the default: no provider, nothing is
// sent), its namespace ("http://tempuri.org/"), the longest wait for its answer in seconds (60)
// and the provider's own web page (empty: not offered).
QString SmsServisAdresi();
QString SmsServisAdAlani();
int SmsServisZamanAsimi();
QString SmsSaglayiciSayfasi();

// A certificate file trusted besides the system's certificates for HTTPS and TLS connections;
// empty by default.
QString EkSertifikaDosyasi();

// The seed from which the field cipher of the linked programs derives all its constants
// (symbol lists, alphabets, key texts and block keys). A site may set its own.
QString AlanSifresiTohumu();

// The time-out of the mail senders in seconds, for connecting and for each server reply.
int SmtpZamanAsimi();

// The SMTP port that speaks TLS from the first byte ("SmtpOrtukTlsPortu", 465); TLS on any
// other port starts with STARTTLS.
int SmtpOrtukTlsPortu();

// The name servers and default domain of the mail sender's MX look-up come from this
// resolv.conf-style file ("DnsAyarDosyasi", /etc/resolv.conf); queries go to this port
// ("DnsPortu", 53) and wait at most this many seconds for the answer ("DnsBeklemeSuresi", 5).
QString DnsAyarDosyasi();
int DnsPortu();
int DnsBeklemeSuresi();

// The support desk's offices that the support mail offers: section "DESTEK" of "ayarlar.ini",
// keys "Ofis1" to "Ofis12", each "name;address". None by default: a site sets its own.
struct DestekOfisi {
    QString ad;
    QString adres;
};
QList<DestekOfisi> DestekOfisleri();

// The sender address of the support mail: "DestekGonderenAdresi"; empty by default, and then
// the account's own address sends.
QString DestekGonderenAdresi();

// The whole-number keys of "ayarlar.ini", each with the value the program takes when the key is
// missing or empty or its value is refused, and the range a value must lie in: its value is read
// by the shared reader of typed whole numbers (TamSayiOku), and one outside the range, or no
// whole number at all, gives the default. `deger` is the setting's own accessor above.
struct SayiAyariTanimi {
    QString anahtar;
    int varsayilan;
    SayiAraligi aralik;
    int (*deger)();
};
const QList<SayiAyariTanimi>& SayiAyarlari();

// The number keys whose value is refused, each as "anahtar=değer: neden"; empty when every
// number key is missing, empty or taken. The program names them in one box at start.
QStringList GecersizSayiAyarlari();
