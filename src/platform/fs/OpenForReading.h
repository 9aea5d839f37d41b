#pragma once

#include "platform/error/PlatformError.h"

#include <QFile>
#include <QFileInfo>

// Opens a file for reading. Throws PlatformError 53 "Dosya bulunamadı" when there is no such
// file, and 75 "Dosya okunamadı" when there is one that cannot be read (no right to read it,
// or another program holds it), so that a message never calls an existing file missing.
inline void openForReading(QFile& file)
{
    if (file.open(QIODevice::ReadOnly))
        return;
    const QString path = file.fileName();
    if (!QFileInfo(path).isFile())
        throw PlatformError(53, QStringLiteral("Dosya bulunamadı: ") + path);
    throw PlatformError(75, QStringLiteral("Dosya okunamadı (okuma izni yok ya da dosya kullanımda): ") + path);
}
