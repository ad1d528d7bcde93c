#include "model/ModelRun.h"

#include "model/ArithmeticFault.h"
#include "model/ControllerSteps.h"
#include "model/RunPenalties.h"
#include "model/ScanCriterion.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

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

// Everything of the state that a run reads before writing it; the controller output, the error
// and the filter state are always written first.
void ResetForRun(SimulationState& state, std::int32_t lineLength)
{
    if (state.DeadtimeBuffer.size() != static_cast<std::size_t>(lineLength) + 1)
        throw std::invalid_argument("The simulation state was made for another dead-time line length");
    std::fill(state.DeadtimeBuffer.begin() + 1, state.DeadtimeBuffer.end(), 0.0);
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

// Above what a run that stays in range scores in practice, and ordered among diverging runs by how early
// they diverge: a run that leaves the range of a double at scan k after charging `chargedBefore`
// has left it a fraction log(chargedBefore)/log(largest double) of a scan earlier, since the clamp
// charge of its last scans grows with the output. So the search walks towards later divergence,
// out of the diverging region, instead of seeing one flat value.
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

    const std::int32_t lineLength = setup.DeadtimeBufferLength;
    const std::int32_t n = WholeDeadtimeSteps(setup);
    ResetForRun(state, lineLength);

    const ControllerParameters params = ParametersOf(inputs, setup, KcTrial, TiTrial, TdTrial);
    const ControllerStep step = ControllerStepFor(settings.system);
    ControllerState& c = state.controller;
    double* const line = state.DeadtimeBuffer.data();
    std::int32_t index = state.DeadtimeBufferIndex;

    const double ts = setup.ScanInterval;
    const double SP = setup.SPStep;
    const double load = setup.LoadStep;
    const double A = setup.model.ModelA;
    const double B1 = setup.model.ModelB1;
    const double B2 = setup.model.ModelB2;
    const double runLength = setup.RunLength;
    const bool settling = settings.criterion == TuningCriterion::SettlingTime;
    const double settlingBand = (100 - inputs.SettlingPercentage) / 100;

    double penalty = 0;
    double MVovershoot = 0;
    double PVovershoot = 0;
    std::int32_t divergedAt = 0; // the scan whose output left the range of a double

    for (std::int32_t k = 1; k <= setup.ScanCount; ++k) {
        step(params, c);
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

        for (std::int32_t j = 1; j <= setup.StepsPerScan; ++j) {
            if (++index > lineLength)
                index -= lineLength;
            line[index] = u;
            std::int32_t i1 = index - n;
            if (i1 < 1)
                i1 += lineLength;
            std::int32_t i2 = index - n - 1;
            if (i2 < 1)
                i2 += lineLength;
            const double x1 = line[i1] - load;
            const double x2 = line[i2] - load;
            if (selfRegulating)
                PV = A * PV + B1 * x1 + B2 * x2;
            else
                PV = A * PV + (B1 * x1 + B2 * x2) * setup.ModelStep / 60;

            if (changeSP) {
                if (u > MVovershoot)
                    MVovershoot = u;
            } else if (-u > MVovershoot) {
                MVovershoot = -u;
            }
            if (PV > PVovershoot)
                PVovershoot = PV;
            // The last sub-step outside the band decides: its time in minutes plus the scan's error.
            if (settling && std::abs(PV - SP) >= settlingBand)
                penalty = (k + static_cast<double>(j) / setup.StepsPerScan) * ts / 60 + std::abs(e);
        }
        c.PV = PV;
        penalty += CriterionOfScan(settings.criterion, e, k, ts, runLength);
    }
    state.DeadtimeBufferIndex = index;

    if (divergedAt > 0)
        return {DivergedPenalty(divergedAt, setup.ScanCount, penalty), MVovershoot, PVovershoot, G};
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
