#pragma once

#include "core/ExamCatalogue.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

namespace db { class Database; }

// One course of the working exam. `DersAdi` is held left-aligned in 50 characters.
struct DersKaydi {
    static constexpr int AdUzunlugu = 50;
    QString DersAdi = QString(AdUzunlugu, QLatin1Char(' '));
    qint16 DersKodu = 0;
    qint16 SoruSayisi = 0;
    qint16 SiraNo = 0;

    void setDersAdi(const QString& ad) { DersAdi = ad.leftJustified(AdUzunlugu, QLatin1Char(' '), true); }
};

// The working school year and exam with everything that every window reads about them.
// One object for the whole program; the member names are the names the windows use.
struct WorkingContext {
    WorkingContext();
    ~WorkingContext();
    WorkingContext(const WorkingContext&) = delete;
    WorkingContext& operator=(const WorkingContext&) = delete;

    // Data root (never ends with a separator) and the system folder.
    QString VeriYolu;
    QString SistemDizini;

    QString AktifYil;
    qint32 AktifSinavNo = 0;

    // The two shared database handles and their open flags.
    std::unique_ptr<db::Database> StartupDb;
    bool StartupDbAcik = false;
    std::unique_ptr<db::Database> SinavDb;
    bool SinavDbAcik = false;

    // Logged-in user (the password is held only for the session) and the rights by menu key.
    QString KullaniciAdi;
    QString KullaniciSifresi;
    QHash<QString, QString> YazmaYetkileri;
    QHash<QString, QString> OkumaYetkileri;
    bool OkumaYetkisi = false;
    bool YazmaYetkisi = false;

    bool KomutSatiriModu = false;
    QString KomutSatiriMenuAnahtari;

    // Link to the course-management program.
    bool DersaneBaglantisi = false;
    QString DersaneYolu;
    qint32 DersaneSinavNo = 0;

    // Settings of the working exam.
    QString OkulIsmi, OkulSehri, OkulIlcesi, OkulMuduru, MudurYardimcisi;
    QString AktifSinavTarihi, AktifSinavAciklamasi;
    qint16 SinavNetDegeri = 0;
    quint8 SinavSekli = 0;
    quint8 KttTavan = 0;
    quint8 PuanDonustur = 0;
    quint8 BesDers = 0;
    quint8 AktifHesaplamaSekli = 0;
    quint8 OzelOkulPuanSekli = 0;
    std::array<quint8, 5> KitapcikVar{};  // 1..4 = booklets A..D

    // Exam code.
    QString UstGrup, AltGrup, AktifSinavKodu;

    // Private-school base score and multipliers.
    double OzelOkulEkPuan = 0, OzelOkulTrkCarpan = 0, OzelOkulMatCarpan = 0, OzelOkulFenCarpan = 0,
           OzelOkulSosCarpan = 0, OzelOkulDilCarpan = 0;

    // SMS account of the working year (held decoded).
    QString UlkeKodu, SmsKullanici, SmsSifre;
    qint16 GsmNumaraUzunlugu = 0, GsmOnEkUzunlugu = 0, SmsPaketSayisi = 0;

    // Courses from index 0, closed by "GENEL"; a single element means "not loaded".
    QList<DersKaydi> SinavDersleri{DersKaydi{}};
    void SinavDersleriniBosalt() { SinavDersleri = {DersKaydi{}}; }
    bool SinavDersleriYuklu() const { return SinavDersleri.size() > 1; }

    // Catalogue: element 0 of both is unused.
    QStringList Yillar{QString()};
    QList<YilSinavlari> SinavKatalogu{YilSinavlari{}};
    SinavKaydi SecilenSinav;

    // Results of the name splitter.
    QString AyrilanAd, AyrilanSoyad;
};

// The program's one working context.
WorkingContext& ctx();
// Back to the state at program start, with the handles closed (for tests and restarts).
void ctxSifirla();
