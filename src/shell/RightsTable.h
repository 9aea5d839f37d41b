#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace db { class Database; }

// The fixed list of functions whose rights the users editor shows, in its grid's order: group
// headings (no key) and the function rows with their menu keys.
struct YetkiSatiri {
    QString baslik;
    QString anahtar;  // empty for a group heading
    bool grup() const { return anahtar.isEmpty(); }
};
const QList<YetkiSatiri>& YetkiSatirlari();

// The read and write right of one menu key.
struct Hak {
    bool okuma = false;
    bool yazma = false;
};

// Users in the order the table gives them, names trimmed, one entry per name.
QStringList KullaniciAdlari(db::Database& startup);

// The stored rights of a user by trimmed menu key.
QHash<QString, Hak> KullaniciHaklari(db::Database& startup, const QString& kullaniciAdi);

// Replaces every row of the user by one row per function of the fixed list, with the rights
// given (a key missing from `haklar` is stored without rights). An empty `yeniSifre` keeps the
// stored password of the user; a user who has none stored yet (a new or renamed user) is stored
// without one and chooses it at the first login. All or nothing: a failure leaves the user's
// former rows in place.
void KullaniciKaydet(db::Database& startup, const QString& kullaniciAdi, const QString& yeniSifre,
                     const QHash<QString, Hak>& haklar);

// Whether a stored user other than `kullaniciAdi` (names compared as the login compares them)
// can grant rights: he holds both the read right (to open the users editor) and the write right
// (to save in it) of "Kullanıcı Belirleme". Without such a user, taking either right from this
// one or deleting him leaves nobody who can grant rights.
bool BaskaYetkiVereniVar(db::Database& startup, const QString& kullaniciAdi);

// Removes every row of the user.
void KullaniciSil(db::Database& startup, const QString& kullaniciAdi);
