#pragma once

// The run of a benchmark program's benchmarks: its exit status is not 0 when a benchmark stopped
// with an error or was skipped, or when none ran, so that a run of every benchmark (the test
// command's) fails where one of them did not run to its end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace bench {

// A short run (SINAV_BENCH_KISA set in the environment): every benchmark once, on a small exam,
// which shows that each runs to its end; the test command runs the benchmarks so. The figures of
// a short run mean nothing.
inline bool kisaKosu()
{
    static const bool kisa = std::getenv("SINAV_BENCH_KISA") != nullptr;
    return kisa;
}
// A size of the benchmark's work: `n`, or `kisa` in a short run.
inline int boyut(int n, int kisa)
{
    return kisaKosu() ? kisa : n;
}
// The sizes a benchmark runs at: `n`, or `kisa` alone in a short run.
inline std::vector<std::vector<int64_t>> boyutlar(std::vector<int64_t> n, int64_t kisa)
{
    return {kisaKosu() ? std::vector<int64_t>{kisa} : std::move(n)};
}
// The values of one argument of a benchmark: `n`, or `kisa` in a short run.
inline std::vector<int64_t> secim(std::vector<int64_t> n, std::vector<int64_t> kisa)
{
    return kisaKosu() ? std::move(kisa) : std::move(n);
}
// The iterations of a benchmark: `n`, or one in a short run.
inline int64_t kez(int64_t n)
{
    return kisaKosu() ? 1 : n;
}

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
