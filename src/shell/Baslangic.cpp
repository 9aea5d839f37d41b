#include "shell/Baslangic.h"

#include "core/Databases.h"
#include "core/ErrorReport.h"
#include "core/ExamCatalogue.h"
#include "core/SystemInfo.h"
#include "core/WorkingContext.h"
#include "platform/db/Database.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"
#include "platform/shell/SingleInstance.h"
#include "shell/PencereTablosu.h"
#include "shell/Frm_Anaform.h"
#include "shell/YarimKalanlar.h"
#include "shell/frmSplash.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>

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

} // namespace

void SablonlariHazirla(const QString& programKlasoru, const QString& veriYolu)
{
    if (QFileInfo(programKlasoru).canonicalFilePath() == QFileInfo(veriYolu).canonicalFilePath())
        return;
    // A folder that cannot be made fails the first copy into it, which is told below.
    (void)Fs::mkpath(veriYolu);
    const QDir kaynak(programKlasoru);
    for (const QFileInfo& sablon : kaynak.entryInfoList({QStringLiteral("*.mdx")}, QDir::Files, QDir::Name)) {
        const QString hedef = veriYolu + QLatin1Char('/') + sablon.fileName();
        if (Fs::exists(hedef))
            continue;
        if (!Fs::copyFile(sablon.filePath(), hedef)) {
            showBox(nullptr,
                    QStringLiteral("%1 dosyası veri klasörüne kopyalanamadı.\r\n%2")
                        .arg(sablon.fileName(), QDir::toNativeSeparators(veriYolu)),
                    QStringLiteral("Dikkat"), Icon::Critical);
        }
    }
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
    c.SistemDizini = sondakiAyiraciAt(SistemDiziniBul());

    // The lock is taken before the catalogue is written back, so two copies started at the same
    // moment cannot both fill the catalogue table; the second one ends without a word.
    SingleInstance tekKopya(c.VeriYolu);
    bool ilkKopya = true;
    baslangicAdimi([&] {
        SablonlariHazirla(programKlasoru, c.VeriYolu);
        BolgeselAyarlariDuzenle();
        ilkKopya = tekKopya.tryLock();
        if (!ilkKopya)
            return;
        YarimKalanlariTamamla(c.VeriYolu);
        auto splash = std::make_unique<frmSplash>();
        splash->show();
        QCoreApplication::processEvents();
        SinavKatalogunuHazirla();
    });
    if (!ilkKopya)
        return 0;

    Frm_Anaform anaPencere(komutSatiri);
    baslangicAdimi([&] { anaPencere.Form_Load(); });
    return QApplication::exec();
}
