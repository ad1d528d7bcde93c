#include "model/ModelRun.h"

#include "model/ArithmeticFault.h"
#include "model/ControllerSteps.h"
#include "model/RunPenalties.h"
#include "model/ScanCriterion.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace morvex {

namespace {

// Taken from the trial as it arrives, before the floor.
double POnlyOffsetOf(const ModelRunInputs& inputs, double KcTrial)
{
    if (inputs.settings.controller.actions != ActionsIncluded::Ponly
        || inputs.settings.process != ProcessType::SelfRegulating)
        return 0;
    const double divisor = 1 + inputs.Kp * KcTrial;
    if (divisor == 0)
        throw ArithmeticFault("Division by zero: 1 + Kp*Kc is 0");
    return 1 / divisor;
}

void RaiseToFloor(double& trial)
{
    if (trial <= 0)
        trial = 0.01;
}

// Int(DeadtimeSteps), the whole sub-steps of the dead time, as long as both delayed outputs lie
// on the line.
std::int32_t WholeDeadtimeSteps(const SimulationSetup& setup)
{
    if (!(setup.DeadtimeSteps >= 0 && setup.DeadtimeSteps < setup.DeadtimeBufferLength + 1.0))
        throw ArithmeticFault("Index out of range: the dead time is longer than the dead-time line");
    return static_cast<std::int32_t>(setup.DeadtimeSteps);
}

// A run writes cells 2 to S + 1 of the dead-time line, one per sub-step, and reads the cells n
// and n + 1 sub-steps behind the one just written. While its writes stay below the line's end and
// n is at most the line's length less 2, a read that reaches back before the run's start lands on
// cell 1 or wraps onto a cell that the run writes only later: with the whole line cleared, such a
// read finds 0, the output before the run. The run then reads 0 there instead, taking it from cell
// 1, which it never writes, where a scan straddles the run's start; that one cell is all it
// clears. A set-up beyond these bounds, which the search never prepares, clears the whole line and
// wraps its reads.
bool ReadsWrap(const SimulationSetup& setup, std::int32_t n)
{
    const std::int64_t subSteps = static_cast<std::int64_t>(setup.ScanCount) * setup.StepsPerScan;
    return subSteps + 1 > setup.DeadtimeBufferLength || n > setup.DeadtimeBufferLength - 2;
}

// Everything of the state that a run reads before writing it; the controller output, the error
// and the filter state are always written first.
void ResetForRun(SimulationState& state, std::int32_t lineLength, bool readsWrap)
{
    if (state.DeadtimeBuffer.size() != static_cast<std::size_t>(lineLength) + 1)
        throw std::invalid_argument("The simulation state was made for another dead-time line length");
    if (readsWrap)
        std::fill(state.DeadtimeBuffer.begin() + 1, state.DeadtimeBuffer.end(), 0.0);
    else
        state.DeadtimeBuffer[1] = 0;
    state.DeadtimeBufferIndex = 1;
    ControllerState& c = state.controller;
    c.PV = c.PVLast = c.PVFiltered = c.PVFilteredLast = 0;
    c.ControlErrorLast = 0;
    c.FilterStateLast = 0;
    c.SumPV = c.SumSP = c.SumError = 0;
}

ControllerParameters ParametersOf(const ModelRunInputs& inputs, const SimulationSetup& setup, double Kc, double Ti,
                                  double Td)
{
    ControllerParameters p;
    p.form = inputs.settings.controller;
    p.Kc = Kc;
    p.Ti = Ti;
    p.Td = Td;
    p.Kp = inputs.Kp;
    p.ScanInterval = setup.ScanInterval;
    p.SP = setup.SPStep;
    p.ParamA = setup.ParamA;
    p.ParamVD = setup.ParamVD;
    p.ParamKD = setup.ParamKD;
    p.ParamTfil = setup.ParamTfil;
    p.ParamTdf = setup.ParamTdf;
    p.DiffGain = inputs.DiffGain;
    return p;
}

// Above what a run that stays in range scores in practice, and ordered among diverging runs by how
// early they diverge: a run that leaves the range of a double at scan k after charging
// `chargedBefore` has left it a fraction log(chargedBefore)/log(largest double) of a scan earlier,
// since the clamp charge of its last scans grows with the output. So the search walks towards
// later divergence, out of the diverging region, instead of seeing one flat value.
double DivergedPenalty(std::int32_t k, std::int32_t scanCount, double chargedBefore)
{
    const double earlier = chargedBefore > 1 ? std::min(1.0, std::log(chargedBefore) / std::log(DBL_MAX)) : 0;
    const double scansLeft = scanCount - k + earlier;
    return InfeasiblePenalty * (1 + scansLeft / std::max(scanCount, 1));
}

// A value at a clamp is left alone; beyond it, the value is clamped and charged per unit.
double Clamp(double value, double min, double max, double& penalty)
{
    if (value < min) {
        penalty += PenaltyPerUnit * (min - value);
        value = min;
    }
    if (value > max) {
        penalty += PenaltyPerUnit * (value - max);
        value = max;
    }
    return value;
}

// What the scan loop reads, gathered once per run.
struct ScanLoop {
    const SimulationSetup& setup;
    std::optional<TuningCriterion> criterion;
    bool selfRegulating;
    bool changeSP;
    bool settling;
    double settlingBand;
    std::int32_t n;
    bool readsWrap;
};

struct ScanMeasures {
    double penalty = 0;
    double MVovershoot = 0;
    double PVovershoot = 0;
    std::int32_t divergedAt = 0; // the scan whose output left the range of a double
};

// Calls f with both flags as compile-time constants, so that the code f compiles for each
// combination tests neither flag again.
template <typename F>
void WithFlags(bool first, bool second, F&& f)
{
    if (first) {
        if (second)
            f(std::true_type{}, std::true_type{});
        else
            f(std::true_type{}, std::false_type{});
    } else if (second) {
        f(std::false_type{}, std::true_type{});
    } else {
        f(std::false_type{}, std::false_type{});
    }
}

// The scans of one run with the step of one control system, compiled once per step with the step
// and everything the loop calls inlined, and once more per process type and per whether the
// settling time is scored: the loop then runs over locals and tests no setting per sub-step.
template <ControllerStep Step>
[[gnu::flatten]] ScanMeasures RunScans(const ScanLoop& loop, const ControllerParameters& params, SimulationState& state)
{
    // Copies that can live in registers: through the references, every write to the line might
    // change them.
    const SimulationSetup setup = loop.setup;
    const ControllerParameters p = params;
    ControllerState c = state.controller;

    const std::int32_t lineLength = setup.DeadtimeBufferLength;
    const std::int32_t n = loop.n;
    const bool readsWrap = loop.readsWrap;
    const bool changeSP = loop.changeSP;
    const double settlingBand = loop.settlingBand;
    const std::optional<TuningCriterion> criterion = loop.criterion;
    const double ts = setup.ScanInterval;
    const double SP = setup.SPStep;
    const double load = setup.LoadStep;
    const double A = setup.model.ModelA;
    const double B1 = setup.model.ModelB1;
    const double B2 = setup.model.ModelB2;
    const double runLength = setup.RunLength;

    double* const line = state.DeadtimeBuffer.data();
    std::int32_t index = state.DeadtimeBufferIndex;
    double penalty = 0;
    double MVovershoot = 0;
    double PVovershoot = 0;
    std::int32_t divergedAt = 0;

    try {
        WithFlags(loop.selfRegulating, loop.settling, [&](auto selfRegulating, auto settling) {
            for (std::int32_t k = 1; k <= setup.ScanCount; ++k) {
                Step(p, c);
                if (!std::isfinite(c.ControllerOutput)) {
                    divergedAt = k;
                    break;
                }
                const double u = Clamp(c.ControllerOutput, setup.OutputMin, setup.OutputMax, penalty);
                c.ControllerOutput = u;
                double PV = Clamp(c.PV, setup.PVMin, setup.PVMax, penalty);
                const double e = c.ControlError;
                c.ControlErrorLast = e;
                c.PVLast = PV;
                c.PVFilteredLast = c.PVFiltered;
                // The output is the same at every sub-step of the scan, so one test of it covers them all.
                if (setup.StepsPerScan >= 1) {
                    if (changeSP) {
                        if (u > MVovershoot)
                            MVovershoot = u;
                    } else if (-u > MVovershoot) {
                        MVovershoot = -u;
                    }
                }

                // x1 and x2 are the outputs n and n + 1 sub-steps behind the one just written.
                const auto subStep = [&](std::int32_t j, double delayed1, double delayed2) {
                    const double x1 = delayed1 - load;
                    const double x2 = delayed2 - load;
                    if constexpr (selfRegulating)
                        PV = A * PV + B1 * x1 + B2 * x2;
                    else
                        PV = A * PV + (B1 * x1 + B2 * x2) * setup.ModelStep / 60;
                    if (PV > PVovershoot)
                        PVovershoot = PV;
                    // The last sub-step outside the band decides: its time in minutes plus the scan's error.
                    if constexpr (settling) {
                        if (std::abs(PV - SP) >= settlingBand)
                            penalty = (k + static_cast<double>(j) / setup.StepsPerScan) * ts / 60 + std::abs(e);
                    }
                };
                double* const at = line + index;
                if (!readsWrap && index > n) {
                    // Every read of the scan lies on cells the run has written.
                    for (std::int32_t j = 1; j <= setup.StepsPerScan; ++j) {
                        at[j] = u;
                        subStep(j, at[j - n], at[j - n - 1]);
                    }
                    index += setup.StepsPerScan;
                } else if (!readsWrap && index + setup.StepsPerScan <= n + 1) {
                    // Every read of the scan reaches back before the run: the output there is 0.
                    for (std::int32_t j = 1; j <= setup.StepsPerScan; ++j) {
                        at[j] = u;
                        subStep(j, 0.0, 0.0);
                    }
                    index += setup.StepsPerScan;
                } else {
                    for (std::int32_t j = 1; j <= setup.StepsPerScan; ++j) {
                        if (++index > lineLength)
                            index -= lineLength;
                        line[index] = u;
                        std::int32_t i1 = index - n;
                        if (i1 < 1)
                            i1 = readsWrap ? i1 + lineLength : 1;
                        std::int32_t i2 = index - n - 1;
                        if (i2 < 1)
                            i2 = readsWrap ? i2 + lineLength : 1;
                        subStep(j, line[i1], line[i2]);
                    }
                }
                c.PV = PV;
                penalty += CriterionOfScan(criterion, e, k, ts, runLength);
            }
        });
    } catch (const ArithmeticFault&) {
        state.controller = c; // left as the fault found it
        throw;
    }
    state.controller = c;
    state.DeadtimeBufferIndex = index;
    return {penalty, MVovershoot, PVovershoot, divergedAt};
}

using ScanLoopOfStep = ScanMeasures (*)(const ScanLoop&, const ControllerParameters&, SimulationState&);

template <std::size_t... system>
constexpr std::array<ScanLoopOfStep, sizeof...(system)> ScanLoopsOf(std::index_sequence<system...>)
{
    return {&RunScans<StepOfSystem[system]>...};
}

// In the order of ControlSystemType, as the steps.
constexpr auto ScanLoopOfSystem = ScanLoopsOf(std::make_index_sequence<StepOfSystem.size()>{});

} // namespace

ModelRunResult ModelRun(const ModelRunInputs& inputs, const SimulationSetup& setup, const SearchLimits& limits,
                        double& KcTrial, double& TiTrial, double& TdTrial, SimulationState& state)
{
    const TuningSettings& settings = inputs.settings;
    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    const bool changeSP = settings.disturbance == DisturbanceType::ChangeSP;

    const double G = POnlyOffsetOf(inputs, KcTrial);
    state.POnlyOffset = G;
    state.MVovershootLimit = (inputs.MVovershootMax / 100 + 1) * (1 - G);
    state.PVovershootLimit = (inputs.PVovershootMax / 100 + 1) * (1 - G);
    RaiseToFloor(KcTrial);
    RaiseToFloor(TiTrial);
    RaiseToFloor(TdTrial);

    const std::int32_t n = WholeDeadtimeSteps(setup);
    const bool readsWrap = ReadsWrap(setup, n);
    ResetForRun(state, setup.DeadtimeBufferLength, readsWrap);

    const ControllerParameters params = ParametersOf(inputs, setup, KcTrial, TiTrial, TdTrial);
    const ScanLoop loop{setup,
                        settings.criterion,
                        selfRegulating,
                        changeSP,
                        settings.criterion == TuningCriterion::SettlingTime,
                        (100 - inputs.SettlingPercentage) / 100,
                        n,
                        readsWrap};
    const ScanMeasures scans = ScanLoopOfSystem.at(static_cast<std::size_t>(settings.system))(loop, params, state);
    double penalty = scans.penalty;
    double MVovershoot = scans.MVovershoot;
    const double PVovershoot = scans.PVovershoot;
    if (scans.divergedAt > 0)
        return {DivergedPenalty(scans.divergedAt, setup.ScanCount, penalty), MVovershoot, PVovershoot, G};

    if (!selfRegulating && !changeSP)
        MVovershoot *= 100;
    AddOvershootPenalties(penalty, settings.process, settings.disturbance, MVovershoot, PVovershoot,
                          state.MVovershootLimit, state.PVovershootLimit);
    if (inputs.RangePenalties)
        AddRangePenalties(penalty, settings.controller.actions, KcTrial, TiTrial, TdTrial, limits);
    if (!std::isfinite(penalty))
        penalty = DivergedPenalty(setup.ScanCount, setup.ScanCount, penalty);
    return {penalty, MVovershoot, PVovershoot, G};
}

} // namespace morvex
