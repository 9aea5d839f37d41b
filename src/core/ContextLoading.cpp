#include "core/ContextLoading.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/KonuKodu.h"
#include "core/NumberConversions.h"
#include "core/PrivateSchoolMultipliers.h"
#include "core/StandardOpticalForms.h"
#include "core/StoredTextCoding.h"
#include "core/ValueHelpers.h"
#include "core/VeritabaniBozuklugu.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"

#include <QDate>

#include <algorithm>

namespace {

QString metin(const db::Recordset& rs, const char* alan)
{
    return N_TVAR(rs.value(QString::fromLatin1(alan)));
}

// A coded secret is read as stored: its coding may turn a first or last character into a blank,
// and trimming that blank would cut the secret.
QString kodluMetin(const db::Recordset& rs, const char* alan)
{
    const QVariant deger = rs.value(QString::fromLatin1(alan));
    return deger.isNull() ? QString() : deger.toString();
}

qint16 int16(const db::Recordset& rs, const char* alan)
{
    return sayi::int16(N_TVAL(rs.value(QString::fromLatin1(alan))));
}

quint8 bayt(const db::Recordset& rs, const char* alan)
{
    return sayi::bayt(N_TVAL(rs.value(QString::fromLatin1(alan))));
}

void startupSatiriniOku(const db::Recordset& rs)
{
    auto& c = ctx();
    c.AktifYil = metin(rs, "Sb_Yil");
    c.AktifSinavNo = sayi::int32(N_TVAL(rs.value(QStringLiteral("Sb_Sinavno"))));
    c.UlkeKodu = metin(rs, "ULKE_Kodu");
    c.SmsKullanici = KodluSifreyiAc(kodluMetin(rs, "SMS_user"));
    c.SmsSifre = KodluSifreyiAc(kodluMetin(rs, "SMS_password"));
    c.GsmNumaraUzunlugu = int16(rs, "GSM_number");
    c.GsmOnEkUzunlugu = int16(rs, "GSM_prefix");
    c.SmsPaketSayisi = int16(rs, "SMS_paket");
}

void sinavAyarlariniOku(const db::Recordset& rs)
{
    auto& c = ctx();
    c.OkulIsmi = metin(rs, "Sb_Okulisim");
    c.OkulSehri = metin(rs, "Sb_Sehir");
    c.OkulIlcesi = metin(rs, "Sb_ilce");
    c.OkulMuduru = metin(rs, "Sb_Okulmuduru");
    c.MudurYardimcisi = metin(rs, "Sb_MudurYardimcisi");
    c.AktifSinavAciklamasi = metin(rs, "Sb_SinavAck");
    c.AktifSinavTarihi = metin(rs, "Sb_SinavTar");
    c.AktifHesaplamaSekli = bayt(rs, "HesaplamaSekli");
    c.SinavNetDegeri = SinavNetDegeriOku(rs.value(QStringLiteral("Sb_SinavNetDegeri")));
    c.SinavSekli = bayt(rs, "Sb_SinavSekil");
    c.KttTavan = bayt(rs, "Sb_KttTavan");
    c.PuanDonustur = bayt(rs, "Sb_PuanDonustur");
    c.BesDers = bayt(rs, "Sb_BesDers");
    c.OzelOkulPuanSekli = bayt(rs, "Sb_OzelOkulPuan");
    c.KitapcikVar[1] = bayt(rs, "Sb_KitapA");
    c.KitapcikVar[2] = bayt(rs, "Sb_KitapB");
    c.KitapcikVar[3] = bayt(rs, "Sb_KitapC");
    c.KitapcikVar[4] = bayt(rs, "Sb_KitapD");
}

void sinavKodunuOku(db::Database& vt)
{
    auto& c = ctx();
    auto rs = vt.openRecordset(QStringLiteral("SinavKodu"), db::RsType::Table);
    if (!rs->eof()) {
        c.UstGrup = metin(*rs, "Ust_Grup");
        c.AltGrup = metin(*rs, "Alt_Grup");
    }
    rs->close();
}

// An exam whose topic pool is empty gets the topics named in its answer key.
void konulariDoldur(db::Database& vt)
{
    auto konular = vt.openRecordset(QStringLiteral("select * from konular"), db::RsType::Snapshot);
    const bool bos = konular->eof();
    konular->close();
    if (!bos)
        return;
    auto kitap = vt.openRecordset(
        QStringLiteral("select distinct k_derskodu,%1 as k_konukod,k_konu from kitap order by k_derskodu,"
                       "k_konukod collate TRNOCASE")
            .arg(KonuKoduTerimi(QStringLiteral("k_konukod"))),
        db::RsType::Snapshot);
    if (kitap->eof())
        return;
    auto yeni = vt.openRecordset(QStringLiteral("select * from Konular"), db::RsType::Dynaset);
    for (; !kitap->eof(); kitap->moveNext()) {
        if (metin(*kitap, "k_konu").isEmpty())
            continue;
        yeni->addNew();
        yeni->setValue(QStringLiteral("derskod"), kitap->value(QStringLiteral("k_derskodu")));
        yeni->setValue(QStringLiteral("konukod"), kitap->value(QStringLiteral("k_konukod")));
        yeni->setValue(QStringLiteral("konuad"), kitap->value(QStringLiteral("k_konu")));
        yeni->update();
    }
    yeni->close();
    kitap->close();
}

// True when the logged-in user holds the write right of at least one function. The flag
// YazmaYetkisi is no measure of this: it is the right of whichever window was opened last.
bool kullaniciYazabilir()
{
    const auto& yetkiler = ctx().YazmaYetkileri;
    return std::any_of(yetkiler.cbegin(), yetkiler.cend(), [](const QString& y) { return y == QLatin1String("1"); });
}

} // namespace

qint16 SinavNetDegeriOku(const QVariant& kayitli)
{
    // A missing wrong-answer rule means the usual "three wrong cancel one right".
    return N_TVAR(kayitli).isEmpty() ? qint16(3) : sayi::int16(N_TVAL(kayitli));
}

bool GetSabitBilgiler(qint32 sinavNo)
{
    try {
        return GetSabitBilgilerFromStartupDb(sinavNo);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("GetSabitBilgiler"), true);
    }
    return false;
}

bool GetSabitBilgilerFromStartupDb(qint32 sinavNo)
{
    auto& c = ctx();
    try {
        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        // The standard forms a data root lacks are added for a logged-in user who may write
        // somewhere; one who may only look changes nothing. A linked program's start is checked
        // against the user's own rights only later, and adds them then.
        if (kullaniciYazabilir() && c.KomutSatiriMenuAnahtari.isEmpty())
            SetOptikFormAlanlarForStartupDb();
        if (c.AktifYil.isEmpty())
            c.AktifYil = QString::number(QDate::currentDate().year());

        // The year's row names only the year's working exam; it gives the year's values whichever
        // exam is loaded. A named exam is read from its own database, which must be there:
        // loading an exam never makes one.
        auto rs = YilinAktifSatiri(startupDb(), c.AktifYil, false);
        const bool yilSatiriVar = !rs->eof();
        if (sinavNo == 0 ? !yilSatiriVar : !SinavDbVarMi(c.AktifYil, QString::number(sinavNo))) {
            rs->close();
            VeriDosyalariniKapat(STARTUP_DB);
            return false;
        }
        if (yilSatiriVar)
            startupSatiriniOku(*rs);
        rs->close();
        if (sinavNo != 0)
            c.AktifSinavNo = sinavNo;
        if (!c.KomutSatiriModu)
            BaglantiBilgisiGetir(c.AktifSinavNo, c.AktifYil);
        if (c.StartupDbAcik)
            VeriDosyalariniKapat(STARTUP_DB);
        SinavSabitBilgileriGetir(c.AktifSinavNo, c.AktifYil);
        return true;
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("GetSabitBilgilerFromStartupDb"), true);
    }
    return false;
}

void BaglantiBilgisiGetir(qint32 sinavNo, const QString& yil)
{
    auto& c = ctx();
    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    auto rs = startupDb().openRecordset(QStringLiteral("select * from sinavlar where sinavyil = ? and sinavno = ?"),
                                        {yil, sinavNo}, db::RsType::Snapshot);
    if (!rs->eof()) {
        if (metin(*rs, "DBaglanti") == QLatin1String("1")) {
            c.DersaneBaglantisi = true;
            c.DersaneYolu = metin(*rs, "DBaglantiYolu");
            c.DersaneSinavNo = sayi::int32(metin(*rs, "DSinavNo"));
        } else {
            c.DersaneBaglantisi = false;
            c.DersaneYolu.clear();
            c.DersaneSinavNo = 0;
        }
    }
    rs->close();
}

void SinavSabitBilgileriGetir(qint32, const QString&)
{
    auto& c = ctx();
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    db::Database& vt = sinavDb();

    auto ayarlar = vt.openRecordset(QStringLiteral("select * from SabitBilgiler"), db::RsType::Snapshot);
    if (!ayarlar->eof())
        sinavAyarlariniOku(*ayarlar);
    ayarlar->close();

    c.UstGrup.clear();
    c.AltGrup.clear();
    c.AktifSinavKodu.clear();
    sinavKodunuOku(vt);
    c.AktifSinavKodu = c.UstGrup + c.AltGrup;

    konulariDoldur(vt);
    GetOzelOkulPuanCarpan();
    c.SinavDersleriniBosalt();
    SoruSayilariniYukle();
    if (c.SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

void GetSinavKodu(const QString& yol)
{
    auto& c = ctx();
    c.UstGrup.clear();
    c.AltGrup.clear();
    c.AktifSinavKodu.clear();
    CursorService::set(Pointer::Hourglass);
    try {
        if (!yol.isEmpty()) {
            SinavVeritabaniBozuksaDurdur(yol);
            auto vt = db::Database::open(Fs::resolve(yol));
            sinavKodunuOku(*vt);
            vt->close();
        } else {
            if (!c.SinavDbAcik)
                VeriDosyalariniAc(SINAV_DB);
            sinavKodunuOku(sinavDb());
            if (c.SinavDbAcik)
                VeriDosyalariniKapat(SINAV_DB);
        }
        c.AktifSinavKodu = c.UstGrup + c.AltGrup;
        CursorService::set(Pointer::Default);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("GetSinavKodu"), true);
    }
}

void SoruSayilariniYukle()
{
    auto& c = ctx();
    if (c.SinavDersleriYuklu())
        return;
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    auto rs = sinavDb().openRecordset(
        QStringLiteral("select Sr_DersKodu,Sr_DersAdi,Sr_SoruSayisi from SoruSayilari order by Sr_DersKodu"),
        db::RsType::Snapshot);
    QList<DersKaydi> dersler;
    qint16 sira = 0;
    for (; !rs->eof(); rs->moveNext()) {
        DersKaydi d;
        d.DersKodu = int16(*rs, "Sr_DersKodu");
        d.SoruSayisi = int16(*rs, "Sr_SoruSayisi");
        // Counted as the question-count save numbers the used courses (see KullanilanDerslerSorgusu).
        d.SiraNo = d.SoruSayisi > 0 ? ++sira : qint16(0);
        d.setDersAdi(metin(*rs, "Sr_DersAdi"));
        dersler.append(d);
    }
    rs->close();
    DersKaydi genel;
    genel.DersKodu = qint16(dersler.size() + 1);
    genel.setDersAdi(QStringLiteral("GENEL"));
    dersler.append(genel);
    c.SinavDersleri = dersler;
    if (c.SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
}

int DersSoruSayisi(int dersKodu)
{
    const auto& dersler = ctx().SinavDersleri;
    for (int i = 0; i + 1 < dersler.size(); ++i) // the closing "GENEL" entry is no course
        if (dersler[i].DersKodu == dersKodu)
            return dersler[i].SoruSayisi;
    return 0;
}
