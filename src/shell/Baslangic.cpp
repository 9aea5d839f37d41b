#include "shell/Baslangic.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamCatalogue.h"
#include "core/IniAccess.h"
#include "core/KomutHafizasi.h"
#include "core/ProgramSettings.h"
#include "core/SystemInfo.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/db/WriteGuard.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"
#include "platform/fs/Fs.h"
#include "platform/fs/TempFolder.h"
#include "maintenance/YedekGeriYukleme.h"
#include "platform/shell/SingleInstance.h"
#include "shell/PencereTablosu.h"
#include "shell/Frm_Anaform.h"
#include "shell/YarimKalanlar.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <functional>

namespace {

QString sondakiAyiraciAt(QString yol)
{
    while (yol.size() > 1 && (yol.endsWith(QLatin1Char('/')) || yol.endsWith(QLatin1Char('\\'))))
        yol.chop(1);
    return yol;
}

// The catalogue built by the rebuild goes back into the start-up database's table.
void katalogTablosunuYaz()
{
    WorkingContext& c = ctx();
    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    for (int i = 1; i < c.Yillar.size() && i < c.SinavKatalogu.size(); ++i) {
        const YilSinavlari& yil = c.SinavKatalogu.at(i);
        for (int j = 1; j < yil.Sinavlar.size(); ++j) {
            const SinavKaydi& s = yil.Sinavlar.at(j);
            const QDate tarih = QDate::fromString(s.Tarih, QStringLiteral("dd.MM.yyyy"));
            startupDb().execute(
                QStringLiteral("INSERT INTO Sinavlar (SinavYil, SinavNo, SinavTarih, SinavAck) VALUES (?, ?, ?, ?)"),
                {yil.Yil.toInt(), s.SinavNo, tarih.isValid() ? QVariant(tarih.startOfDay()) : QVariant(), s.Aciklama});
        }
    }
}

// A failure while the program starts (a start-up database that cannot be read, a catalogue row
// that cannot be) is shown in the common error report, which then ends the program.
void baslangicAdimi(const std::function<void()>& adim)
{
    try {
        adim();
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("Form_Load"));
    }
}

QString kilitKlasoru(const QString& veriYolu)
{
    return QStringLiteral("('") + Fs::display(veriYolu) + QStringLiteral("')");
}

// Why the data root takes no writes, and what the user can do about it.
QString yazilamamaNedeni(int hata, const QString& kilitDosyasi)
{
    switch (hata) {
    case EISDIR:
        return QStringLiteral("kilit dosyasının (\"") + Fs::display(kilitDosyasi) +
               QStringLiteral("\") yerinde bir klasör var. Bu klasörü başka bir yere taşıyıp programı yeniden "
                              "başlatınız.");
    case EROFS:
        return QStringLiteral("disk salt okunur bağlanmış. Veri klasörünü yazılabilir bir diske kopyalayıp programı "
                              "oradan başlatınız ya da diski yazılabilir olarak bağlatınız.");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("diskte yer kalmamış. Diskte yer açıp programı yeniden başlatınız.");
    case EACCES:
    case EPERM:
        return QStringLiteral("bu klasöre yazma izniniz yok. Sistem yetkilisinden klasöre yazma izni isteyiniz ya da "
                              "programı yazma izni olan bir kullanıcıyla başlatınız.");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("klasör yok ve oluşturulamadı. Veri klasörünün yolunu denetleyiniz.");
    default:
        return SistemHatasiNedeni(hata) + QStringLiteral(". Klasörün bulunduğu diski denetleyip programı yeniden "
                                                         "başlatınız.");
    }
}

} // namespace

std::optional<int> VeriKlasorunuKilitle(SingleInstance& kilit, const QString& veriYolu)
{
    // A data root named for the first time is made; one that cannot be is told below.
    if (!QFileInfo::exists(veriYolu))
        (void)Fs::mkpath(veriYolu);
    SingleInstance::Outcome durum = kilit.tryLock();
    for (int soru = 0; durum == SingleInstance::Outcome::HeldElsewhere && soru < 3; ++soru) {
        const SingleInstance::Holder& sahip = kilit.holder();
        const QString zaman = sahip.since.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
        const QString kim =
            sahip.computer.isEmpty()
                ? QStringLiteral("Programın veri klasörü ") + kilitKlasoru(veriYolu) +
                      QStringLiteral(" kilitli, ancak kilidi kimin tuttuğu okunamıyor (") + zaman + QStringLiteral(").")
                : QStringLiteral("Programın veri klasörü ") + kilitKlasoru(veriYolu) + QStringLiteral(" '") +
                      sahip.computer + QStringLiteral("' adlı bilgisayarda ") + zaman +
                      QStringLiteral(" tarihinden beri açık görünüyor.");
        const Answer cevap = showBox(
            nullptr,
            kim + QStringLiteral("\r\nProgram orada açıksa Hayır'ı seçiniz: aynı veri iki yerden birlikte değiştirilirse "
                                 "bozulur. Program orada açık değilse (kapanırken kilidi bırakamadıysa) Evet'i seçerek "
                                 "kilidi bu bilgisayara alabilirsiniz.\r\nKilit bu bilgisayara alınsın mı?"),
            QStringLiteral("Dikkat"), Icon::Exclamation, Buttons::YesNo, 1);
        if (cevap != Answer::Yes)
            return 0;
        durum = kilit.takeOver();
    }
    switch (durum) {
    case SingleInstance::Outcome::Taken:
        return std::nullopt;
    case SingleInstance::Outcome::Unwritable:
        showBox(nullptr,
                QStringLiteral("Programın veri klasörüne ") + kilitKlasoru(veriYolu) + QStringLiteral(" yazılamıyor: ") +
                    yazilamamaNedeni(kilit.error(), kilit.filePath()) +
                    QStringLiteral("\r\nProgram veri klasörüne yazamadan çalışamaz; hiçbir şey değiştirilmedi."),
                QStringLiteral("Dikkat"), Icon::Critical);
        return 1;
    case SingleInstance::Outcome::RunningHere:
    case SingleInstance::Outcome::HeldElsewhere:
        break;
    }
    // Another copy runs on this root: it ends without a word.
    return 0;
}

KilitKapisi::KilitKapisi(const SingleInstance& kilit, const QString& veriYolu)
{
    db::setStoreGate([&kilit, veriYolu] {
        if (kilit.held())
            return;
        const QString mesaj = QStringLiteral("Programın veri klasörünün ") + kilitKlasoru(veriYolu) +
            QStringLiteral(" kilidi, siz çalışırken başka bir bilgisayardaki ya da bu bilgisayardaki başka bir kopya "
                           "tarafından alındı. Hiçbir değişiklik kaydedilmedi.\r\nAynı bilgiler iki yerden birlikte "
                           "değiştirilirse kaybolur: bu kopyayı kapatıp kilidi alan kopyada çalışmaya devam ediniz.");
        KomuttaBirKezSoyle(mesaj);
        throw PlatformError(SoylenmisHataNo, mesaj);
    });
}

KilitKapisi::~KilitKapisi()
{
    db::setStoreGate({});
}

void SablonlariHazirla(const QString& programKlasoru, const QString& veriYolu)
{
    if (QFileInfo(programKlasoru).canonicalFilePath() == QFileInfo(veriYolu).canonicalFilePath())
        return;
    // A folder that cannot be made fails the first copy into it, which is told below.
    (void)Fs::mkpath(veriYolu);
    const QDir kaynak(programKlasoru);
    for (const QFileInfo& sablon : kaynak.entryInfoList({QStringLiteral("*.mdx")}, QDir::Files, QDir::Name)) {
        const QString hedef = veriYolu + QLatin1Char('/') + sablon.fileName();
        // A database of the data root that cannot be read is the user's, and is never replaced by
        // its empty template.
        if (!FileState::of(hedef).missing())
            continue;
        if (!Fs::copyFile(sablon.filePath(), hedef)) {
            showBox(nullptr,
                    QStringLiteral("%1 dosyası veri klasörüne kopyalanamadı.\r\n%2")
                        .arg(sablon.fileName(), QDir::toNativeSeparators(veriYolu)),
                    QStringLiteral("Dikkat"), Icon::Critical);
        }
    }
}

void AyarDosyasiniDenetle()
{
    const QString dosya = ctx().VeriYolu + QStringLiteral("\\ayarlar.ini");
    // Told as every read of a refused settings file tells it, so the reads of the start that
    // follow within the same command add no second box.
    if (AyarDosyasiOkunamiyorsaSoyle(dosya))
        return;
    const QStringList hatalar = GecersizSayiAyarlari();
    if (hatalar.isEmpty())
        return;
    showBox(nullptr,
            QStringLiteral("ayarlar.ini dosyasındaki şu ayarlar geçersiz; yerlerine varsayılan değerleri kullanılacak:\r\n")
                + hatalar.join(QStringLiteral("\r\n")),
            QStringLiteral("Dikkat"), Icon::Exclamation);
}

void SinavKatalogunuHazirla()
{
    WorkingContext& c = ctx();
    if (!c.StartupDbAcik)
        VeriDosyalariniAc(STARTUP_DB);
    bool bos = true;
    {
        auto rs = startupDb().openRecordset(QStringLiteral("SELECT * FROM Sinavlar;"), db::RsType::Snapshot);
        bos = rs->eof();
    }
    if (bos) {
        SinavlariYenidenOlustur();
        katalogTablosunuYaz();
    } else {
        SinavKatalogunuYukle();
    }
    if (c.StartupDbAcik)
        VeriDosyalariniKapat(STARTUP_DB);
    c.SinavDersleriniBosalt();
}

int ProgramiBaslat(const QString& komutSatiri)
{
    WorkingContext& c = ctx();
    GenelHataBariyeriniKur();
    PencereKancalariniKur();
    const QString programKlasoru = sondakiAyiraciAt(Fs::programFolder());
    c.VeriYolu = sondakiAyiraciAt(Fs::dataRoot());

    // The lock comes first: before anything reads, settles or writes the data root, a root the
    // program cannot write is told, and a copy running on it is left alone. It is taken before the
    // catalogue is written back, so two copies started at the same moment cannot both fill the
    // catalogue table.
    SingleInstance tekKopya(c.VeriYolu);
    if (const std::optional<int> cikis = VeriKlasorunuKilitle(tekKopya, c.VeriYolu))
        return *cikis;
    const KilitKapisi kilitKapisi(tekKopya, c.VeriYolu);
    c.SistemDizini = sondakiAyiraciAt(SistemDiziniBul());
    baslangicAdimi([&] {
        SablonlariHazirla(programKlasoru, c.VeriYolu);
        BolgeselAyarlariDuzenle();
        AyarDosyasiniDenetle();
        YarimKalanlariTamamla(c.VeriYolu);
        // What a killed run left in the temporary folder (an archive unpacked for a restore) would
        // take the room every later restore is measured against.
        (void)TempFolder::clearLeftovers();
        auto splash = std::make_unique<frmSplash>();
        splash->show();
        QCoreApplication::processEvents();
        SinavKatalogunuHazirla();
    });

    Frm_Anaform anaPencere(komutSatiri);
    baslangicAdimi([&] { anaPencere.Form_Load(); });
    return QApplication::exec();
}
