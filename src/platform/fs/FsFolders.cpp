#include "platform/fs/Fs.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

QString fromEnv(const char* name)
{
    QString value = qEnvironmentVariable(name).trimmed();
    while (value.size() > 1 && (value.endsWith(QLatin1Char('/')) || value.endsWith(QLatin1Char('\\'))))
        value.chop(1);
    return value.isEmpty() ? QString() : Fs::resolve(value);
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
