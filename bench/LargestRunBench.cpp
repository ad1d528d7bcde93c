// The largest model run side by side with a minimal loop of the same arithmetic, timed in turn
// in every iteration so that both meet the same load. The reported time is the model run's mean.
// The ratio is that of the fastest model run to the fastest minimal loop, which other work on the
// machine disturbs least; the mean ratio is that of their total times.
#include "engine/SearchSetUp.h"
#include "model/ModelRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace morvex;

struct Overshoots {
    double penalty, MV, PV;
};

// The run of the standard ideal PID, proportional on the error and derivative on the PV, on a
// self-regulating process after a set-point step, scored by ITAE with the default limits, written
// plainly: no settings, no dispatch, no checks, and a line long enough never to wrap, whose
// leading zeros stand for the output before the run.
class MinimalLoop {
public:
    MinimalLoop(const SimulationSetup& setup, double Kc, double Ti, double Td)
        : setup_(setup), Kc_(Kc), Ti_(Ti), Td_(Td), n_(static_cast<std::int32_t>(setup.DeadtimeSteps)),
          line_(static_cast<std::size_t>(n_) + 2 + static_cast<std::size_t>(setup.ScanCount) * setup.StepsPerScan,
                0.0)
    {
    }

    Overshoots Run()
    {
        const SimulationSetup& s = setup_;
        const double ts = s.ScanInterval;
        const double T = s.RunLength;
        const double A = s.model.ModelA, B1 = s.model.ModelB1, B2 = s.model.ModelB2;
        const double Kc = Kc_, Ti = Ti_, Td = Td_;
        double PV = 0, PVLast = 0, sumError = 0;
        double penalty = 0, MV = 0, PVmax = 0;
        std::size_t index = static_cast<std::size_t>(n_) + 1;
        for (std::int32_t k = 1; k <= s.ScanCount; ++k) {
            const double e = PV - s.SPStep;
            sumError += e;
            double u = e;
            u = u + sumError * ts / (60 * Ti);
            u = u + 60 * Td * (PV - PVLast) / ts;
            u = -Kc * 1 * u;
            if (u < -100) {
                penalty += 1e6 * (-100 - u);
                u = -100;
            }
            if (u > 100) {
                penalty += 1e6 * (u - 100);
                u = 100;
            }
            if (PV < -100) {
                penalty += 1e6 * (-100 - PV);
                PV = -100;
            }
            if (PV > 100) {
                penalty += 1e6 * (PV - 100);
                PV = 100;
            }
            PVLast = PV;
            for (std::int32_t j = 1; j <= s.StepsPerScan; ++j) {
                line_[++index] = u;
                PV = A * PV + B1 * line_[index - n_] + B2 * line_[index - n_ - 1];
                if (u > MV)
                    MV = u;
                if (PV > PVmax)
                    PVmax = PV;
            }
            penalty += 100 * std::abs(e) * ts * (k * ts) / ((ts + T) * (T * 0.5));
        }
        if (MV > 1.15)
            penalty += 1e6 * (MV - 1.15);
        if (PVmax > 2)
            penalty += 1e6 * (PVmax - 2);
        return {penalty, MV, PVmax};
    }

private:
    const SimulationSetup& setup_;
    double Kc_, Ti_, Td_;
    std::int32_t n_;
    std::vector<double> line_;
};

void LargestRunAgainstMinimalLoop(benchmark::State& bench)
{
    SimulationSetup setup;
    PrepareSimulationSetup({.Tau = 1, .Theta = 100, .Ts = 1, .A = 0.1, .VD = 2, .KD = 10, .Tfil = 2, .Tdf = 3}, setup);
    ModelRunInputs inputs;
    inputs.settings.controller.proportional = ActionBasis::OnError;
    inputs.Kp = 1;
    inputs.MVovershootMax = 15;
    inputs.PVovershootMax = 100;
    const SearchLimits limits;
    SimulationState state(setup.DeadtimeBufferLength);
    // Read at run time, as the model run reads its trial, so the minimal loop folds no constant.
    volatile double trial[] = {1.5, 10, 1};
    const double Kc = trial[0], Ti = trial[1], Td = trial[2];
    MinimalLoop minimal(setup, Kc, Ti, Td);

    const auto modelRun = [&] {
        double kc = Kc, ti = Ti, td = Td;
        return ModelRun(inputs, setup, limits, kc, ti, td, state);
    };
    const ModelRunResult run = modelRun();
    const Overshoots plain = minimal.Run();
    if (run.PenaltyTrial != plain.penalty || run.MVovershootTrial != plain.MV || run.PVovershootTrial != plain.PV) {
        bench.SkipWithError("the minimal loop does not compute what the model run computes");
        return;
    }

    using Clock = std::chrono::steady_clock;
    Clock::duration fastestRun = Clock::duration::max(), fastestLoop = Clock::duration::max();
    Clock::duration totalRun{}, totalLoop{};
    for (auto _ : bench) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(modelRun());
        const auto between = Clock::now();
        benchmark::DoNotOptimize(minimal.Run());
        const auto end = Clock::now();
        fastestRun = std::min(fastestRun, between - start);
        fastestLoop = std::min(fastestLoop, end - between);
        totalRun += between - start;
        totalLoop += end - between;
        bench.SetIterationTime(std::chrono::duration<double>(between - start).count());
    }
    const double subSteps = static_cast<double>(setup.ScanCount) * setup.StepsPerScan;
    const double fastestRunSeconds = std::chrono::duration<double>(fastestRun).count();
    const double fastestLoopSeconds = std::chrono::duration<double>(fastestLoop).count();
    bench.counters["sub-steps"] = subSteps;
    bench.counters["fastest run"] = fastestRunSeconds;
    bench.counters["fastest loop"] = fastestLoopSeconds;
    bench.counters["ratio"] = fastestRunSeconds / fastestLoopSeconds;
    bench.counters["mean ratio"] = std::chrono::duration<double>(totalRun) / std::chrono::duration<double>(totalLoop);
}

BENCHMARK(LargestRunAgainstMinimalLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
