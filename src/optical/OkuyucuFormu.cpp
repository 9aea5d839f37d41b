#include "optical/OkuyucuFormu.h"

#include "core/ErrorReport.h"
#include "core/IniAccess.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Snapshot.h"
#include "platform/error/PlatformError.h"
#include "platform/error/StorageFailures.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Field code -> field-map row of the identity fields.
const QList<std::pair<QString, int>>& kimlikSatirlari()
{
    static const QList<std::pair<QString, int>> satirlar{
        {QStringLiteral("DERSANE NO"), 1}, {QStringLiteral("ADI SOYADI"), 2}, {QStringLiteral("SINIF"), 3},
        {QStringLiteral("KİTAPÇIK TÜRÜ"), 4}, {QStringLiteral("KURUMKODU"), 7}, {QStringLiteral("SUBE"), 8},
        {QStringLiteral("CINSIYET"), 9}, {QStringLiteral("TCKIMLIK"), 10}, {QStringLiteral("TELEFON"), 11}};
    return satirlar;
}

const QList<std::pair<QString, int>>& dersKodlari()
{
    static const QList<std::pair<QString, int>> kodlar{{QStringLiteral("TURKCE"), 1}, {QStringLiteral("MATEMATIK"), 2},
                                                       {QStringLiteral("FEN"), 4}, {QStringLiteral("SOSYAL"), 7},
                                                       {QStringLiteral("YABANCIDIL"), 9}};
    return kodlar;
}

std::unique_ptr<db::Database> katalog()
{
    db::OpenOptions secenek;
    secenek.readOnly = true;
    return db::Database::open(Fs::resolve(OpFormDosyasi()), secenek);
}

} // namespace

QString OptSecimDosyasi()
{
    return ctx().VeriYolu + QStringLiteral("\\optsecim.ini");
}

const QList<std::array<const char*, 3>>& OptSecimVarsayilanlari()
{
    static const QList<std::array<const char*, 3>> ayarlar{
        {"OKUYUCU", "DORVAK", "1"},
        {"DORVAK", "OKUMASEKLI", "0"},
        {"OPTIK", "AKTIF", "SBS119"},
        {"SBS119", "Adı Soyadı", "ADI SOYADI"},
        {"SBS119", "Sınıf", "SINIF"},
        {"SBS119", "Şube", "SUBE"},
        {"SBS119", "Cinsiyet", "CINSIYET"},
        {"SBS119", "Kitapçık", "KİTAPÇIK TÜRÜ"},
        {"SBS119", "Kurum Kodu", "KURUMKODU"},
        {"SBS119", "Öğrenci No", "DERSANE NO"},
        {"SBS119", "T.C.Kimlik", "TCKIMLIK"},
        {"SBS119", "Telefon", "TELEFON"},
        {"SBS119", "Türkçe", "TURKCE"},
        {"SBS119", "Matematik", "MATEMATIK"},
        {"SBS119", "Fen Bilgisi", "FEN"},
        {"SBS119", "Sosyal Bilgiler", "SOSYAL"},
        {"SBS119", "Yabancı Dil", "YABANCIDIL"},
        {"PARAMETRELER-1", "Check1(0)", "1"},
        {"PARAMETRELER-1", "Check1(1)", "1"},
        {"PARAMETRELER-1", "Check1(2)", "1"},
        {"PARAMETRELER-1", "Check1(3)", "1"},
        {"PARAMETRELER-1", "Check1(4)", "1"},
        {"PARAMETRELER-1", "chk_BosNumara", "1"}};
    return ayarlar;
}

bool OptSecimDosyasiYok()
{
    return FileState::of(OptSecimDosyasi()).missing();
}

QString OptSecimOku(const QString& bolum, const QString& anahtar)
{
    // A file that is there but refused is told once in the command, and its choices are the
    // defaults as though it were missing.
    if (!OptSecimDosyasiYok() && !AyarDosyasiOkunamiyorsaSoyle(OptSecimDosyasi()))
        return IniOkuYaz(QStringLiteral("GET"), OptSecimDosyasi(), bolum, anahtar).trimmed();
    for (const auto& [b, a, deger] : OptSecimVarsayilanlari())
        if (bolum.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0 &&
            anahtar.compare(QString::fromUtf8(a), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(deger);
    return QString();
}

void OptSecimYaz(const QString& bolum, const QString& anahtar, const QString& deger)
{
    // The reader window's choices, remembered for its next opening only: a reading uses the
    // window's own, so a file that does not take them changes nothing stored, and goes on once
    // its box has told the user, once in the command, that the choices were not kept.
    (void)IniYazYaDaSoyle(OptSecimDosyasi(), bolum, anahtar, deger, QStringLiteral("Optik okuyucu seçimleri"));
}

void OptSecimYaz(const QString& bolum, const QList<std::pair<QString, QVariant>>& girdiler)
{
    (void)IniYazYaDaSoyle(OptSecimDosyasi(), bolum, girdiler, QStringLiteral("Optik okuyucu seçimleri"));
}

QString OpFormDosyasi()
{
    return ctx().VeriYolu + QStringLiteral("\\OpForm.Mdb");
}

QString OpFormOkunamazsa()
{
    const QString yol = Fs::resolve(OpFormDosyasi());
    const QString ad = QStringLiteral("'") + Fs::display(yol) + QStringLiteral("'");
    const QFileInfo dosya(yol);
    if (!dosya.exists())
        return QStringLiteral("Optik form tanımlarının bulunduğu ") + ad +
               QStringLiteral(" dosyası bulunamadı. Lütfen OpForm.Mdb dosyasını program klasörüne geri koyunuz "
                              "ya da yedekten geri yükleyiniz.");
    if (dosya.isDir() || !QFile(yol).open(QIODevice::ReadOnly))
        return QStringLiteral("Optik form tanımlarının bulunduğu ") + ad +
               QStringLiteral(" dosyası okunamadı: dosya değil ya da okuma izniniz yok. Lütfen dosyanın okuma iznini "
                              "denetleyiniz ya da dosyayı yedekten geri yükleyiniz.");
    // Against the template's tables and columns; without a template, the tables the reading uses.
    bool bozuk = false;
    try {
        BozuksaDurdur(yol, QStringLiteral("\\OPFORM.MDX"));
    } catch (const PlatformError& e) {
        // A file that could not be settled for another cause (its cut write's journal on a full
        // or read-only disk) is told by that cause, which the user can mend without a backup.
        if (const QString gunluk = GunlukUygulanamadiMesaji(e); !gunluk.isEmpty())
            return gunluk;
        if (storageCondition(e.number()) != StorageCondition::Damaged)
            return QStringLiteral("Optik form tanımlarının bulunduğu ") + ad + QStringLiteral(" dosyası açılamadı: ") +
                   DepolamaNedeni(e.number()) + QStringLiteral(". Lütfen bu nedeni giderip tekrar deneyiniz.");
        bozuk = true;
    }
    if (bozuk || !db::isDatabaseWithTable(yol, QStringLiteral("Alanlar")) ||
        !db::isDatabaseWithTable(yol, QStringLiteral("Formlar")))
        return QStringLiteral("Optik form tanımlarının bulunduğu ") + ad +
               QStringLiteral(" dosyası okunamadı: bir optik form veritabanı değil ya da bozuk. Lütfen dosyayı "
                              "yedekten geri yükleyiniz.");
    return QString();
}

OkuyucuFormu OkuyucuFormu::oku(const QString& formKodu)
{
    OkuyucuFormu f;
    f.formKodu = formKodu;
    auto vt = katalog();
    auto rs = vt->openRecordset(QStringLiteral("select AlanAdi, AlanBaslama, AlanBitis from Alanlar where FormKodu = ? "
                                               "order by AlanSira"),
                                {formKodu}, db::RsType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        OkuyucuAlani a;
        a.ad = N_TVAR(rs->value(0)).trimmed();
        a.kod = OptSecimOku(formKodu, a.ad);
        a.baslama = int(N_TVALSayi(rs->value(1)));
        a.bitis = int(N_TVALSayi(rs->value(2)));
        f.alanlar << a;
    }
    return f;
}

AlanHaritasi OkuyucuFormu::harita(bool besDers) const
{
    AlanHaritasi h;
    for (const OkuyucuAlani& a : alanlar) {
        if (a.baslama <= 0 || a.bitis < a.baslama)
            continue;
        int satir = 0;
        for (const auto& [kod, s] : kimlikSatirlari())
            if (kod == a.kod)
                satir = s;
        if (const int ders = OkuyucuDersKodu(a.kod); ders > 0)
            satir = DersSatiri(ders, besDers);
        if (satir > 0)
            h.alanlar[satir] = OptikAlan{true, a.baslama, a.bitis};
    }
    return h;
}

QString OkuyucuFormu::duzenMetni() const
{
    QStringList satirlar{QStringLiteral("SAYFA=") + formKodu};
    for (const OkuyucuAlani& a : alanlar)
        if (a.baslama > 0)
            satirlar << QStringLiteral("%1=%2,%3").arg(a.ad).arg(a.baslama).arg(a.bitis);
    return satirlar.join(QLatin1Char('\n'));
}

QList<std::pair<QString, QString>> OkuyucuFormu::kes(const QString& kayit) const
{
    QList<std::pair<QString, QString>> sonuc;
    for (const OkuyucuAlani& a : alanlar)
        if (a.baslama > 0 && a.bitis >= a.baslama)
            sonuc.append({a.ad, kayit.mid(a.baslama - 1, a.bitis - a.baslama + 1)});
    return sonuc;
}

int OkuyucuDersKodu(const QString& alanKodu)
{
    for (const auto& [kod, ders] : dersKodlari())
        if (kod == alanKodu)
            return ders;
    return 0;
}

QList<std::pair<QString, QString>> OkuyucuFormlari()
{
    auto vt = katalog();
    auto rs = vt->openRecordset(QStringLiteral("select FormKodu, FormAdi from Formlar order by FormKodu"), db::RsType::Snapshot);
    QList<std::pair<QString, QString>> formlar;
    for (; !rs->eof(); rs->moveNext())
        formlar.append({N_TVAR(rs->value(0)).trimmed(), N_TVAR(rs->value(1)).trimmed()});
    return formlar;
}
