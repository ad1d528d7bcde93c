#include "trend/sim/TrendScan.h"

#include <algorithm>
#include <cmath>

namespace morvex {

namespace {

// Int() of a wide value, clamped into [lo, hi] before narrowing; no number at all gives lo.
std::int32_t ClampedInt(double x, std::int32_t lo, std::int32_t hi)
{
    if (!(x >= lo))
        return lo;
    if (x >= hi)
        return hi;
    return static_cast<std::int32_t>(std::floor(x));
}

double FromTimeUnits(double value, TimeUnits units)
{
    switch (units) {
    case TimeUnits::Minutes:
        return value;
    case TimeUnits::Repeats:
        return value == 0 ? 0 : 1 / value;
    case TimeUnits::Seconds:
        return value / 60;
    }
    return value;
}

// Ti and Td in minutes, ideal meaning. The units are undone before the parallel form: the box
// shows a parallel Ti as Ti/Kc converted to its units, so the other order would give Ti/Kc^2.
// Without a gain (0, or integral only, which empties the gain box) there is no parallel form.
void SetControllerTimes(const TrendPlotInputs& in, double Kc, TrendRunState& s)
{
    s.IntegralTime = FromTimeUnits(in.Ti, in.units.ti);
    s.DerivativeTime = FromTimeUnits(in.Td, in.units.td);
    if (in.parallel && Kc != 0 && in.actions != ActionsIncluded::Ionly) {
        s.IntegralTime *= Kc;
        s.DerivativeTime /= Kc;
    }
}

// Scan interval, sub-steps per scan and scan count. A run never has more than HistoryLength - 2
// sub-steps, so the dead-time line is never overwritten within one plot.
void SetTiming(const TrendPlotInputs& in, TrendPlot& plot, TrendRunState& s)
{
    const double lineSteps = s.HistoryLength - 2;
    const double runBound = s.BaseSubSteps * plot.PlotLength / lineSteps;
    s.ScanInterval = in.Ts;
    s.ScanInterval = std::max(s.ScanInterval, 0.01 * 60 * in.Tau);
    s.ScanInterval = std::max(s.ScanInterval, runBound);

    const double ratio = s.ScanInterval / plot.PlotLength;
    std::int32_t cap = ClampedInt(ratio * lineSteps, 1, s.HistoryLength - 2);
    // A scan interval set by the run bound leaves room for exactly the base sub-steps; the round
    // trip through the ratio can land a hair below and would truncate to one fewer.
    if (s.ScanInterval == runBound)
        cap = std::max(cap, s.BaseSubSteps);
    plot.SubSteps = s.BaseSubSteps;
    plot.SubSteps = std::max(plot.SubSteps, ClampedInt(200 * ratio, 0, s.HistoryLength - 2));
    plot.SubSteps = std::min(plot.SubSteps, cap);
    plot.ModelStep = s.ScanInterval / plot.SubSteps;
    plot.ScanCount = ClampedInt(plot.PlotLength / s.ScanInterval, 0, s.HistoryLength - 2);
}

// A dead time as long as the run or longer reads only the starting input: both delayed samples
// then lie beyond the write position, in the part of the line the set-up filled.
void SetModel(const TrendPlotInputs& in, TrendPlot& plot, TrendRunState& s)
{
    const double longest = s.HistoryLength - 2;
    s.DeadtimeSteps = std::min(60 * in.Theta * plot.SubSteps / s.ScanInterval, longest);
    plot.WholeDeadtimeSteps = ClampedInt(s.DeadtimeSteps, 0, s.HistoryLength - 2);
    plot.DeadtimeWeight = plot.WholeDeadtimeSteps + 1 - s.DeadtimeSteps;
    if (in.process == ProcessType::SelfRegulating) {
        plot.ModelA = std::exp(-s.ScanInterval / (60 * in.Tau * plot.SubSteps));
        plot.ModelB1 = plot.DeadtimeWeight * (1 - plot.ModelA);
        plot.ModelB2 = (1 - plot.DeadtimeWeight) * (1 - plot.ModelA);
    } else {
        plot.ModelA = 1;
        plot.ModelB1 = plot.DeadtimeWeight;
        plot.ModelB2 = 1 - plot.DeadtimeWeight;
    }
}

void SetInitialConditions(const TrendPlotInputs& in, TrendPlot& plot, TrendRunState& s)
{
    const bool selfRegulating = in.process == ProcessType::SelfRegulating;
    if (in.disturbance == DisturbanceType::ChangeSP) {
        s.TrendSP = s.TrendPV = plot.ProcessInput = plot.LoadStep = 0;
    } else if (selfRegulating) {
        s.TrendSP = s.TrendPV = plot.ProcessInput = 100;
        plot.LoadStep = -100;
    } else {
        s.TrendSP = s.TrendPV = 100;
        plot.ProcessInput = 0;
        plot.LoadStep = std::max(-1 / (in.Theta + s.ScanInterval / 60 + 0.0000001), -800.0);
    }
}

// The steady-state offset of a loop without integral action. An integrating loop without gain
// has no steady state under a load; no overshoot reads the value then.
double POnlyOffsetOf(const TrendPlotInputs& in, const TrendPlot& plot, const TrendRunState& s)
{
    if (in.actions != ActionsIncluded::Ponly && in.Ti != 0)
        return 0;
    const bool changeSP = in.disturbance == DisturbanceType::ChangeSP;
    if (in.process == ProcessType::SelfRegulating)
        return (changeSP ? 100 : -plot.LoadStep) / (s.LoopGain + 1);
    if (changeSP || s.LoopGain == 0)
        return 0;
    return -plot.LoadStep / s.LoopGain;
}

} // namespace

TrendPlot SetUpTrendPlot(const TrendPlotInputs& in, const TrendLiveInputs& live, TrendRunState& s)
{
    TrendPlot plot;
    s.HistoryLength = TrendRunState::HistoryCapacity;
    s.BaseSubSteps = 5;

    const double Kc = in.units.gain == GainUnits::PB ? 100 / in.Kc : in.Kc;
    s.LoopGain = Kc * in.Kp;
    SetControllerTimes(in, Kc, s);
    s.CoefA = in.A;
    s.CoefVD = in.VD;
    s.CoefKD = in.KD;
    s.CoefTfil = in.Tfil;
    s.CoefTdf = in.Tdf;
    s.CoefDiffGain = in.DiffGain;

    plot.PlotLength = PlotLengthSeconds(in);
    SetTiming(in, plot, s);
    SetModel(in, plot, s);
    SetInitialConditions(in, plot, s);
    plot.POnlyOffset = POnlyOffsetOf(in, plot, s);

    std::fill(s.InputHistory.begin() + 1, s.InputHistory.begin() + 1 + s.HistoryLength, plot.ProcessInput);
    s.HistoryIndex = 1;
    s.TrendPVLast = s.TrendPVFiltered = s.TrendPVFilteredLast = s.TrendPV;
    s.ControlErrorLast = s.TrendPVLast - s.TrendSP;
    s.MeasurementNoise = s.MeasurementNoiseLast = 0;
    s.SumPV = s.SumSP = s.SumError = 0;
    s.FilterStateLast = 0;

    CallTrendEmulation(live.system, s, live.algorithm);
    plot.ControllerOutputLast = s.ControllerOutput;
    SetOutputComponents(s);
    PlaceTraces(s.TraceYLast, s, s.InputHistory[s.HistoryIndex] - plot.LoadStep, in.PVlower, in.PVupper,
                in.MVlower, in.MVupper);

    s.MVClipped = s.PVClipped = false;
    plot.PVPeak = 0;
    plot.InputExtreme = in.disturbance == DisturbanceType::ChangeSP ? 0 : 100;
    s.SimTime = 0;
    s.TrendCriteria.IAE = s.TrendCriteria.ISE = s.TrendCriteria.ITAE = s.TrendCriteria.ITSE = 0;
    s.TrendXLast = 0;
    if (in.disturbance == DisturbanceType::ChangeSP)
        s.TrendSP = 100;
    return plot;
}

} // namespace morvex
