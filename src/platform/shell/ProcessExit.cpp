#include "platform/shell/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Ends the process at once, as a crash-free kill would: no destructors, no exit handlers.
// Open files and database handles are released by the system; buffered output is written first.
class ImmediateProcessExit : public ProcessExit {
public:
    void end(int exitCode) override
    {
        std::fflush(nullptr);
        std::_Exit(exitCode);
    }
};

ProcessExit* installed = nullptr;

std::vector<std::pair<const void*, std::function<void()>>>& releases()
{
    static std::vector<std::pair<const void*, std::function<void()>>> list;
    return list;
}

} // namespace

void ProcessExit::endProgram(int exitCode)
{
    // Taken out first: a release may forget itself.
    const auto release = std::exchange(releases(), {});
    for (auto it = release.rbegin(); it != release.rend(); ++it)
        it->second();
    instance().end(exitCode);
    std::abort(); // an implementation that returns is a programming error
}

void ProcessExit::releaseAtEnd(const void* owner, std::function<void()> release)
{
    auto& list = releases();
    std::erase_if(list, [owner](const auto& entry) { return entry.first == owner; });
    if (release)
        list.emplace_back(owner, std::move(release));
}

ProcessExit& ProcessExit::instance()
{
    static ImmediateProcessExit immediate;
    return installed ? *installed : immediate;
}

ProcessExit* ProcessExit::install(ProcessExit* exit)
{
    return std::exchange(installed, exit);
}

TestProcessExit::TestProcessExit()
    : m_previous(ProcessExit::install(this))
{
}

TestProcessExit::~TestProcessExit()
{
    ProcessExit::install(m_previous);
}

void TestProcessExit::end(int exitCode)
{
    throw ProgramEnded(exitCode);
}
