#include "platform/shell/Shell.h"

#include "platform/shell/SystemShell.h"

#include <utility>

namespace {
Shell* installed = nullptr;
}

Shell& Shell::instance()
{
    static SystemShell system;
    return installed ? *installed : system;
}

Shell* Shell::install(Shell* shell)
{
    return std::exchange(installed, shell);
}
