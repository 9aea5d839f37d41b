#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace db { class Database; }

// Users and their read and write rights per menu key, as the start-up database's table
// Kullanicilar holds them: one row per user and menu key. Passwords are stored only as salted
// hashes; an empty stored password means the user sets one at the next login.

// A user's rows, read by name (without regard to letter case) as the login reads them.
struct KullaniciKaydi {
    bool bulundu = false;
    QString ad;              // the name as stored on the first row
    QString saklananSifre;   // the first row's stored password (hash), Null read as empty
    QHash<QString, QString> YazmaYetkileri;  // "1" / "0" by menu key
    QHash<QString, QString> OkumaYetkileri;
};

// Throws PlatformError 457 when the user has two rows with the same key (a key can be held
// once), and the database layer's errors.
KullaniciKaydi KullaniciOku(db::Database& startup, const QString& kullaniciAdi);

enum class GirisSonucu {
    Basarili,           // name and password match
    HataliKullanici,    // no such user
    HataliSifre,        // the user exists, the password does not match
    SifreBelirlenmeli,  // the user has no password yet: a new one must be set first
};
GirisSonucu GirisDegerlendir(const KullaniciKaydi& kayit, const QString& yazilanSifre);

// Stores the salted hash of the new password on every row of the user.
void KullaniciSifresiBelirle(db::Database& startup, const QString& kullaniciAdi, const QString& yeniSifre);

// A right looked up by menu key: true when the item is "1". A key without an item throws
// PlatformError 5, which the dispatch turns into its advice to grant the right first.
bool YetkiVarMi(const QHash<QString, QString>& yetkiler, const QString& menuAnahtari);

// The school year that is running on the date: it begins in July.
int GuncelOgretimYili(const QDate& bugun);

// The login's year list: the stored years of SabitBilgiler as "2012-2013" texts, the running
// school year added at the end when it is not stored, and the item to preselect. Rows whose
// year is not a number are passed over.
struct OgretimYiliListesi {
    QStringList yillar;
    int secili = -1;
};
OgretimYiliListesi OgretimYillariOku(db::Database& startup, const QDate& bugun);

// "2012" -> "2012-2013".
QString OgretimYiliMetni(int baslangicYili);
