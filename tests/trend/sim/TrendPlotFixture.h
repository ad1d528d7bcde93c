#pragma once
// A whole trend plot without its window: the defaults of a self-regulating standard loop that
// tests change, and a run that keeps what the window would draw.
#include "trend/sim/TrendCriteria.h"
#include "trend/sim/TrendScan.h"

#include <memory>
#include <vector>

namespace morvex {

struct TrendPlotCase {
    TrendPlotInputs in;
    TrendLiveInputs live;

    TrendPlotCase()
    {
        in.Kp = 1;
        in.Theta = 1;
        in.Tau = 4;
        in.Ts = 6;
        in.Kc = 3;
        in.Ti = 4;
        in.Td = 0.4;
        in.A = 0.1;
        in.EndTime = 121.5;
        in.PVupper = in.MVupper = 200;
        live.algorithm = {AlgorithmType::NonInteractive, ActionBasis::OnPV, ActionBasis::OnPV, ActionsIncluded::PID};
    }

    void setActions(ActionsIncluded actions)
    {
        in.actions = actions;
        live.algorithm.actions = actions;
    }

    void setProcess(ProcessType process)
    {
        in.process = live.process = process;
    }

    void setDisturbance(DisturbanceType disturbance)
    {
        in.disturbance = live.disturbance = disturbance;
    }
};

struct RecordingSink : TraceSink {
    struct Segment {
        double xLast, x;
        TracePositions yLast, y;
    };
    std::vector<Segment> segments;
    int scans = 0;

    void beginScan() override { ++scans; }
    void segment(double xLast, const TracePositions& yLast, double x,
                 const TracePositions& y) override
    {
        segments.push_back({xLast, x, yLast, y});
    }
};

struct TrendPlotRun {
    std::unique_ptr<TrendRunState> state = std::make_unique<TrendRunState>();
    TrendPlot plot;
    RecordingSink sink;
    TrendScanEnd end = TrendScanEnd::Ran; // why the run ended before its last scan

    // Runs every scan; returns the run for its state, plot and segments.
    void run(const TrendPlotCase& c, UniformGenerator noise = {})
    {
        plot = SetUpTrendPlot(c.in, c.live, *state);
        for (std::int32_t i = 1; i <= plot.ScanCount && end == TrendScanEnd::Ran; ++i)
            end = RunTrendScan(i, plot, *state, c.live, noise, sink);
    }
};

} // namespace morvex
