#include "platform/fs/DiskSteps.h"

namespace {
std::function<void(const QString&)>& watcher()
{
    static std::function<void(const QString&)> w;
    return w;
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
