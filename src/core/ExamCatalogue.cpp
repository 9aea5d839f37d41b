#include "core/ExamCatalogue.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamRecords.h"
#include "core/IniAccess.h"
#include "core/NumberConversions.h"
#include "core/VeritabaniBozuklugu.h"
#include "platform/regional/Regional.h"
#include "core/TextHelpers.h"
#include "core/ValueHelpers.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/CursorService.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

const QString kAciklamaDosyasi = QStringLiteral("\\SINAVACIKLAMASI.ini");
const QString kTarihDosyasi = QStringLiteral("\\snvtar.ini");

QString iniOku(const QString& dosya, const QString& bolum, const QString& anahtar)
{
    return IniOkuYaz(QStringLiteral("GET"), ctx().VeriYolu + dosya, bolum, anahtar, QString());
}

void iniYaz(const QString& dosya, const QString& bolum, const QString& anahtar, const QString& deger)
{
    IniYazYaDaBildir(ctx().VeriYolu + dosya, bolum, anahtar, deger);
}

// A date read back as text: day-first with the regional short date, whatever the column held.
QString tarihMetni(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    return N_TVAR(v);
}

SinavKaydi kayitOku(const db::Recordset& rs, const QString& yil)
{
    SinavKaydi k;
    k.SinavNo = sayi::int32(rs.value(QStringLiteral("SinavNo")));
    k.Tarih = tarihMetni(rs.value(QStringLiteral("SinavTarih")));
    k.Aciklama = N_TVAR(rs.value(QStringLiteral("SinavAck")));
    k.VeriDosyasi = SinavVeriDosyasi(yil, k.SinavNo);
    return k;
}

void startupAcikDegilseAc()
{
    if (!ctx().StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
}

void startupAcikseKapat()
{
    if (ctx().StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
}

void katalogBosalt()
{
    ctx().Yillar = QStringList{QString()};
    ctx().SinavKatalogu = {YilSinavlari{}};
}

// dd?mm?yyyy with the separators turned into dots; an invalid date gives today's date.
QString tarihDuzelt(QString tarih, bool uyari)
{
    if (!TarihKontrol(tarih)) {
        if (uyari)
            MessageBoxService::instance().show(
                {QStringLiteral("Bulunduğunuz sınavın tarih bilgisine ulaşılamadı.İçinde bulunduğunuz günün tarih "
                                "bilgisi kullanılacaktır."),
                 QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation});
        tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    }
    return (tarih.mid(0, 2) + QLatin1Char('.') + tarih.mid(3, 2) + QLatin1Char('.') + tarih.mid(6, 4)).trimmed();
}

} // namespace

QString SinavVeriDosyasi(const QString& yil, qint32 sinavNo)
{
    return Fs::resolve(ctx().VeriYolu + QStringLiteral("\\data\\") + yil + QLatin1Char('\\')
                       + QString::number(sinavNo) + QStringLiteral("\\SINAV.MDB"));
}

void SinavKatalogunuYukle()
{
    auto& c = ctx();
    katalogBosalt();
    startupAcikDegilseAc();
    auto yillar = startupDb().openRecordset(YilListesiSorgusu(), db::RsType::Snapshot);
    for (; !yillar->eof(); yillar->moveNext()) {
        const QString yil = N_TVAR(yillar->value(0));
        auto sinavlar = startupDb().openRecordset(
            QStringLiteral("select * from sinavlar where sinavyil = ? order by sinavtarih,sinavno"), {yil},
            db::RsType::Snapshot);
        c.Yillar.append(yil);
        c.SinavKatalogu.append(YilSinavlari{});
        YilSinavlari& y = c.SinavKatalogu.last();
        for (; !sinavlar->eof(); sinavlar->moveNext()) {
            y.Yil = yil;
            y.Sinavlar.append(kayitOku(*sinavlar, yil));
        }
        sinavlar->close();
    }
    yillar->close();
    startupAcikseKapat();
}

void YilSinavlariniGetir(int index, const QString& yil)
{
    auto& c = ctx();
    if (index < 0 || index >= c.SinavKatalogu.size())
        throw PlatformError(9, QStringLiteral("Subscript out of range"));
    startupAcikDegilseAc();
    auto rs = startupDb().openRecordset(QStringLiteral("select * from Sinavlar where SinavYil = ? order by SinavNo"),
                                        {yil}, db::RsType::Snapshot);
    QList<SinavKaydi> liste{SinavKaydi{}};
    for (; !rs->eof(); rs->moveNext())
        liste.append(kayitOku(*rs, yil));
    c.SinavKatalogu[index].Sinavlar = liste;
    rs->close();
    startupAcikseKapat();
}

bool KatalogdaSinavVarMi(const QString& yil, qint32 sinavNo)
{
    startupAcikDegilseAc();
    auto rs = startupDb().openRecordset(QStringLiteral("select count(*) from Sinavlar where SinavYil = ? and SinavNo = ?"),
                                        {yil, sinavNo}, db::RsType::Snapshot);
    const bool var = rs->value(0).toInt() > 0;
    rs->close();
    startupAcikseKapat();
    return var;
}

int KatalogYilSirasi(const QString& yil)
{
    const auto& katalog = ctx().SinavKatalogu;
    for (int i = 1; i < katalog.size(); ++i)
        if (katalog.at(i).Yil == yil)
            return i;
    return -1;
}

void SinavlariYenidenOlustur()
{
    auto& c = ctx();
    katalogBosalt();
    startupAcikDegilseAc();
    auto rs = startupDb().openRecordset(AktifYilSatirlariSorgusu(), db::RsType::Snapshot);
    // A year with two rows qualifies twice; the catalogue lists each year once.
    for (; !rs->eof(); rs->moveNext()) {
        const QString yil = N_TVAR(rs->value(QStringLiteral("Sb_Yil")));
        if (c.Yillar.size() == 1 || c.Yillar.last() != yil)
            c.Yillar.append(yil);
    }
    rs->close();
    VeriDosyalariniKapat(STARTUP_DB);

    for (int i = 1; i < c.Yillar.size(); ++i) {
        YilSinavlari y;
        y.Yil = c.Yillar.at(i);
        QStringList klasorler;
        SinavYilinaAitSinavlariGuncelle(c.VeriYolu + QStringLiteral("\\Data\\") + y.Yil, y.Yil, i, klasorler);
        std::stable_sort(klasorler.begin(), klasorler.end(),
                         [](const QString& a, const QString& b) { return Regional::val(a) < Regional::val(b); });
        for (const QString& ad : klasorler) {
            const qint32 no = sayi::int32(N_TVAL(ad));
            if (no <= 0)
                continue;
            SinavKaydi k;
            k.SinavNo = no;
            k.Tarih = SinavTarihiOku(no, false, y.Yil);
            k.Aciklama = SinavAciklamasiOku(no, y.Yil);
            k.VeriDosyasi = SinavVeriDosyasi(y.Yil, no);
            y.Sinavlar.append(k);
        }
        c.SinavKatalogu.append(y);
    }
}

void SinavYilinaAitSinavlariGuncelle(const QString& klasor, const QString& yil, int index, QStringList& liste)
{
    try {
        const QString yol = Fs::resolve(klasor);
        if (!QFileInfo(yol).isDir())
            return;
        const QFileInfoList girdiler = QDir(yol).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& girdi : girdiler) {
            QCoreApplication::processEvents();
            const QString alt = klasor + QLatin1Char('\\') + girdi.fileName();
            if (!QFile::exists(Fs::resolve(alt + QStringLiteral("\\SINAV.MDB"))))
                continue;
            if (Regional::val(girdi.fileName()) > 0)
                liste.append(girdi.fileName().trimmed());
            SinavYilinaAitSinavlariGuncelle(alt, yil, index, liste);
        }
    } catch (const PlatformError& e) {
        CursorService::set(Pointer::Default);
        if (DepolamaHatasiniGoster(e))
            return;
        MessageBoxService::instance().show(
            {QStringLiteral("SinavYilinaAitSinavlariGuncelle işlemi sırasında bir hata oluştu."),
             QStringLiteral("Dikkat"), Buttons::Ok, Icon::Exclamation});
    }
}

QString SinavAciklamasiOku(qint32 sinavNo, const QString& yil)
{
    const QString aciklama = iniOku(kAciklamaDosyasi, yil, QString::number(sinavNo)).trimmed();
    return aciklama.isEmpty() ? QStringLiteral("Sınav açıklaması sabit bilgilerden girilebilir.") : aciklama;
}

QString SinavTarihiOku(qint32 sinavNo, bool uyari, const QString& yil)
{
    return tarihDuzelt(iniOku(kTarihDosyasi, yil, QString::number(sinavNo)), uyari);
}

void GoturmeSayisiYaz(qint16 sayi)
{
    iniYaz(QStringLiteral("\\goturme.ini"), QStringLiteral("YANLIS"), QStringLiteral("SAYI"), QString::number(sayi));
}

void SinavAciklamasiYaz(qint32 sinavNo, const QString& aciklama, const QString& yil)
{
    iniYaz(kAciklamaDosyasi, yil, QString::number(sinavNo), aciklama);
}

void SinavTarihiYaz(qint32 sinavNo, const QString& tarih, const QString& yil)
{
    iniYaz(kTarihDosyasi, yil, QString::number(sinavNo), tarih);
}

QString SinavTarihiGetir(qint32 sinavNo, bool uyari, const QString& yil)
{
    const auto& c = ctx();
    QString tarih;
    if (yil == c.AktifYil && sinavNo == c.AktifSinavNo) {
        tarih = c.AktifSinavTarihi;
    } else {
        const QString yol = SinavVeriDosyasi(yil, sinavNo);
        if (!QFile::exists(yol))
            return QString();
        SinavVeritabaniBozuksaDurdur(yol);
        auto vt = db::Database::open(yol);
        auto rs = vt->openRecordset(QStringLiteral("SabitBilgiler"), db::RsType::Table);
        tarih = N_TVAR(rs->value(QStringLiteral("Sb_SinavTar")));
        rs->close();
        vt->close();
    }
    return tarihDuzelt(tarih, uyari);
}
