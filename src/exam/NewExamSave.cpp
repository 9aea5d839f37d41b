#include "exam/NewExamSave.h"

#include "exam/CatalogueRow.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/IniAccess.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString yilOf(const QString& ogretimYili)
{
    return ogretimYili.trimmed().left(4);
}

// True when the database and its engine's log files are all gone.
[[nodiscard]] bool dosyaSil(const QString& yol)
{
    bool silindi = true;
    for (const QString& ek : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        silindi = Fs::deleteAny(yol + ek) && silindi;
    return silindi;
}

// Copies the working copy to the exam's place. A connection left open on the working copy may
// still hold recent writes in the engine's log; opening and closing one folds them into the file.
void gecicidenKopyala(const QString& hedef)
{
    const QString kaynak = GeciciVeritabaniYolu();
    if (!QFile::exists(kaynak))
        throw PlatformError(53, QStringLiteral("File not found: ") + kaynak, kaynak);
    db::Database::open(kaynak)->close();
    if (!Fs::mkpath(QFileInfo(hedef).path()) || !Fs::copyFile(kaynak, hedef))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + hedef, hedef);
}

void ayarSatiriniYaz(const YeniSinavBilgileri& b)
{
    auto& c = ctx();
    auto& vt = sinavDb();
    vt.execute(QStringLiteral("delete * from sabitbilgiler"), db::FailOnError);
    auto rs = vt.openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Dynaset);
    rs->addNew();
    SabitBilgilerOrtakAlanlari(*rs, b.kitapcik);
    rs->setValue(QStringLiteral("Sb_SinavSekil"), b.sinavSekli);
    rs->setValue(QStringLiteral("Sb_KttTavan"), b.sinavSekli == 1 && b.tavan ? 1 : 0);
    rs->setValue(QStringLiteral("Sb_PuanDonustur"), 0);
    rs->setValue(QStringLiteral("Sb_BesDers"), 1);
    rs->update();
    rs->close();
    c.PuanDonustur = 0;
    c.BesDers = 1;
}

void katalogSatiriniYaz(const YeniSinavBilgileri& b)
{
    auto& c = ctx();
    auto rs = SinavlarSatiriniDuzenle(c.AktifYil, c.AktifSinavNo);
    rs->setValue(QStringLiteral("SinavTarih"), KatalogTarihi(c.AktifSinavTarihi));
    rs->setValue(QStringLiteral("SinavAck"), b.aciklama.trimmed());
    if (b.sabitlerAktarildi) {
        const QString kaynakYil = yilOf(b.kaynakYil);
        std::unique_ptr<db::Recordset> kaynak;
        if (!b.kaynakSinavNo.trimmed().isEmpty())
            kaynak = startupDb().openRecordset(QStringLiteral("select * from sinavlar where sinavyil = ? and sinavno = ?"),
                                               {kaynakYil.toInt(), b.kaynakSinavNo.trimmed().toInt()});
        else
            kaynak = startupDb().openRecordset(QStringLiteral("select * from sinavlar where sinavyil = ?"),
                                               {kaynakYil.toInt()});
        if (!kaynak->eof()) {
            for (const char* alan : {"DBaglanti", "DKurumKod", "DKurumYil", "DBaglantiYolu"})
                rs->setValue(QLatin1String(alan), kaynak->value(QLatin1String(alan)));
            rs->setValue(QStringLiteral("DSinavNo"), c.AktifSinavNo);
        }
        kaynak->close();
    }
    rs->update();
    rs->close();
}

// A save in progress is marked in the exam's folder, with the INI entries it writes once both
// databases hold the exam: a kill part-way is then finished or undone at the next start.
const QString kYarimKayit = QStringLiteral("/YeniSinav.yarim");

struct YarimKayit {
    bool kopyalandi = false;
    int sinavSekli = 3;
    bool tavan = false;
    bool isaret = false;
    qint16 goturme = 0;
    QString aciklama, tarih;
};

QString yarimKayitYolu(const QString& klasor)
{
    return Fs::resolve(klasor) + kYarimKayit;
}

void yarimKayitYaz(const QString& klasor, const YarimKayit& k)
{
    const QJsonObject o{{QStringLiteral("kopyalandi"), k.kopyalandi}, {QStringLiteral("sinavSekli"), k.sinavSekli},
                        {QStringLiteral("tavan"), k.tavan},           {QStringLiteral("isaret"), k.isaret},
                        {QStringLiteral("goturme"), k.goturme},       {QStringLiteral("aciklama"), k.aciklama},
                        {QStringLiteral("tarih"), k.tarih}};
    if (!Fs::mkpath(Fs::resolve(klasor)))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + klasor, klasor);
    Fs::writeFileAtomic(yarimKayitYolu(klasor), QJsonDocument(o).toJson());
}

std::optional<YarimKayit> yarimKayitOku(const QString& klasor)
{
    QFile f(yarimKayitYolu(klasor));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    YarimKayit k;
    k.kopyalandi = o.value(QStringLiteral("kopyalandi")).toBool();
    k.sinavSekli = o.value(QStringLiteral("sinavSekli")).toInt(3);
    k.tavan = o.value(QStringLiteral("tavan")).toBool();
    k.isaret = o.value(QStringLiteral("isaret")).toBool();
    k.goturme = qint16(o.value(QStringLiteral("goturme")).toInt());
    k.aciklama = o.value(QStringLiteral("aciklama")).toString();
    k.tarih = o.value(QStringLiteral("tarih")).toString();
    return k;
}

// A save that did not land: the database it copied and its mark go, and the folder when empty.
void yarimYeniSinaviGeriAl(const QString& klasor, bool kopyalandi)
{
    // A copied database that stays keeps the mark, so that the next start removes it again.
    if (kopyalandi && !dosyaSil(Fs::resolve(klasor + QStringLiteral("\\SINAV.MDB"))))
        return;
    // A mark that stays undoes the same again at the next start; a folder that stays is empty.
    if (Fs::deleteAny(yarimKayitYolu(klasor)))
        (void)Fs::removeEmptyFolder(klasor);
}

// The INI entries of a new exam, written once both databases hold it.
void iniKayitlariniYaz(const QString& yil, qint32 no, const YarimKayit& k)
{
    GoturmeSayisiYaz(k.goturme);
    SinavAciklamasiYaz(no, k.aciklama, yil);
    SinavTarihiYaz(no, k.tarih, yil);
    KttAyarlariniYaz(no, k.sinavSekli, k.tavan, k.isaret, QStringLiteral("45"), true);
}

} // namespace

std::optional<KayitReddi> YeniSinavDenetle(const YeniSinavBilgileri& b)
{
    const QString bilgiler = QStringLiteral(" sınav bilgilerinizi kaydedemezsiniz.");
    if (!ctx().YazmaYetkisi)
        return KayitReddi{QStringLiteral("Programa kaydetme yetkiniz yok.Lütfen sistem yetkilisi ile görüşünüz."),
                          Icon::Exclamation, QString()};
    if (b.kurum.trimmed().isEmpty())
        return KayitReddi{QStringLiteral("Kurum ismini doldurmadan") + bilgiler, Icon::Exclamation,
                          QStringLiteral("txtKurum")};
    if (b.aciklama.trimmed().isEmpty())
        return KayitReddi{QStringLiteral("Sınav açıklamasını doldurmadan") + bilgiler, Icon::Exclamation,
                          QStringLiteral("txtSinavAciklama")};
    if (!TarihKontrol(b.tarih))
        return KayitReddi{QStringLiteral("Lütfen sınav tarih bilgisini eksiksiz ve doğru olarak doldurmanız gerekmektedir."),
                          Icon::Exclamation, QStringLiteral("mskSinavTarihi")};
    if (b.hesaplamaSekli < 0)
        return KayitReddi{QStringLiteral("Hesaplama şekli seçmeden sınav kaydı yapamazsınız."), Icon::Information,
                          QString()};
    if (!(b.kitapcik[0] || b.kitapcik[1] || b.kitapcik[2] || b.kitapcik[3]))
        return KayitReddi{QStringLiteral("Kitapçık seçimi yapmadan sınav kaydı yapamazsınız."), Icon::Information,
                          QString()};
    // As stored: the institution's texts trimmed, the description as typed.
    const AyarMetinleri metinler{b.kurum.trimmed(), b.sehir.trimmed(),           b.ilce.trimmed(),
                                 b.mudur.trimmed(), b.mudurYardimcisi.trimmed(), b.aciklama};
    if (const auto uzun = UzunAyarMetniBul(metinler, b.metinSinirlari)) {
        static const std::array<const char*, AyarMetniSayisi> kutular{
            "txtKurum", "txtSehir", "txtIlce", "txtKurumMudur", "txtKurumMudurYardimci", "txtSinavAciklama"};
        return KayitReddi{uzun->mesaj, Icon::Exclamation, QLatin1String(kutular[uzun->metin])};
    }
    const QString sinavNo = b.sinavNo.trimmed();
    if (!sinavNo.isEmpty() && SinavDbVarMi(yilOf(b.ogretimYili), sinavNo))
        return KayitReddi{b.ogretimYili.trimmed() + QStringLiteral(" öğretim yılında ") + sinavNo
                              + QStringLiteral(" numaralı sınav zaten tanımlıdır. Lütfen boş bir sınav numarası seçiniz."),
                          Icon::Exclamation, QStringLiteral("cmbYeni")};
    return std::nullopt;
}

namespace {

// Where a new working copy goes: a user who may only look works on a copy in a folder of the
// program's own run, which goes with it, so nothing of the program folder changes.
QString yeniKopyaYolu()
{
    if (!ctx().YazmaYetkisi) {
        // Made when first needed and again after a failure or once it is gone, so that a later try
        // meets a folder made afresh. Throws TempFolderError when it cannot be made.
        static std::unique_ptr<TempFolder> kendiKlasoru;
        if (!kendiKlasoru || !kendiKlasoru->isValid() || !QFileInfo(kendiKlasoru->path()).isDir())
            kendiKlasoru = std::make_unique<TempFolder>();
        if (!kendiKlasoru->isValid())
            throw TempFolderError(*kendiKlasoru);
        return kendiKlasoru->filePath(QStringLiteral("tempDB.mdb"));
    }
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\tempDB.mdb"));
}

// The copy stays where it was made: the right flag changes with every window opened meanwhile.
// It is kept with the data root it was made for.
struct YapilanKopya {
    QString veriYolu;
    QString yol;
};

YapilanKopya& yapilanKopya()
{
    static YapilanKopya kopya;
    return kopya;
}

} // namespace

QString GeciciVeritabaniYolu()
{
    const YapilanKopya& kopya = yapilanKopya();
    return kopya.yol.isEmpty() || kopya.veriYolu != ctx().VeriYolu ? yeniKopyaYolu() : kopya.yol;
}

void GeciciVeritabaniOlustur()
{
    // A log file of an older copy left beside would be read into the new one.
    if (!dosyaSil(GeciciVeritabaniYolu()))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + GeciciVeritabaniYolu(), GeciciVeritabaniYolu());
    GeciciVeritabaniniSil();
    yapilanKopya() = {ctx().VeriYolu, yeniKopyaYolu()};
    const QString sablon = Fs::resolve(ctx().VeriYolu + QStringLiteral("\\sinav.mdx"));
    if (!QFile::exists(sablon))
        throw PlatformError(53, QStringLiteral("File not found: ") + sablon, sablon);
    if (!Fs::copyFile(sablon, GeciciVeritabaniYolu()))
        throw PlatformError(75, QStringLiteral("Path/File access error: ") + GeciciVeritabaniYolu(), GeciciVeritabaniYolu());
}

void GeciciVeritabaniniSil()
{
    // A copy that stays is removed again, or refused, before the next one is made. Only the copy
    // that was made, or one a writer's earlier run left in the data root: for a user who may only
    // look, asking where a new copy would go makes its folder, which is what may just have failed.
    const QString yol = !yapilanKopya().yol.isEmpty() ? yapilanKopya().yol
                        : ctx().YazmaYetkisi          ? yeniKopyaYolu()
                                                      : QString();
    if (!yol.isEmpty())
        (void)dosyaSil(yol);
    yapilanKopya() = {};
}

void YeniSinavKaydet(const YeniSinavBilgileri& b)
{
    auto& c = ctx();
    const QString yil = yilOf(b.ogretimYili);
    const qint32 no = b.sinavNo.trimmed().toInt();
    if (yil.size() != 4 || no < 1 || no > 999)
        throw PlatformError(5, QStringLiteral("Invalid procedure call or argument"));

    const QString hedef = SinavDbYolu(yil, QString::number(no));
    const QString klasor = SinavKlasoru(yil, no);
    const bool kopyalandi = !QFile::exists(hedef);
    VeriDosyalariniKapat(SINAV_DB);

    const QString eskiYil = c.AktifYil;
    const qint32 eskiNo = c.AktifSinavNo;
    YarimKayit yarim;
    std::optional<IkiVeritabaniHatasi> gunlukKaldi;
    try {
        c.AktifYil = yil;
        c.AktifSinavNo = no;
        c.AktifSinavAciklamasi = b.aciklama;
        SinavBilgileriniAl(b);
        yarim = {kopyalandi, b.sinavSekli, b.tavan, b.isaret, c.SinavNetDegeri, c.AktifSinavAciklamasi,
                 c.AktifSinavTarihi};
        yarimKayitYaz(klasor, yarim);
        DiskSteps::reached("new exam: marked");
        if (kopyalandi)
            gecicidenKopyala(hedef);
        DiskSteps::reached("new exam: database copied");

        VeriDosyalariniAc(SINAV_DB);
        if (!c.StartupDbAcik)
            VeriDosyalariniAc(STARTUP_DB);
        // The exam's own row, the year's row and the catalogue row of the program land together
        // or not at all, so a failure leaves the exam as it was and a new one not made.
        IkiVeritabaniIslemi islem(startupDb(), {QStringLiteral("sabitbilgiler"), QStringLiteral("Sinavlar")}, sinavDb());
        ayarSatiriniYaz(b);
        YilinAktifSinaviniKaydet(yil, no,
                                 {{QStringLiteral("Sb_OkulIsim"), c.OkulIsmi},
                                  {QStringLiteral("Sb_Sehir"), c.OkulSehri},
                                  {QStringLiteral("Sb_Ilce"), c.OkulIlcesi},
                                  {QStringLiteral("Sb_OkulMuduru"), c.OkulMuduru},
                                  {QStringLiteral("Sb_MudurYardimcisi"), c.MudurYardimcisi}});
        katalogSatiriniYaz(b);
        try {
            islem.onayla();
        } catch (const IkiVeritabaniHatasi& e) {
            // Both databases hold the exam and only the journal stayed: the save goes on, then is told.
            if (!e.gunlukKaldi())
                throw;
            gunlukKaldi = e;
        }
    } catch (...) {
        VeriDosyalariniKapat(TUM_DB);
        yarimYeniSinaviGeriAl(klasor, kopyalandi);
        c.AktifYil = eskiYil;
        c.AktifSinavNo = eskiNo;
        throw;
    }
    VeriDosyalariniKapat(STARTUP_DB);
    VeriDosyalariniKapat(SINAV_DB);
    DiskSteps::reached("new exam: committed");

    // A settings file that cannot be written keeps the mark, for the next start to write its
    // entries; the exam is in both databases all the same, and the catalogue shows it.
    std::optional<AyarDosyasiHatasi> ayarHatasi;
    try {
        iniKayitlariniYaz(yil, no, yarim);
        DiskSteps::reached("new exam: settings files written");
        if (!Fs::deleteAny(yarimKayitYolu(klasor)))
            ayarHatasi.emplace(yarimKayitYolu(klasor));
        DiskSteps::reached("new exam: mark removed");
    } catch (const AyarDosyasiHatasi& e) {
        ayarHatasi = e;
    }

    // The whole catalogue again: the first exam of a new year brings that year in, and the year
    // list and the catalogue stay one entry per year. A journal that stayed keeps the program's
    // database from opening until it is removed: the save's own box tells it, and the catalogue
    // is not read over it.
    if (!gunlukKaldi)
        SinavKatalogunuYukle();

    GeciciVeritabaniniSil();
    c.SinavDersleriniBosalt();
    if (ayarHatasi)
        throw *ayarHatasi;
    if (gunlukKaldi)
        throw *gunlukKaldi;
}

void KttAyarlariniYaz(qint32 sinavNo, int sinavSekli, bool tavan, std::optional<bool> isaret,
                      const QString& varsayilanSayi, bool yabanciDilDahil)
{
    const QString n = QString::number(sinavNo);
    const QString tavanBolumu = QStringLiteral("TAVANAYAKLAS");
    KttIniYaz(QStringLiteral("ACIKLAMA"), n, sinavSekli == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    KttIniYaz(tavanBolumu, n, sinavSekli == 1 && tavan ? QStringLiteral("1") : QStringLiteral("0"));
    if (isaret)
        KttIniYaz(QStringLiteral("ISARET"), n, *isaret ? QStringLiteral("1") : QStringLiteral("0"));
    QStringList dersler{QStringLiteral("_TURKCE"), QStringLiteral("_SOSYAL"), QStringLiteral("_MATEMATIK"),
                        QStringLiteral("_FENBILGISI")};
    if (yabanciDilDahil)
        dersler << QStringLiteral("_YABANCIDIL");
    for (const QString& ders : dersler)
        KttIniBossaYaz(tavanBolumu, n + ders, varsayilanSayi);
}

bool YarimYeniSinaviTamamla(const QString& yil, qint32 sinavNo, bool katalogdaVar)
{
    const QString klasor = SinavKlasoru(yil, sinavNo);
    const auto yarim = yarimKayitOku(klasor);
    if (!yarim)
        return false;
    if (!katalogdaVar) {
        yarimYeniSinaviGeriAl(klasor, yarim->kopyalandi);
        return true;
    }
    iniKayitlariniYaz(yil, sinavNo, *yarim);
    if (!Fs::deleteAny(yarimKayitYolu(klasor)))
        throw AyarDosyasiHatasi(yarimKayitYolu(klasor));
    return true;
}
