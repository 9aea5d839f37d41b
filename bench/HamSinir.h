#pragma once

// Every benchmark times the raw limit of its work in the same run: the least that the same
// result costs when written with the bare library calls. Both times and their ratio are reported
// as counters, so that a loaded machine still gives a fair figure.

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace bench {

// The longest any wait of a benchmark lasts where no raw time is known yet to scale it by: no
// result on the largest exam takes this long, so a wait past it is a hang, told as a result that
// never came.
constexpr double EnUzunBekleme = 600.0;

// Seconds that `is` takes.
template <typename F> double sure(F&& is)
{
    const auto bas = std::chrono::steady_clock::now();
    std::forward<F>(is)();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
}

// The iteration's own time (the benchmark runs with UseManualTime) beside the raw limit.
inline void oranYaz(benchmark::State& state, double kendi, double ham)
{
    state.SetIterationTime(kendi);
    state.counters["own_s"] = kendi;
    state.counters["raw_s"] = ham;
    state.counters["ratio"] = ham > 0 ? kendi / ham : 0;
}

} // namespace bench
