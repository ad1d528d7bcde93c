#include "engine/methods/UltimateFrequencySearch.h"

#include <benchmark/benchmark.h>

namespace {

// Arguments: deadtime and lag in thousandths of a minute. Short deadtimes scan longest; past the
// step bound, and where the scan would start past the crossover, the crossover is solved for.
void BM_UltimateFrequencySearch(benchmark::State& state)
{
    const double theta = static_cast<double>(state.range(0)) / 1000;
    const double tau = static_cast<double>(state.range(1)) / 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(morvex::UltimateFrequencySearch(theta, tau));
}
BENCHMARK(BM_UltimateFrequencySearch)
    ->Args({1000, 1000}) // 4,480 steps
    ->Args({20, 20}) // about 224,000 steps, within the bound
    ->Args({10, 10}) // about 458,000 steps, within the bound
    ->Args({1, 1}) // beyond the bound: solved
    ->Args({1000, 100000}); // starts past the crossover: solved

} // namespace
