/*
 * Derives the discrete simulation of one closed-loop run from the inputs: run length, scan
 * interval, deadtime in sub-steps and the model's difference coefficients. PrepareSimulationSetup
 * reads StepsPerScan and DeadtimeBufferLength from the setup it fills, so those must be set first.
 * SetUpRefusal works on a copy and turns the cases that would fail into refusals before any run.
 * Counts that would leave the 32-bit range and values that stop being finite throw
 * ArithmeticFault.
 */
#include "engine/SearchSetUp.h"

#include "model/ArithmeticFault.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace morvex {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Int(x) of a value that must fit a signed 32-bit whole number.
std::int32_t WholeInt32(double x, const char* what)
{
    if (!std::isfinite(x))
        throw ArithmeticFault(std::string(what) + " is not finite");
    // Floors first, so e.g. -0.5 gives -1 and 3780.9 gives 3780.
    const double whole = std::floor(x);
    if (whole > static_cast<double>(kInt32Max) || whole < static_cast<double>(kInt32Min))
        throw ArithmeticFault(std::string(what) + " leaves the 32-bit range");
    return static_cast<std::int32_t>(whole);
}

std::int32_t CheckedProduct(std::int32_t a, std::int32_t b, const char* what)
{
    // Multiplied in 64 bits, where two 32-bit factors cannot overflow.
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    if (product > kInt32Max || product < kInt32Min)
        throw ArithmeticFault(std::string(what) + " leaves the 32-bit range");
    return static_cast<std::int32_t>(product);
}

void CheckFinite(double x, const char* what)
{
    if (!std::isfinite(x))
        throw ArithmeticFault(std::string(what) + " is not finite");
}

// 4.5 times (6.5 lags plus the deadtime), or 30 times (deadtime plus scan interval as typed),
// in seconds, plus the half that rounds it half up.
double RunSeconds(const SetUpInputs& in)
{
    // E.g. a lag of 2 minutes and a deadtime of 1 minute give 14 × 270 + 0.5 = 3780.5, so 3780
    // seconds; an integrating deadtime of 1 minute with a 5 second scan gives 1950.5.
    return in.process == ProcessType::SelfRegulating ? (6.5 * in.Tau + in.Theta) * 4.5 * 60 + 0.5
                                                     : (60 * in.Theta + in.Ts) * 30 + 0.5;
}

} // namespace

void PrepareSimulationSetup(const SetUpInputs& in, SimulationSetup& setup)
{
    const bool selfRegulating = in.process == ProcessType::SelfRegulating;

    setup.ParamA = in.A;
    setup.ParamVD = in.VD;
    setup.ParamKD = in.KD;
    setup.ParamTfil = in.Tfil;
    setup.ParamTdf = in.Tdf;
    setup.ScanInterval = in.Ts;

    setup.RunLength = WholeInt32(RunSeconds(in), "RunLength");

    // The scan may not be shorter than a hundredth of the lag (deadtime), nor so short that one
    // run would overrun the deadtime buffer.
    const double hundredth = 0.01 * 60 * (selfRegulating ? in.Tau : in.Theta);
    if (hundredth > setup.ScanInterval)
        setup.ScanInterval = hundredth;
    const std::int32_t runSubSteps = CheckedProduct(setup.StepsPerScan, setup.RunLength, "5 x RunLength");
    const double bufferBound = static_cast<double>(runSubSteps) / (setup.DeadtimeBufferLength - 2);
    if (bufferBound > setup.ScanInterval)
        setup.ScanInterval = bufferBound;
    CheckFinite(setup.ScanInterval, "ScanInterval");
    if (setup.ScanInterval <= 0)
        throw ArithmeticFault("ScanInterval is not positive");

    // The deadtime in model sub-steps, usually fractional.
    setup.DeadtimeSteps = setup.StepsPerScan * in.Theta * 60 / setup.ScanInterval;
    CheckFinite(setup.DeadtimeSteps, "DeadtimeSteps");
    // One minus the fraction of DeadtimeSteps: e.g. 12.3 gives 0.7, which splits the input between
    // ModelB1 and ModelB2.
    const double weight = std::floor(setup.DeadtimeSteps) + (1 - setup.DeadtimeSteps);

    if (selfRegulating) {
        // A first-order lag over one sub-step (ModelStep in seconds over the lag in seconds);
        // ModelB1 and ModelB2 sum to 1 - ModelA.
        setup.model.ModelA = std::exp(-setup.ScanInterval / in.Tau / 60 / setup.StepsPerScan);
        setup.model.ModelB1 = (1 - setup.model.ModelA) * weight;
        setup.model.ModelB2 = (1 - weight) * (1 - setup.model.ModelA);
    } else {
        // The integrating model keeps its state, and ModelB1 and ModelB2 sum to 1.
        setup.model.ModelA = 1;
        setup.model.ModelB1 = weight;
        setup.model.ModelB2 = 1 - weight;
    }

    setup.ModelStep = setup.ScanInterval / setup.StepsPerScan;
    // Whole scans that fit the run; fewer than 1 when the scan is longer than the run.
    setup.ScanCount = WholeInt32(setup.RunLength / setup.ScanInterval, "ScanCount");

    const bool spChange = in.disturbance == DisturbanceType::ChangeSP;
    setup.SPStep = spChange ? 1 : 0;
    // A load change steps down, by 1 on a self-regulating process and by 0.01 on an integrating
    // one.
    setup.LoadStep = spChange ? 0 : (selfRegulating ? -1 : -0.01);
}

std::optional<RequestCheck> SetUpRefusal(const SetUpInputs& in, const SimulationSetup& setup)
{
    const bool selfRegulating = in.process == ProcessType::SelfRegulating;
    const double runSeconds = std::floor(RunSeconds(in));
    // Tested before the set-up, so an overlong run is refused instead of throwing in
    // CheckedProduct; the negated test also refuses a NaN.
    if (!(runSeconds * setup.StepsPerScan <= static_cast<double>(kInt32Max)))
        return selfRegulating ? RequestCheck{CheckForm::Refusal, {"Lag and deadtime are too long to simulate."}, "txtTau"}
                              : RequestCheck{CheckForm::Refusal, {"Deadtime and scan interval are too long to simulate."}, "txtTheta"};
    // A copy, so the caller's setup is left as it was.
    SimulationSetup run = setup;
    PrepareSimulationSetup(in, run);
    if (run.ScanCount < 1)
        return RequestCheck{CheckForm::Refusal,
                            {"Scan interval must be shorter than the", "simulated run of " + std::to_string(run.RunLength)
                                 + " seconds."},
                            "txtTs"};
    return std::nullopt;
}

} // namespace morvex
