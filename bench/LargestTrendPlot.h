#pragma once
// The largest trend plot: a lag too short to raise the scan interval, so the run's own bound sets
// it and the plot makes 83,998 model sub-steps (less what Int() drops).
#include "trend/sim/TrendPlotInputs.h"

namespace morvex {

inline TrendPlotInputs LargestTrendPlot()
{
    TrendPlotInputs in;
    in.Kp = 1;
    in.Theta = 1;
    in.Tau = 0.001;
    in.Ts = 0.1;
    in.Kc = 3;
    in.Ti = 4;
    in.Td = 0.4;
    in.EndTime = 100;
    in.PVupper = in.MVupper = 200;
    return in;
}

} // namespace morvex
