#pragma once

// The program's own source files, for the tests whose rows are taken from the code: every .cpp
// under the source root outside the platform stand-ins, by its path relative to that root.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>

inline QMap<QString, QString> KaynakDosyalari(const QString& kokYolu)
{
    QMap<QString, QString> dosyalar;
    const QDir kok(kokYolu);
    for (QDirIterator it(kok.path(), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString yol = it.next();
        const QString goreli = kok.relativeFilePath(yol);
        if (goreli.startsWith(QLatin1String("platform/")))
            continue;
        QFile f(yol);
        if (f.open(QIODevice::ReadOnly))
            dosyalar.insert(goreli, QString::fromUtf8(f.readAll()));
    }
    return dosyalar;
}
