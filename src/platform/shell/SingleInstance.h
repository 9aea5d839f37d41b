#pragma once

#include <QLockFile>
#include <QString>

// One running copy of the program per data folder, held by a lock file in that folder. A lock
// left behind by a copy that crashed is taken over; a live copy keeps its lock however long it runs.
class SingleInstance {
public:
    explicit SingleInstance(const QString& folder, const QString& fileName = QStringLiteral("sinav.lock"));

    // False when another running copy holds the lock.
    bool tryLock();

private:
    QLockFile m_lock;
};
