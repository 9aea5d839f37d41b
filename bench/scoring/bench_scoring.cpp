// A whole data-file evaluation on one core: 100,000 sheets read into the control list, marked,
// scored, stored, ranked and written back, in a 90-question exam with two booklets.
#include "core/Databases.h"
#include "core/WorkingContext.h"
#include "scoring/KontrolListesi.h"
#include "scoring/VeriDosyasiDegerlendirme.h"
#include "BenchSinavi.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using bench_sinavi::Sinav;

void BM_VeriDosyasiDegerlendirme(benchmark::State& state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto sinav = std::make_unique<Sinav>(n);
        BellekListesi liste;
        state.ResumeTiming();
        if (VeriDosyasiniDegerlendir(sinav->satirlar, liste, false) != DegerlendirmeRed::Yok)
            state.SkipWithError("refused");
        state.PauseTiming();
        VeriDosyalariniKapat(TUM_DB);
        sinav.reset();
        state.ResumeTiming();
    }
    state.counters["sheets/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VeriDosyasiDegerlendirme)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
