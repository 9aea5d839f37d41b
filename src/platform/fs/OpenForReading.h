#pragma once

#include "platform/error/PlatformError.h"
#include "platform/fs/FileState.h"

#include <QFile>

// Opens a file for reading. Throws PlatformError naming the file and what lies there when it
// cannot (FileState): 53 "Dosya bulunamadı" when there is nothing, 75 "Dosya okunamadı" with the
// cause when a file without the read right, one another program holds, or a folder lies there, so
// that a message never calls an existing file missing.
inline void openForReading(QFile& file)
{
    if (file.open(QIODevice::ReadOnly))
        return;
    const FileState state = FileState::of(file.fileName());
    state.throwUnlessReadable();
    // Readable now, though the open failed a moment ago: held by another program meanwhile.
    throw PlatformError(75, QStringLiteral("Dosya okunamadı (okuma izni yok ya da dosya kullanımda): ") + file.fileName(),
                        file.fileName());
}

// Reads the whole of a file opened for reading, when it holds at most `most` bytes. A file that
// is read whole into memory gets its size checked first: a file of gigabytes named as a key or a
// question bank would otherwise end in a failed allocation, or freeze the window while it is
// read. Throws PlatformError 7 naming the file, its size and the limit.
inline QByteArray readAllWithin(QFile& file, qint64 most)
{
    if (const qint64 boy = file.size(); boy > most)
        throw PlatformError(7, QStringLiteral("Dosya okunamayacak kadar büyük: %1 (%2 bayt; en fazla %3 bayt okunur)")
                                   .arg(file.fileName())
                                   .arg(boy)
                                   .arg(most),
                                file.fileName());
    QByteArray bayt = file.read(most + 1);
    // A file that grew after its size was read, or has none (a device), is held to the same limit.
    if (bayt.size() > most)
        throw PlatformError(7, QStringLiteral("Dosya okunamayacak kadar büyük: %1 (en fazla %2 bayt okunur)")
                                   .arg(file.fileName())
                                   .arg(most),
                                file.fileName());
    return bayt;
}
