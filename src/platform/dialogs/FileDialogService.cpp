#include "platform/dialogs/FileDialogService.h"

#include "platform/dialogs/QtFileDialogService.h"

#include <QFileInfo>
#include <QRegularExpression>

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
        QString shown = description.isEmpty() ? patterns : description;
        // The patterns the description shows in parentheses give way to the real ones.
        if (shown.endsWith(QLatin1Char(')')) && shown.contains(QLatin1Char('(')))
            shown = shown.left(shown.lastIndexOf(QLatin1Char('('))).trimmed();
        out << (shown.isEmpty() ? QStringLiteral("(%1)").arg(patterns) : QStringLiteral("%1 (%2)").arg(shown, patterns));
    }
    return out;
}

QString withFilterSuffix(const QString& path, const QString& nameFilter)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
    const QString patterns = open < 0 ? nameFilter : nameFilter.mid(open + 1).chopped(1);
    const QString first = patterns.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    static const QRegularExpression plain(QStringLiteral("^\\*\\.([A-Za-z0-9]+)$"));
    const QRegularExpressionMatch m = plain.match(first);
    return m.hasMatch() ? path + QLatin1Char('.') + m.captured(1) : path;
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
