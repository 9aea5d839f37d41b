#include "platform/fs/DiskSteps.h"

#include <cerrno>

namespace {
// Never destroyed: a folder removed at the program's exit still asks.
std::function<void(const QString&)>& watcher()
{
    static auto* w = new std::function<void(const QString&)>;
    return *w;
}
std::function<bool(const QString&, const QString&)>& failure()
{
    static auto* f = new std::function<bool(const QString&, const QString&)>;
    return *f;
}
} // namespace

void DiskSteps::reached(const char* step)
{
    if (watcher())
        watcher()(QLatin1String(step));
}

void DiskSteps::setWatcher(std::function<void(const QString& step)> w)
{
    watcher() = std::move(w);
}

bool DiskSteps::fails(const char* operation, const QString& path)
{
    if (!failure())
        return false;
    errno = 0;
    if (!failure()(QLatin1String(operation), path))
        return false;
    if (errno == 0)
        errno = EIO;
    return true;
}

void DiskSteps::setFailure(std::function<bool(const QString& operation, const QString& path)> f)
{
    failure() = std::move(f);
}
