#pragma once
// A trend plot without its window: the set-up before the first scan and one controller scan with
// its model sub-steps. The window yields, reads its live inputs and draws between the calls.
#include "trend/sim/TrendNoise.h"
#include "trend/sim/TrendPlot.h"
#include "trend/sim/TrendPlotInputs.h"
#include "trend/sim/TrendPlotStop.h"
#include "trend/sim/TrendRunState.h"
#include "trend/sim/TrendTraces.h"

#include <cstdint>

namespace morvex {

// Converts the boxes into the run state and the plot's working values, calls the controller once
// (a bumpless start) and places the first point of every trace. The inputs have passed
// CheckTrendPlot. Resets the integral criteria; settling time and decay ratio stay.
TrendPlot SetUpTrendPlot(const TrendPlotInputs& in, const TrendLiveInputs& live, TrendRunState& s);

// Scan number i (from 1): decay tracking, the controller, the process input within the MV range,
// SubSteps model sub-steps with their trace segments, then the criteria of the scan. Anything but
// Ran ends the plot there: OutputNotFinite, with nothing moved or drawn, once the controller's
// output or error is no longer a finite number (a gain, noise or time near the largest number);
// CriteriaNotFinite, after the scan's sub-steps, with the criteria of the scans before.
TrendScanEnd RunTrendScan(std::int32_t i, TrendPlot& plot, TrendRunState& s, const TrendLiveInputs& live,
                  UniformGenerator& noise, TraceSink& sink);

} // namespace morvex
