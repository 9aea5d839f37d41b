#include "core/FileHelpers.h"

#include "core/ErrorReport.h"
#include "platform/error/PlatformError.h"
#include "platform/fs/Fs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

namespace {

// The old runtime's number and text for a failed copy, told as the error being handled: the
// report names the file from the error, whole.
void reportCopyFailure(const QString& path, int systemError)
{
    const int numara = Fs::failureNumber(systemError);
    const QString neden = numara == 61   ? QStringLiteral("Disk full")
                          : numara == 70 ? QStringLiteral("Permission denied")
                          : numara == 71 ? QStringLiteral("Read-only disk")
                          : numara == 76 ? QStringLiteral("Path not found")
                                         : QStringLiteral("Path/File access error");
    try {
        throw PlatformError(numara, neden + QStringLiteral(": ") + path, path);
    } catch (const PlatformError& e) {
        GenelHataGoster(e.number(), e.description(), QStringLiteral("CopySubDirectory"));
    }
}

bool isSameFolder(const QFileInfo& a, const QString& b)
{
    return a.canonicalFilePath() == QFileInfo(b).canonicalFilePath();
}

} // namespace

bool DosyaVarMi(const QString& yol)
{
    if (yol.trimmed().isEmpty())
        return false;
    return !QFileInfo(Fs::resolve(yol)).isHidden() && Fs::exists(yol);
}

bool DosyaVarMi(const QString& yol, const QVariant& /*klasorDahil: only its presence counts*/)
{
    if (yol.trimmed().isEmpty())
        return false;
    return !QFileInfo(Fs::resolve(yol)).isHidden() && Fs::exists(yol, true);
}

bool DosyaSil(const QString& yol)
{
    return Fs::deleteAny(yol);
}

QString KisaYolAdiAl(const QString& yol)
{
    return Fs::shortPath(yol);
}

bool KlasorOlustur(const QString& klasorYolu)
{
    return Fs::mkpath(klasorYolu);
}

bool KlasorIcerikSil(const QString& klasorYolu)
{
    return !DosyaVarMi(klasorYolu, true) || Fs::clearFolder(klasorYolu);
}

namespace {

// `outermost` is the target of the whole copy: met inside the source, it is not copied into
// itself again and again.
void copyTree(const QString& source, const QString& target, const QString& outermost)
{
    if (!QFileInfo(source).isDir())
        return;
    // A folder that cannot be made fails the first copy into it, which is reported.
    if (!QFileInfo(target).isDir())
        (void)KlasorOlustur(target);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!isSameFolder(entry, outermost))
                copyTree(entry.filePath(), copy, outermost);
            continue;
        }
        // A file that stays makes the copy below fail, which is reported.
        if (QFileInfo(copy).isFile())
            (void)Fs::deleteAny(copy);
        if (!Fs::copyFile(entry.filePath(), copy)) {
            reportCopyFailure(entry.filePath(), errno);
            return;
        }
    }
}

} // namespace

void CopySubDirectory(const QString& kaynak, const QString& hedef)
{
    const QString target = Fs::resolve(hedef);
    copyTree(Fs::resolve(kaynak), target, target);
}

QString VIniKontrol(const QString& a, const QString& b)
{
    // A marker: only its presence counts, read or not.
    return DosyaVarMi(Fs::dataRoot() + QStringLiteral("\\v.ini"), true) ? b : a;
}
