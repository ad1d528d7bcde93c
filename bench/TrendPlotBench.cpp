// Time of the largest trend plot's simulation alone: 83,998 model sub-steps with noise, every
// trace placed, nothing drawn.
#include "LargestTrendPlot.h"
#include "trend/sim/TrendScan.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvex;

// Takes every segment and does nothing with it, so only the simulation and the placing of the
// traces are timed.
struct NoSink : TraceSink {
    void segment(double, const TracePositions&, double, const TracePositions&) override {}
};

void LargestPlotSimulated(benchmark::State& bench)
{
    const TrendPlotInputs in = LargestTrendPlot();
    TrendLiveInputs live;
    live.noiseOn = true;
    live.noiseStandardDeviation = 1;
    NoSink sink;
    // The run state is made once on the heap and handed to SetUpTrendPlot afresh at each
    // iteration.
    auto state = std::make_unique<TrendRunState>();
    UniformGenerator noise;
    for (auto _ : bench) {
        TrendPlot plot = SetUpTrendPlot(in, live, *state);
        // The scans are run in order, numbered from 1 up to ScanCount inclusive.
        for (std::int32_t i = 1; i <= plot.ScanCount; ++i)
            RunTrendScan(i, plot, *state, live, noise, sink);
        benchmark::DoNotOptimize(state->TrendCriteria);
    }
}

BENCHMARK(LargestPlotSimulated)->Unit(benchmark::kMillisecond);

} // namespace
