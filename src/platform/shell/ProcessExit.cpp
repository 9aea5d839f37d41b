#include "platform/shell/ProcessExit.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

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

} // namespace

void ProcessExit::endProgram(int exitCode)
{
    instance().end(exitCode);
    std::abort(); // an implementation that returns is a programming error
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
