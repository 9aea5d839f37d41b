#include "core/FileHelpers.h"

#include "core/ErrorReport.h"
#include "core/PathBridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool hasWildcard(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// A file's write permission for its owner, so that a read-only file can be deleted like any other.
void makeWritable(const QString& path)
{
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
}

// The old runtime's number and text for a failed copy.
void reportCopyFailure(const QFile& file)
{
    switch (file.error()) {
    case QFileDevice::ResourceError:
        GenelHataGoster(61, QStringLiteral("Disk full"), QStringLiteral("CopySubDirectory"));
        break;
    case QFileDevice::PermissionsError:
        GenelHataGoster(70, QStringLiteral("Permission denied"), QStringLiteral("CopySubDirectory"));
        break;
    default:
        GenelHataGoster(75, QStringLiteral("Path/File access error"), QStringLiteral("CopySubDirectory"));
        break;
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
    const QFileInfo info(pathbridge::resolve(yol));
    if (!info.isFile() || info.isHidden())
        return false;
    QFile file(info.filePath());
    return file.open(QIODevice::ReadOnly);
}

bool DosyaVarMi(const QString& yol, const QVariant& /*klasorDahil: only its presence counts*/)
{
    if (yol.trimmed().isEmpty())
        return false;
    const QFileInfo info(pathbridge::resolve(yol));
    if (!hasWildcard(info.fileName()))
        return info.exists() && !info.isHidden();
    return !QDir(info.path()).entryList({info.fileName()}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty();
}

void DosyaSil(const QString& yol)
{
    const QString path = pathbridge::resolve(yol);
    makeWritable(path);
    QFile::remove(path);
}

QString KisaYolAdiAl(const QString& yol)
{
    const QString path = pathbridge::resolve(yol);
    return QFileInfo::exists(path) ? path : QString();
}

bool KlasorOlustur(const QString& klasorYolu)
{
    QDir().mkpath(pathbridge::resolve(klasorYolu));
    return true;
}

void KlasorIcerikSil(const QString& klasorYolu)
{
    if (!DosyaVarMi(klasorYolu, true))
        return;
    const QDir folder(pathbridge::resolve(klasorYolu));
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link is removed, never followed: what it points to is not part of this folder.
        if (entry.isDir() && !entry.isSymLink()) {
            KlasorIcerikSil(entry.filePath());
            if (!folder.rmdir(entry.fileName()))
                return;
        } else {
            makeWritable(entry.filePath());
            if (!QFile::remove(entry.filePath()))
                return;
        }
    }
}

namespace {

// `outermost` is the target of the whole copy: met inside the source, it is not copied into
// itself again and again.
void copyTree(const QString& source, const QString& target, const QString& outermost)
{
    if (!QFileInfo(source).isDir())
        return;
    if (!QFileInfo(target).isDir())
        KlasorOlustur(target);
    const QFileInfoList entries =
        QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString copy = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!isSameFolder(entry, outermost))
                copyTree(entry.filePath(), copy, outermost);
            continue;
        }
        if (QFileInfo(copy).isFile()) {
            makeWritable(copy);
            QFile::remove(copy);
        }
        QFile file(entry.filePath());
        if (!file.copy(copy)) {
            reportCopyFailure(file);
            return;
        }
    }
}

} // namespace

void CopySubDirectory(const QString& kaynak, const QString& hedef)
{
    const QString target = pathbridge::resolve(hedef);
    copyTree(pathbridge::resolve(kaynak), target, target);
}

QString VIniKontrol(const QString& a, const QString& b)
{
    return DosyaVarMi(pathbridge::dataRoot() + QStringLiteral("\\v.ini")) ? b : a;
}
