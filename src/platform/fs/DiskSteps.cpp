#include "platform/fs/DiskSteps.h"

namespace {
std::function<void(const QString&)>& watcher()
{
    static std::function<void(const QString&)> w;
    return w;
}
std::function<bool(const QString&, const QString&)>& failure()
{
    static std::function<bool(const QString&, const QString&)> f;
    return f;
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
    return failure() && failure()(QLatin1String(operation), path);
}

void DiskSteps::setFailure(std::function<bool(const QString& operation, const QString& path)> f)
{
    failure() = std::move(f);
}
