#include "trend/sim/TrendScan.h"

#include "trend/sim/TrendCriteria.h"

#include <cmath>

namespace morvex {

namespace {

void ShiftLastValues(TrendPlot& plot, TrendRunState& s)
{
    s.ControlErrorLast = s.ControlError;
    s.TrendPVLast = s.TrendPV;
    s.TrendPVFilteredLast = s.TrendPVFiltered;
    s.MeasurementNoiseLast = s.MeasurementNoise;
    plot.ControllerOutputLast = s.ControllerOutput;
}

// The process input follows the change of the output, so an input held at a limit stays there
// until the output turns back.
void MoveProcessInput(TrendPlot& plot, TrendRunState& s, const TrendLiveInputs& live)
{
    plot.ProcessInput += s.ControllerOutput - plot.ControllerOutputLast;
    SetOutputComponents(s);
    if (plot.ProcessInput < live.MVlower + plot.LoadStep) {
        plot.ProcessInput = live.MVlower + plot.LoadStep;
        s.MVClipped = true;
    }
    if (plot.ProcessInput > live.MVupper + plot.LoadStep) {
        plot.ProcessInput = live.MVupper + plot.LoadStep;
        s.MVClipped = true;
    }
}

// The process value one sub-step on: the input enters the dead-time line, the model reads it
// back Int(DeadtimeSteps) and one more sub-steps later, weighted between the two.
void AdvanceModel(const TrendPlot& plot, TrendRunState& s, const TrendLiveInputs& live)
{
    if (++s.HistoryIndex > s.HistoryLength)
        s.HistoryIndex -= s.HistoryLength;
    s.InputHistory[s.HistoryIndex] = plot.ProcessInput;
    std::int32_t k1 = s.HistoryIndex - plot.WholeDeadtimeSteps;
    std::int32_t k2 = k1 - 1;
    if (k1 < 1)
        k1 += s.HistoryLength;
    if (k2 < 1)
        k2 += s.HistoryLength;
    const double u1 = s.InputHistory[k1] - plot.LoadStep;
    const double u2 = s.InputHistory[k2] - plot.LoadStep;
    if (live.process == ProcessType::SelfRegulating)
        s.TrendPV = plot.ModelA * s.TrendPV + plot.ModelB1 * u1 + plot.ModelB2 * u2;
    else
        s.TrendPV = plot.ModelA * s.TrendPV + plot.ModelStep * (plot.ModelB2 * u2 + plot.ModelB1 * u1) / 60;
    // The range bounds the process itself, not only its trace.
    if (s.TrendPV < live.PVlower) {
        s.TrendPV = live.PVlower;
        s.PVClipped = true;
    }
    if (s.TrendPV > live.PVupper) {
        s.TrendPV = live.PVupper;
        s.PVClipped = true;
    }
}

void KeepExtremes(TrendPlot& plot, const TrendRunState& s, const TrendLiveInputs& live)
{
    if (live.disturbance == DisturbanceType::ChangeSP) {
        if (plot.ProcessInput > plot.InputExtreme)
            plot.InputExtreme = plot.ProcessInput;
    } else if (plot.ProcessInput < plot.InputExtreme) {
        plot.InputExtreme = plot.ProcessInput;
    }
    if (s.TrendPV > plot.PVPeak)
        plot.PVPeak = s.TrendPV;
}

} // namespace

TrendScanEnd RunTrendScan(std::int32_t i, TrendPlot& plot, TrendRunState& s, const TrendLiveInputs& live,
                  UniformGenerator& noise, TraceSink& sink)
{
    TrackDecay(plot, s.TrendPV);
    CallTrendEmulation(live.system, s, live.algorithm);
    // Past this point no limit holds an undefined input, and every criterion would become one.
    if (!std::isfinite(s.ControllerOutput) || !std::isfinite(s.ControlError))
        return TrendScanEnd::OutputNotFinite;
    MoveProcessInput(plot, s, live);
    ShiftLastValues(plot, s);

    sink.beginScan();
    for (std::int32_t j = 1; j <= plot.SubSteps; ++j) {
        AdvanceModel(plot, s, live);
        s.MeasurementNoise = live.noiseOn ? NormalDeviate(noise) * live.noiseStandardDeviation : 0;
        s.SimTime += plot.ModelStep;
        s.TrendX = TrendPictureWidth * s.SimTime / plot.PlotLength;
        PlaceTraces(s.TraceY, s, plot.ProcessInput - plot.LoadStep, live.PVlower, live.PVupper, live.MVlower,
                    live.MVupper);
        sink.segment(s.TrendXLast, s.TraceYLast, s.TrendX, s.TraceY);
        s.TrendXLast = s.TrendX;
        s.TraceYLast = s.TraceY;
        KeepExtremes(plot, s, live);
    }
    sink.endScan();

    if (!AddScanCriteria(i, plot, s, live.settlingPercentage))
        return TrendScanEnd::CriteriaNotFinite;
    return TrendScanEnd::Ran;
}

} // namespace morvex
