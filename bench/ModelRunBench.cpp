// Time of one closed-loop model run, per run and per model sub-step. A run clears only the one
// cell of the dead-time line that it reads before writing, so the figure per sub-step is the
// sub-steps' own.
#include "engine/SearchSetUp.h"
#include "model/ModelRun.h"

#include <benchmark/benchmark.h>

namespace {

using namespace morvex;

// The three process figures that differ between cases; RunModel fixes every other set-up box, so
// the cases differ only in these.
struct Example {
    double tau, theta, ts;
};

constexpr Example DefaultExample{10, 2.5, 8};
constexpr Example LargestRun{1, 100, 1}; // the dead-time line bounds the scan count

// Builds the set-up, the inputs and the state once, outside the timed loop, so each iteration
// times a single ModelRun for the given system and algorithm.
void RunModel(benchmark::State& bench, Example example, ControlSystemType system, AlgorithmType algorithm)
{
    SimulationSetup setup;
    SetUpInputs box;
    box.Tau = example.tau;
    box.Theta = example.theta;
    box.Ts = example.ts;
    box.A = 0.1;
    box.VD = 2;
    box.KD = 10;
    box.Tfil = 2;
    box.Tdf = 3;
    PrepareSimulationSetup(box, setup);

    ModelRunInputs inputs;
    inputs.settings.system = system;
    inputs.settings.controller.algorithm = algorithm;
    inputs.settings.controller.proportional = ActionBasis::OnError;
    inputs.Kp = 1;
    inputs.MVovershootMax = 15;
    inputs.PVovershootMax = 100;
    inputs.DiffGain = 5;
    const SearchLimits limits;
    // One state sized to the dead-time line is reused by every iteration, so no allocation is
    // timed.
    SimulationState state(setup.DeadtimeBufferLength);

    for (auto _ : bench) {
        // The tuning is set afresh inside the loop, so every run starts from the same trial
        // whatever the previous run did with the references it was handed.
        double Kc = 1.5, Ti = 10, Td = 1;
        benchmark::DoNotOptimize(ModelRun(inputs, setup, limits, Kc, Ti, Td, state));
    }
    // The sub-step count is ScanCount times StepsPerScan. With the iteration-invariant-rate and
    // invert flags, the per sub-step counter reports seconds per sub-step rather than sub-steps
    // per second.
    const double subSteps = static_cast<double>(setup.ScanCount) * setup.StepsPerScan;
    bench.counters["sub-steps"] = subSteps;
    bench.counters["per sub-step"] =
        benchmark::Counter(subSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The default case is timed under several systems, with the standard system in both its
// non-interactive and interactive forms; the largest case runs only the standard ideal form.
BENCHMARK_CAPTURE(RunModel, DefaultStandardIdeal, DefaultExample, ControlSystemType::Standard,
                  AlgorithmType::NonInteractive);
BENCHMARK_CAPTURE(RunModel, DefaultStandardSeries, DefaultExample, ControlSystemType::Standard,
                  AlgorithmType::Interactive);
BENCHMARK_CAPTURE(RunModel, DefaultABB800xA, DefaultExample, ControlSystemType::ABB800xA,
                  AlgorithmType::NonInteractive);
BENCHMARK_CAPTURE(RunModel, DefaultFoxboro, DefaultExample, ControlSystemType::Foxboro,
                  AlgorithmType::NonInteractive);
BENCHMARK_CAPTURE(RunModel, DefaultMelody, DefaultExample, ControlSystemType::Melody,
                  AlgorithmType::NonInteractive);
BENCHMARK_CAPTURE(RunModel, LargestStandardIdeal, LargestRun, ControlSystemType::Standard,
                  AlgorithmType::NonInteractive);

} // namespace
