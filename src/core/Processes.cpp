#include "core/Processes.h"

#include "core/FileHelpers.h"
#include "core/SystemInfo.h"
#include "platform/dialogs/MessageBoxService.h"
#include "platform/fs/Fs.h"
#include "platform/shell/Shell.h"

#include <QFile>
#include <QLibrary>
#include <QProcess>
#include <QRegularExpression>

void ShellVeBekle(const QString& komutSatiri, int /*pencereStili*/)
{
    QStringList parts = QProcess::splitCommand(komutSatiri);
    if (parts.isEmpty())
        return;
    const QString program = Fs::resolve(parts.takeFirst());
    Shell::instance().runAndWait(program, parts);
}

void BatchCalistir(const QString& komutSatiri, int /*pencereStili*/)
{
    const QString batch = Fs::dataRoot() + QStringLiteral("\\EXEC.BAT");
    const QString marker = Fs::dataRoot() + QStringLiteral("\\EXEC.TMP");
    // A batch file or marker that stays is written over by the run, which fails when it cannot.
    if (DosyaVarMi(batch))
        (void)DosyaSil(batch);
    if (DosyaVarMi(marker))
        (void)DosyaSil(marker);
    Shell::instance().runBatch(Fs::resolve(batch), Fs::resolve(marker), komutSatiri);
}

int BelgeAc(const QString& dosyaYolu)
{
    return Shell::instance().openDocument(Fs::resolve(dosyaYolu));
}

void AdresAc(const QString& adres)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:(?![\\\\/])"));
    const bool webOrMail = adres.contains(QLatin1String("://")) || scheme.match(adres).hasMatch();
    Shell::instance().openAddress(webOrMail ? adres : Fs::resolve(adres));
}

bool DllKopyalaKaydet(const QString& kutuphaneAdi)
{
    const QString source = KisaYolAdiAl(Fs::dataRoot()) + QLatin1Char('/') + kutuphaneAdi;
    if (!DosyaVarMi(source))
        return false;
    const QString target = Fs::resolve(SistemDiziniBul() + QLatin1Char('/') + kutuphaneAdi);
    if (!Fs::copyFile(source, target))
        return false;
    DllKayit(nullptr, target, true);
    return true;
}

void DllKayit(QWidget* /*sahip*/, const QString& kutuphaneYolu, bool kaydet)
{
    QLibrary library(Fs::resolve(kutuphaneYolu));
    if (!library.load())
        return;
    using EntryPoint = int (*)();
    const auto entry = reinterpret_cast<EntryPoint>(
        library.resolve(kaydet ? "DllRegisterServer" : "DllUnregisterServer"));
    if (entry) {
        const QString what = kaydet ? QStringLiteral("Register ayarları") : QStringLiteral("Unregistration");
        const QString result = entry() != 0 ? QStringLiteral(" başarısız oldu.") : QStringLiteral(" başarıyla düzenlendi.");
        showBox(nullptr, what + result, QString(), Icon::None);
    }
    library.unload();
}
