// Time of one whole search of the own method, with its model runs and iterations.
#include "engine/NelderMeadSearch.h"
#include "engine/SearchSetUp.h"
#include "model/ModelRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using namespace morvex;

// A process and the start point of the search: the gain, lag, deadtime and scan interval feed the
// set-up and the model-run inputs, and the start is handed to NelderMeadSearch.
struct SearchCase {
    ProcessType process;
    double kp, tau, theta, ts;
    SearchStart start;
};

// The worked example of the set-up from a manual start, and the two stored optima's cases.
constexpr SearchCase WorkedExample{ProcessType::SelfRegulating, 1, 10, 2.5, 8, {1, 10, 1}};
constexpr SearchCase DeadtimeEqualsLag{ProcessType::SelfRegulating, 1, 1, 1, 0.6, {1, 1, 0.2}};
constexpr SearchCase IntegratingProcess{ProcessType::Integrating, 0.1, 0, 1, 6, {11.149, 2.489, 0.3988}};

// One after another on the calling thread, or on lanes that run an iteration's trials at once.
enum class Runs { OneAtATime, OnLanes };

// Builds the set-up, the inputs and both run callables once; only the search itself is timed.
void Search(benchmark::State& bench, SearchCase c, Runs runs)
{
    SimulationSetup setup;
    PrepareSimulationSetup({.process = c.process, .Tau = c.tau, .Theta = c.theta, .Ts = c.ts, .A = 0.1, .VD = 2,
                            .KD = 10, .Tdf = 10},
                           setup);
    TuningSettings settings;
    settings.process = c.process;
    const ModelRunInputs inputs{.settings = settings, .Kp = c.kp, .MVovershootMax = 15, .PVovershootMax = 100,
                                .SettlingPercentage = 98, .DiffGain = 5};
    const SearchLimits limits;
    // One state per lane, so lanes that run trials at once never share a dead-time line; running
    // one at a time needs only one state.
    const int lanes = runs == Runs::OnLanes ? SearchLanes() : 1;
    std::vector<SimulationState> states(static_cast<std::size_t>(lanes), SimulationState(setup.DeadtimeBufferLength));
    // The one-at-a-time call always uses the first state and passes its results back through the
    // references.
    const ModelRunCall modelRun = [&](double& kc, double& ti, double& td, double& penalty, double& mv, double& pv) {
        const ModelRunResult run = ModelRun(inputs, setup, limits, kc, ti, td, states[0]);
        penalty = run.PenaltyTrial;
        mv = run.MVovershootTrial;
        pv = run.PVovershootTrial;
    };
    // Each lane's run picks its own state by the lane index.
    const LaneModelRun laneRun{lanes, [&](int lane, double& kc, double& ti, double& td) {
                                   return ModelRun(inputs, setup, limits, kc, ti, td,
                                                   states[static_cast<std::size_t>(lane)]);
                               },
                               {}};
    // Answers false for every progress report and reads none of it.
    const IterationHook carryOn = [](const IterationProgress&) { return false; };

    using Clock = std::chrono::steady_clock;
    // Starts at the largest duration, so the first search always becomes the fastest so far.
    Clock::duration fastest = Clock::duration::max();
    // Kept outside the loop, so the counters below report the counts of the last search.
    SearchOutcome outcome;
    for (auto _ : bench) {
        const auto start = Clock::now();
        // A fresh best for each search, so each search fills its own.
        BestTuning best;
        // Both modes are given the same start and the same {7, 500}, so they differ only in how
        // trials are run.
        outcome = runs == Runs::OnLanes ? NelderMeadSearch(c.start, {7, 500}, laneRun, carryOn, best)
                                        : NelderMeadSearch(c.start, {7, 500}, modelRun, carryOn, best);
        benchmark::DoNotOptimize(best);
        fastest = std::min(fastest, Clock::now() - start);
    }
    // The fastest search, which other work on the machine disturbs least.
    bench.counters["fastest ms"] = std::chrono::duration<double, std::milli>(fastest).count();
    bench.counters["model runs"] = outcome.ModelRuns;
    bench.counters["iterations"] = outcome.IterationCount;
    bench.counters["lanes"] = lanes;
    // The last search's model-run count is taken as the per-iteration count; inverted, the counter
    // gives the time per model run.
    bench.counters["per run"] = benchmark::Counter(outcome.ModelRuns, benchmark::Counter::kIsIterationInvariantRate
                                                                          | benchmark::Counter::kInvert);
}

// The worked example is timed both on lanes and one at a time, so the gain from the lanes can be
// read from the pair; the other two cases run on lanes only.
BENCHMARK_CAPTURE(Search, WorkedExample, WorkedExample, Runs::OnLanes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, WorkedExampleOneAtATime, WorkedExample, Runs::OneAtATime)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, DeadtimeEqualsLag, DeadtimeEqualsLag, Runs::OnLanes)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Search, IntegratingProcess, IntegratingProcess, Runs::OnLanes)->Unit(benchmark::kMillisecond);

} // namespace
