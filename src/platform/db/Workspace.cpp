#include "platform/db/Workspace.h"

#include "platform/db/Database.h"

#include <QFileInfo>
#include <QList>
#include <QMutex>

#include <optional>

namespace db {
namespace {

QMutex& registryMutex()
{
    static QMutex m;
    return m;
}

QList<Database*>& registry()
{
    static QList<Database*> r;
    return r;
}

QString normalised(const QString& path)
{
    const QFileInfo fi(path);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? fi.absoluteFilePath() : canonical;
}

} // namespace

void Workspace::add(Database* database)
{
    QMutexLocker lock(&registryMutex());
    registry().append(database);
}

void Workspace::remove(Database* database)
{
    QMutexLocker lock(&registryMutex());
    registry().removeAll(database);
}

bool Workspace::isOpen(const QString& path)
{
    const QString wanted = normalised(path);
    QMutexLocker lock(&registryMutex());
    for (const Database* d : registry())
        if (normalised(d->path()) == wanted) return true;
    return false;
}

bool Workspace::isOpenExclusively(const QString& path)
{
    // Asked before every store: the path is resolved only when some file is held alone.
    std::optional<QString> wanted;
    QMutexLocker lock(&registryMutex());
    for (const Database* d : registry()) {
        if (!d->exclusive()) continue;
        if (!wanted) wanted = normalised(path);
        if (normalised(d->path()) == *wanted) return true;
    }
    return false;
}

int Workspace::openCount()
{
    QMutexLocker lock(&registryMutex());
    return int(registry().size());
}

void Workspace::closeAll()
{
    QList<Database*> open;
    {
        QMutexLocker lock(&registryMutex());
        open = registry();
    }
    for (Database* d : open) d->close();
}

} // namespace db
