#include "shell/UserRights.h"

#include "core/StoredTextCoding.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"

namespace {

QString rightItem(const QVariant& value)
{
    return value.isValid() && !value.isNull() && value.toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0");
}

QString textOf(const QVariant& value)
{
    return value.isValid() && !value.isNull() ? value.toString() : QString();
}

void addItem(QHash<QString, QString>& items, const QString& key, const QString& item)
{
    if (items.contains(key))
        throw PlatformError(457, QStringLiteral("This key is already associated with an element of this collection"));
    items.insert(key, item);
}

} // namespace

KullaniciKaydi KullaniciOku(db::Database& startup, const QString& kullaniciAdi)
{
    KullaniciKaydi kayit;
    auto rows = startup.openRecordset(QStringLiteral("SELECT * FROM Kullanicilar WHERE Usr_KullaniciAdi = ?"),
                                      {kullaniciAdi}, db::RsType::Snapshot);
    for (; !rows->eof(); rows->moveNext()) {
        if (!kayit.bulundu) {
            kayit.bulundu = true;
            kayit.ad = textOf(rows->value(QStringLiteral("Usr_KullaniciAdi")));
            kayit.saklananSifre = textOf(rows->value(QStringLiteral("Usr_KullaniciSifre")));
        }
        const QString key = textOf(rows->value(QStringLiteral("Usr_ProgramID")));
        addItem(kayit.YazmaYetkileri, key, rightItem(rows->value(QStringLiteral("Usr_Yazma"))));
        addItem(kayit.OkumaYetkileri, key, rightItem(rows->value(QStringLiteral("Usr_Okuma"))));
    }
    return kayit;
}

GirisSonucu GirisDegerlendir(const KullaniciKaydi& kayit, const QString& yazilanSifre)
{
    if (!kayit.bulundu || kayit.ad.isEmpty())
        return GirisSonucu::HataliKullanici;
    if (kayit.saklananSifre.isEmpty())
        return GirisSonucu::SifreBelirlenmeli;
    return KullaniciSifresiDogrula(yazilanSifre, kayit.saklananSifre) ? GirisSonucu::Basarili
                                                                      : GirisSonucu::HataliSifre;
}

void KullaniciSifresiBelirle(db::Database& startup, const QString& kullaniciAdi, const QString& yeniSifre)
{
    startup.execute(QStringLiteral("UPDATE Kullanicilar SET Usr_KullaniciSifre = ? WHERE Usr_KullaniciAdi = ?"),
                    {KullaniciSifresiHashle(yeniSifre), kullaniciAdi}, db::FailOnError);
}

bool YetkiVarMi(const QHash<QString, QString>& yetkiler, const QString& menuAnahtari)
{
    const auto item = yetkiler.constFind(menuAnahtari);
    if (item == yetkiler.cend())
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));
    return *item == QLatin1String("1");
}

int GuncelOgretimYili(const QDate& bugun)
{
    return bugun.month() > 6 ? bugun.year() : bugun.year() - 1;
}

QString OgretimYiliMetni(int baslangicYili)
{
    return QStringLiteral("%1-%2").arg(baslangicYili).arg(baslangicYili + 1);
}

OgretimYiliListesi OgretimYillariOku(db::Database& startup, const QDate& bugun)
{
    OgretimYiliListesi liste;
    const int guncel = GuncelOgretimYili(bugun);
    bool guncelKayitli = false;
    auto rows = startup.openRecordset(
        QStringLiteral("SELECT DISTINCT Sb_Yil FROM SabitBilgiler WHERE Sb_Yil IS NOT NULL AND TRIM(Sb_Yil) <> '' ORDER BY Sb_Yil"),
        db::RsType::Snapshot);
    for (; !rows->eof(); rows->moveNext()) {
        bool sayi = false;
        const int yil = textOf(rows->value(0)).trimmed().toShort(&sayi);
        if (!sayi)
            continue;
        liste.yillar << OgretimYiliMetni(yil);
        guncelKayitli = guncelKayitli || yil == guncel;
    }
    if (!liste.yillar.isEmpty()) {
        if (!guncelKayitli)
            liste.yillar << OgretimYiliMetni(guncel);
    } else {
        // With no year stored at all the list offers one, counting August as the first month.
        liste.yillar << OgretimYiliMetni(bugun.month() > 7 ? bugun.year() : bugun.year() - 1);
    }
    liste.secili = int(liste.yillar.size()) - 1;
    return liste;
}
