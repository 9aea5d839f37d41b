#include "exam/ExamSettingsStore.h"

#include "exam/CatalogueRow.h"
#include "exam/NewExamSave.h"
#include "exam/YenidenHesaplamaUyarisi.h"

#include "core/Databases.h"
#include "core/ExamCatalogue.h"
#include "core/ExamRecords.h"
#include "core/IkiVeritabaniIslemi.h"
#include "core/IniAccess.h"
#include "core/Islem.h"
#include "core/StoredTextCoding.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/DiskSteps.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"
#include "scoring/SinavSiralamasi.h"
#include "platform/dialogs/MessageBoxService.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The columns of the exam's own row that score its students: the wrong-answer rule, the
// calculation mode, the exam form and its ceiling option.
const char* const puanlamaSutunlari[] = {"Sb_SinavNetDegeri", "HesaplamaSekli", "Sb_SinavSekil", "Sb_KttTavan"};

QVector<qint64> puanlamaDegerleri(const db::Recordset& rs)
{
    QVector<qint64> d;
    for (const char* sutun : puanlamaSutunlari)
        d << qint64(N_TVALSayi(rs.value(QLatin1String(sutun))));
    return d;
}

// Writes the exam's own row; true when a column that scores its students now holds another value.
bool sinavSatiriniYaz(const SinavAyarlari& a)
{
    auto& c = ctx();
    auto rs = sinavDb().openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Dynaset);
    const bool yeni = rs->eof();
    const QVector<qint64> onceki = yeni ? QVector<qint64>() : puanlamaDegerleri(*rs);
    if (yeni)
        rs->addNew();
    else
        rs->edit();
    SabitBilgilerOrtakAlanlari(*rs, a.kitapcik);
    // A form the settings window does not know stays as stored, with its ceiling option.
    if (a.sinavSekli >= 0 && a.sinavSekli <= 3) {
        rs->setValue(QStringLiteral("Sb_SinavSekil"), a.sinavSekli);
        rs->setValue(QStringLiteral("Sb_KttTavan"), a.sinavSekli == 1 && a.tavan ? 1 : 0);
    }
    rs->setValue(QStringLiteral("Sb_PuanDonustur"), a.puanDonustur ? 1 : 0);
    const bool degisti = !yeni && puanlamaDegerleri(*rs) != onceki;
    rs->update();
    rs->close();
    c.PuanDonustur = a.puanDonustur ? 1 : 0;
    return degisti;
}

// A sibling name for the folder while it is being deleted; not a number, so no list shows it.
QString kenaraAlinanAd(const QString& klasor)
{
    QString ad = klasor + QStringLiteral(".silinen");
    for (int i = 2; QFileInfo::exists(ad); ++i)
        ad = klasor + QStringLiteral(".silinen%1").arg(i);
    return ad;
}

// The exam's database goes with its folder, so one that another program holds (or reads) stops
// the deletion before anything changes: the file is taken whole for a moment and let go.
void tutulmadiginiDogrula(const QString& dosya)
{
    if (!QFileInfo::exists(dosya))
        return;
    try {
        auto vt = db::Database::open(dosya);
        {
            Islem tut(*vt, Islem::Kilit::Tam);
        }
        vt->close();
    } catch (const PlatformError& e) {
        throw IkiVeritabaniHatasi(e, false);
    }
}

// The year's active exam moved to `halef` (without one the year's rows gone) and the exam's
// catalogue row gone, as one change on the program's database.
void programKayitlariniSil(const QString& yil, qint32 sinavNo, std::optional<qint32> halef)
{
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    try {
        auto& vt = startupDb();
        Islem islem(vt);
        if (!halef)
            vt.execute(QStringLiteral("delete * from sabitbilgiler where sb_yil = ?"), {yil}, db::FailOnError);
        else
            vt.execute(QStringLiteral("update sabitbilgiler set sb_sinavno = ? where sb_yil = ? and sb_sinavno in "
                                      "(select max(sb_sinavno) from sabitbilgiler where sb_yil = ?)"),
                       {*halef, yil, yil}, db::FailOnError);
        vt.execute(QStringLiteral("delete from sinavlar where sinavyil = ? and sinavno = ?"), {yil.toInt(), sinavNo},
                   db::FailOnError);
        islem.onayla();
    } catch (const PlatformError& e) {
        VeriDosyalariniKapat(STARTUP_DB);
        throw IkiVeritabaniHatasi(e, true);
    }
    VeriDosyalariniKapat(STARTUP_DB);
}

// A settings save in progress is marked in the exam's folder: its INI entries follow the commit of
// both databases, and a kill between the two would leave them behind the exam (a topic-scan exam
// scored as a standard one). The next start then writes them again from the exam's own row.
QString ayarKaydiYolu(const QString& klasor)
{
    return Fs::resolve(klasor) + QStringLiteral("/Ayarlar.yarim");
}

// The description, date, deduction and KTT.ini entries of an exam, as the settings save writes them.
void ayarIniKayitlariniYaz(const QString& yil, qint32 sinavNo, int sinavSekli, bool tavan, qint16 goturme,
                           const QString& aciklama, const QString& tarih)
{
    GoturmeSayisiYaz(goturme);
    SinavAciklamasiYaz(sinavNo, aciklama, yil);
    SinavTarihiYaz(sinavNo, tarih, yil);
    KttAyarlariniYaz(sinavNo, sinavSekli, tavan, std::nullopt, QStringLiteral("25"), false);
}

} // namespace

bool SabitBilgileriKaydet(const SinavAyarlari& a)
{
    auto& c = ctx();
    c.AktifYil = a.sinavYil.trimmed().left(4);
    c.AktifSinavNo = static_cast<qint32>(N_TVALSayi(a.sinavNo));
    c.AktifSinavAciklamasi = a.aciklama.trimmed();
    SinavBilgileriniAl(a);

    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    if (!c.SinavDbAcik)
        VeriDosyalariniAc(SINAV_DB);
    const QString isaret = ayarKaydiYolu(SinavKlasoru(c.AktifYil, c.AktifSinavNo));
    std::optional<IkiVeritabaniHatasi> gunlukKaldi;
    bool hesaplamaGerekir = false;
    Fs::writeFileAtomic(isaret, QByteArray());
    DiskSteps::reached("exam settings: marked");
    try {
        // The year's row and the catalogue row of the program, the exam's own row and its converted
        // rows' number land together or not at all.
        IkiVeritabaniIslemi islem(startupDb(), {QStringLiteral("sabitbilgiler"), QStringLiteral("Sinavlar")}, sinavDb());
        YilinAktifSinaviniKaydet(c.AktifYil, c.AktifSinavNo,
                                 {{QStringLiteral("Sb_Okulisim"), c.OkulIsmi},
                                  {QStringLiteral("Sb_Sehir"), c.OkulSehri},
                                  {QStringLiteral("Sb_ilce"), c.OkulIlcesi},
                                  {QStringLiteral("Sb_Okulmuduru"), c.OkulMuduru},
                                  {QStringLiteral("Sb_MudurYardimcisi"), c.MudurYardimcisi},
                                  {QStringLiteral("ULKE_Kodu"), c.UlkeKodu},
                                  {QStringLiteral("SMS_user"), SifreyiKodla(c.SmsKullanici)},
                                  {QStringLiteral("SMS_password"), SifreyiKodla(c.SmsSifre)},
                                  {QStringLiteral("GSM_number"), c.GsmNumaraUzunlugu},
                                  {QStringLiteral("GSM_prefix"), c.GsmOnEkUzunlugu},
                                  {QStringLiteral("SMS_paket"), c.SmsPaketSayisi},
                                  {QStringLiteral("EskiKonulariCagar"), a.eskiKonu ? 1 : 0}});

        auto katalog = SinavlarSatiriniDuzenle(c.AktifYil, c.AktifSinavNo);
        katalog->setValue(QStringLiteral("SinavTarih"), KatalogTarihi(c.AktifSinavTarihi));
        katalog->setValue(QStringLiteral("SinavAck"), c.AktifSinavAciklamasi);
        katalog->update();
        katalog->close();
        hesaplamaGerekir = sinavSatiriniYaz(a) && DegerlendirilmisOgrenciVar(sinavDb());
        // Sheets stored under another number become this exam's and join its ranking.
        if (sinavDb().execute(QStringLiteral("update cevrim set cev_sinavno = ? where cev_sinavno is null or cev_sinavno <> ?"),
                              {c.AktifSinavNo, c.AktifSinavNo}, db::FailOnError)
            > 0)
            KayitliSiralariYenile(sinavDb(), c.AktifSinavNo,
                                  a.sinavSekli >= 0 && a.sinavSekli <= 3 ? a.sinavSekli == 1 : KttSinaviMi(c.AktifSinavNo));
        islem.onayla();
    } catch (const IkiVeritabaniHatasi& e) {
        // Both databases hold the save and only its journal stayed: the save goes on, then is told.
        if (!e.gunlukKaldi()) {
            (void)Fs::deleteAny(isaret);
            throw;
        }
        gunlukKaldi = e;
    } catch (...) {
        // Nothing landed, or the journal puts the first database back at the next start: the INI
        // entries stay as they agree. A mark left writes them again from the exam's row, the same.
        (void)Fs::deleteAny(isaret);
        throw;
    }
    DiskSteps::reached("exam settings: committed");

    KatalogYiliniYenile(c.AktifYil);
    VeriDosyalariniKapat(STARTUP_DB);
    VeriDosyalariniKapat(SINAV_DB);

    // A settings file that cannot be written keeps the mark, for the next start to write them.
    ayarIniKayitlariniYaz(c.AktifYil, c.AktifSinavNo, a.sinavSekli, a.tavan, c.SinavNetDegeri, c.AktifSinavAciklamasi,
                          c.AktifSinavTarihi);
    DiskSteps::reached("exam settings: settings files written");
    // A mark left writes the same entries again from the exam's row at the next start.
    (void)Fs::deleteAny(isaret);
    if (gunlukKaldi)
        throw *gunlukKaldi;
    return hesaplamaGerekir;
}

void YarimAyarKaydiniTamamla(const QString& yil, qint32 sinavNo)
{
    const QString klasor = SinavKlasoru(yil, sinavNo);
    const QString isaret = ayarKaydiYolu(klasor);
    if (!QFileInfo::exists(isaret))
        return;
    const QString dosya = Fs::resolve(klasor + QStringLiteral("\\SINAV.MDB"));
    if (QFileInfo::exists(dosya)) {
        // A database that cannot be read keeps the mark, for a start that can.
        try {
            auto vt = db::Database::open(dosya);
            auto rs = vt->openRecordset(QStringLiteral("select Sb_SinavSekil, Sb_KttTavan, Sb_SinavNetDegeri, Sb_SinavAck, "
                                                       "Sb_SinavTar from SabitBilgiler"),
                                        db::RsType::Snapshot);
            if (!rs->eof())
                ayarIniKayitlariniYaz(yil, sinavNo, rs->value(0).toInt(), rs->value(1).toInt() != 0,
                                      qint16(rs->value(2).toInt()), rs->value(3).toString(), rs->value(4).toString());
            rs->close();
            vt->close();
        } catch (const AyarDosyasiHatasi&) {
            throw;
        } catch (const PlatformError&) {
            return;
        }
    }
    // A mark left writes the same entries again from the exam's row at the next start.
    (void)Fs::deleteAny(isaret);
}

void SinavSil(const QString& yil, qint32 sinavNo, std::optional<qint32> halef)
{
    auto& c = ctx();
    const QString klasor = Fs::resolve(c.VeriYolu + QStringLiteral("\\data\\") + yil + QLatin1Char('\\')
                                       + QString::number(sinavNo));
    if (c.SinavDbAcik)
        VeriDosyalariniKapat(SINAV_DB);
    tutulmadiginiDogrula(SinavDbYolu(yil, QString::number(sinavNo)));

    const QString kenar = kenaraAlinanAd(klasor);
    const bool klasorVar = QFileInfo(klasor).isDir();
    const QString kayit = SilmeKaydiYolu(klasor);
    if (klasorVar) {
        // The folder this deletion moves aside is recorded before the move: the next start puts
        // back only that one, never an older one whose removal failed.
        Fs::writeFileAtomic(kayit, QFileInfo(kenar).fileName().toUtf8());
        if (!Fs::rename(klasor, kenar)) {
            // It names a folder that is not there, which the next start passes over.
            (void)Fs::deleteAny(kayit);
            throw PlatformError(75, QStringLiteral("Path/File access error: ") + klasor, klasor);
        }
    }
    DiskSteps::reached("exam delete: folder moved aside");
    try {
        programKayitlariniSil(yil, sinavNo, halef);
    } catch (...) {
        // A folder that cannot go back keeps its record: the next start puts it back, as the
        // catalogue still holds the exam. A record left names a folder no longer there.
        if (klasorVar && Fs::rename(kenar, klasor))
            (void)Fs::deleteAny(kayit);
        throw;
    }
    DiskSteps::reached("exam delete: catalogue committed");
    if (!klasorVar)
        return;
    QStringList kalanlar;
    if (!Fs::deleteAny(kayit))
        kalanlar << kayit;
    if (!Fs::removeFolder(kenar))
        kalanlar << kenar;
    if (kalanlar.isEmpty())
        return;
    for (QString& k : kalanlar)
        k = QStringLiteral("\"") + Fs::display(k) + QStringLiteral("\"");
    CursorService::set(Pointer::Default);
    showBox(nullptr,
            yil + QStringLiteral(" yılının ") + QString::number(sinavNo)
                + QStringLiteral(" numaralı sınavı silindi, ancak ") + kalanlar.join(QStringLiteral(" ve "))
                + QStringLiteral(" silinemedi: içindeki bir dosya başka bir program tarafından kullanılıyor ya da "
                                 "salt okunur. Dosyayı kullanan programı kapatıp bunları elle siliniz."),
            QStringLiteral("Dikkat"), Icon::Exclamation);
}

QString SilmeKaydiYolu(const QString& klasor)
{
    return Fs::resolve(klasor) + QStringLiteral(".silme");
}

bool YarimSinavSilmeyiTamamla(const QString& kenar, const QString& klasor, bool katalogdaVar)
{
    if (!katalogdaVar)
        return Fs::removeFolder(kenar);
    // The catalogue still names the exam: the deletion did not land and the folder goes back,
    // unless the exam has a folder with content again (an empty one goes first; one with content
    // stays, and so does the folder aside, with its record).
    if (!Fs::removeEmptyFolder(klasor))
        return false;
    return Fs::rename(kenar, klasor);
}
