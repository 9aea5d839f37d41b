#pragma once

// The run of a benchmark program's benchmarks: its exit status is not 0 when a benchmark stopped
// with an error or was skipped, or when none ran, so that a run of every benchmark (the test
// command's) fails where one of them did not run to its end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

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

// The reporter Google Benchmark's own flags ask for (--benchmark_format, --benchmark_color,
// --benchmark_counters_tabular), read from the command line before the library takes its flags
// out, and passed each report, so that the runs' errors are seen whatever the format.
class EksiksizRapor : public benchmark::BenchmarkReporter {
public:
    bool hataVar = false;

    EksiksizRapor(int argc, char** argv)
    {
        std::string bicim = "console";
        // As the library's own flags: colours where the output is a terminal, counters in a line.
        bool renk = isatty(STDOUT_FILENO) != 0, tablo = false;
        for (int i = 1; i < argc; ++i) {
            const std::string arg = argv[i];
            const auto deger = [&arg](const char* ad, std::string& d) {
                const std::string on = std::string("--") + ad + "=";
                if (arg.rfind(on, 0) != 0)
                    return false;
                d = arg.substr(on.size());
                return true;
            };
            std::string d;
            if (deger("benchmark_format", d))
                bicim = d;
            else if (deger("benchmark_color", d))
                renk = d == "auto" ? renk : d != "false" && d != "no" && d != "0";
            else if (deger("benchmark_counters_tabular", d))
                tablo = d == "true" || d == "yes" || d == "1";
        }
        if (bicim == "json")
            m_ic = std::make_unique<benchmark::JSONReporter>();
        else if (bicim == "csv")
            m_ic = std::make_unique<benchmark::CSVReporter>();
        else
            m_ic = std::make_unique<benchmark::ConsoleReporter>(benchmark::ConsoleReporter::OutputOptions(
                (renk ? benchmark::ConsoleReporter::OO_Color : 0) | (tablo ? benchmark::ConsoleReporter::OO_Tabular : 0)));
    }

    bool ReportContext(const Context& context) override
    {
        m_ic->SetOutputStream(&GetOutputStream());
        m_ic->SetErrorStream(&GetErrorStream());
        return m_ic->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            hataVar = hataVar || run.error_occurred;
        m_ic->ReportRuns(runs);
    }
    void Finalize() override { m_ic->Finalize(); }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_ic;
};

// Takes Google Benchmark's flags from the command line and runs the benchmarks it chose.
inline int calistir(int& argc, char** argv)
{
    EksiksizRapor rapor(argc, argv);
    benchmark::Initialize(&argc, argv);
    const size_t kosan = benchmark::RunSpecifiedBenchmarks(&rapor);
    benchmark::Shutdown();
    return rapor.hataVar || kosan == 0 ? 1 : 0;
}

} // namespace bench
