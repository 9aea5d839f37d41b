#include "platform/shell/SingleInstance.h"

#include <QDir>

SingleInstance::SingleInstance(const QString& folder, const QString& fileName)
    : m_lock(QDir(folder).filePath(fileName))
{
    // Without this a lock older than 30 s would count as stale while its owner still runs.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::tryLock()
{
    return m_lock.isLocked() || m_lock.tryLock(0);
}
