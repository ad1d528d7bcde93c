/*
 * Simulates one fixed closed loop sample by sample and maps its series to drawing coordinates.
 * RunQuarterDecay fills MV, PV and SP together in one pass, and DecayTrace turns any one of those
 * arrays into points.
 */
#include "help/demo/QuarterDecayDemo.h"

namespace morvex {

namespace {

constexpr double ProcessPole = 0.93;
constexpr int DeadtimeSamples = 10;
constexpr double ControllerGain = 1.45;
constexpr double IntegralSamples = 15;
constexpr double StepSP = 95;
constexpr int StepSample = 21;

constexpr double XOrigin = 100;
constexpr double XPerSample = 20;
constexpr double YOrigin = 3000;
constexpr double YPerUnit = 20;

} // namespace

QuarterDecayRun RunQuarterDecay()
{
    QuarterDecayRun run; // samples before the step stay zero
    double error = 0;
    // Starting at sample 21 keeps i − 10 at 11 or more, so the delayed MV read stays inside the
    // array. For the first ten steps that read is still zero, and PV reads its zero previous
    // sample at the start.
    for (int i = StepSample; i < DecaySamples; ++i) {
        run.PV[i] = ProcessPole * run.PV[i - 1] + (1 - ProcessPole) * run.MV[i - DeadtimeSamples];
        run.SP[i] = StepSP;
        const double previousError = error;
        error = run.PV[i] - run.SP[i];
        // Velocity form: each step adds −Kc times the change in error plus the error over the
        // integral time in samples. Because the error here is PV − SP, a PV below SP drives MV up.
        run.MV[i] = run.MV[i - 1] - ControllerGain * ((error - previousError) + error / IntegralSamples);
    }
    return run;
}

std::array<DecayPoint, DecaySamples> DecayTrace(const std::array<double, DecaySamples>& values)
{
    std::array<DecayPoint, DecaySamples> trace;
    // Example: sample 0 with value 0 lands at (100, 3000), and sample 200 with value 95 lands at
    // (4100, 1100).
    for (int i = 0; i < DecaySamples; ++i)
        trace[i] = {static_cast<float>(XPerSample * i + XOrigin), static_cast<float>(YOrigin - YPerUnit * values[i])};
    return trace;
}

} // namespace morvex
