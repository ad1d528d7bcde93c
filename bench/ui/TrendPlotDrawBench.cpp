// Time of the largest trend plot: 83,998 model sub-steps simulated and every trace drawn into the
// two pictures, offscreen.
#include "../LargestTrendPlot.h"

#include "platform/TwipCanvas.h"
#include "platform/Twips.h"
#include "trend/sim/TrendScan.h"
#include "trend/window/TrendCanvasSink.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace morvex;

void LargestPlotDrawn(benchmark::State& bench)
{
    const TrendPlotInputs in = LargestTrendPlot();
    TrendLiveInputs live;
    live.algorithm = {AlgorithmType::NonInteractive, ActionBasis::OnError, ActionBasis::OnError, ActionsIncluded::PID};
    live.noiseOn = bench.range(0) != 0;
    live.noiseStandardDeviation = static_cast<double>(bench.range(0));

    TwipCanvas PV, MV;
    for (TwipCanvas* picture : {&PV, &MV}) {
        picture->resize(tw(7215), tw(2655));
        picture->setTrendGrid(true);
    }
    TrendCanvasSink sink(PV, MV);
    sink.setColours({0xFF0000, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0});
    auto state = std::make_unique<TrendRunState>();
    UniformGenerator noise;
    double subSteps = 0;

    for (auto _ : bench) {
        PV.clear();
        MV.clear();
        TrendPlot plot = SetUpTrendPlot(in, live, *state);
        for (std::int32_t i = 1; i <= plot.ScanCount; ++i)
            RunTrendScan(i, plot, *state, live, noise, sink);
        subSteps = static_cast<double>(plot.ScanCount) * plot.SubSteps;
        benchmark::DoNotOptimize(PV.grab());
    }
    bench.counters["sub-steps"] = subSteps;
}

// The argument is the noise in percent: noise on the PV keeps most segments off the pixel the
// last one ended on.
BENCHMARK(LargestPlotDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
