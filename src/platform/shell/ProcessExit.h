#pragma once

#include "platform/error/ErrorBarrier.h"

#include <functional>

// The one way the program ends. Ending is immediate: no window is closed, no handler of the
// caller or its callers runs, except the releases registered here: what the process holds that
// other processes wait for (the data root's lock) is given back first, as a return from main
// gives it back. Tests install TestProcessExit, which throws ProgramEnded instead.
class ProcessExit {
public:
    virtual ~ProcessExit() = default;

    // Must not return.
    virtual void end(int exitCode) = 0;

    [[noreturn]] static void endProgram(int exitCode = 0);

    // Registers (or, with an empty function, forgets) the release of what `owner` holds; each runs
    // once, when endProgram ends the program.
    static void releaseAtEnd(const void* owner, std::function<void()> release);

    static ProcessExit& instance();
    static ProcessExit* install(ProcessExit* exit);
};

class ProgramEnded : public ErrorBarrier::ProgramEnding {
public:
    explicit ProgramEnded(int exitCode) : m_exitCode(exitCode) {}
    int exitCode() const noexcept { return m_exitCode; }
    const char* what() const noexcept override { return "the program ended"; }

private:
    int m_exitCode;
};

// For tests: ending the program throws ProgramEnded, so QVERIFY_THROWS_EXCEPTION(ProgramEnded, ...)
// asserts that the code under test ended it. Installs itself while it lives.
class TestProcessExit : public ProcessExit {
public:
    TestProcessExit();
    ~TestProcessExit() override;
    TestProcessExit(const TestProcessExit&) = delete;
    TestProcessExit& operator=(const TestProcessExit&) = delete;

    void end(int exitCode) override;

private:
    ProcessExit* m_previous;
};
