#include "core/PathBridge.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace pathbridge {

QString resolve(const QString& path)
{
    QString slashed = path;
    slashed.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QStringList parts = slashed.split(QLatin1Char('/'));
    QString done = parts.first();
    bool onDisk = true;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString part = parts.at(i);
        const QString folder = done.isEmpty() ? QStringLiteral("/") : done;
        if (onDisk && !part.isEmpty() && !QFileInfo::exists(folder + QLatin1Char('/') + part)) {
            const QStringList entries = QDir(folder).entryList(
                QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                return e.compare(part, Qt::CaseInsensitive) == 0;
            });
            onDisk = match != entries.end();
            if (onDisk)
                part = *match;
        }
        done += QLatin1Char('/') + part;
    }
    return done;
}

QString dataRoot()
{
    const QString fromEnv = qEnvironmentVariable("SINAV_VERI_YOLU");
    QString root = fromEnv.isEmpty() ? QCoreApplication::applicationDirPath() : resolve(fromEnv);
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}

QString systemFolder()
{
    const QString fromEnv = qEnvironmentVariable("SINAV_SISTEM_DIZINI");
    const QString folder = fromEnv.isEmpty() ? dataRoot() + QStringLiteral("/Sistem") : resolve(fromEnv);
    QDir().mkpath(folder);
    return folder;
}

} // namespace pathbridge
