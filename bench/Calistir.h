#pragma once

// The run of a benchmark program's benchmarks: its exit status is not 0 when a benchmark stopped
// with an error or was skipped, or when none ran, so that a run of every benchmark (the test
// command's) fails where one of them did not run to its end.

#include <benchmark/benchmark.h>

namespace bench {

class EksiksizRapor : public benchmark::ConsoleReporter {
public:
    bool hataVar = false;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            hataVar = hataVar || run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

// After benchmark::Initialize: runs the benchmarks the command line chose.
inline int calistir(int& argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    EksiksizRapor rapor;
    const size_t kosan = benchmark::RunSpecifiedBenchmarks(&rapor);
    benchmark::Shutdown();
    return rapor.hataVar || kosan == 0 ? 1 : 0;
}

} // namespace bench
