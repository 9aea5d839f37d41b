#include "platform/fs/Fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

// A folder named by the environment, made absolute from the current folder and without "." or
// ".." parts, so that every path built from it names the same place wherever it is used; a link
// on the way stays as named.
QString fromEnv(const char* name)
{
    QString value = qEnvironmentVariable(name).trimmed();
    if (value.isEmpty())
        return {};
    value = Fs::resolve(value);
    if (QDir::isRelativePath(value))
        value = QDir::current().absoluteFilePath(value);
    return Fs::resolve(QDir::cleanPath(value));
}

} // namespace

QString Fs::programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString Fs::dataRoot()
{
    const QString root = fromEnv("SINAV_VERI_YOLU");
    return root.isEmpty() ? programFolder() : root;
}

QString Fs::systemFolder()
{
    QString folder = fromEnv("SINAV_SISTEM_YOLU");
    if (folder.isEmpty())
        folder = resolve(dataRoot() + QStringLiteral("/sistem"));
    // A folder that cannot be made fails the first write into it, which names the file.
    (void)mkpath(folder);
    return folder;
}

QString Fs::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
