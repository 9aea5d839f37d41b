#include "platform/dialogs/FileDialogService.h"

#include "platform/dialogs/QtFileDialogService.h"

#include <utility>

namespace {
FileDialogService* installed = nullptr;
}

QStringList qtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = i + 1 < parts.size() ? parts.at(i + 1).trimmed() : description;
        if (patterns.isEmpty())
            patterns = description;
        if (patterns.isEmpty())
            continue;
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << QStringLiteral("%1 (%2)").arg(description.isEmpty() ? patterns : description, patterns);
    }
    return out;
}

QString plainSuffix(const QString& defaultExtension)
{
    QString suffix = defaultExtension.trimmed();
    while (suffix.startsWith(QLatin1Char('*')) || suffix.startsWith(QLatin1Char('.')))
        suffix.remove(0, 1);
    return suffix;
}

FileDialogService& FileDialogService::instance()
{
    static QtFileDialogService qtService;
    return installed ? *installed : qtService;
}

FileDialogService* FileDialogService::install(FileDialogService* service)
{
    return std::exchange(installed, service);
}
