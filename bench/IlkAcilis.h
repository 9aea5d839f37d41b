#pragma once

// The databases as at their first open in a session: their change time set to now, so that the
// damage check every open runs looks at them again, as it does at the first open after a start.

#include <QDateTime>
#include <QFile>
#include <QStringList>

inline void ilkAcilisGibi(const QStringList& yollar)
{
    for (const QString& yol : yollar) {
        QFile f(yol);
        if (!f.open(QIODevice::ReadOnly) || !f.setFileTime(f.fileTime(QFileDevice::FileModificationTime), QFileDevice::FileModificationTime))
            qFatal("cannot touch %s", qPrintable(yol));
    }
}
