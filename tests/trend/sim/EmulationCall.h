#pragma once
// One controller call as the plot makes it: the emulation, then the "Last" values shifted.
#include "trend/sim/TrendEmulation.h"

namespace morvex {

inline void CallAndShift(ControlSystemType system, TrendRunState& s, const TrendAlgorithm& algorithm)
{
    CallTrendEmulation(system, s, algorithm);
    s.ControlErrorLast = s.ControlError;
    s.TrendPVLast = s.TrendPV;
    s.TrendPVFilteredLast = s.TrendPVFiltered;
    s.MeasurementNoiseLast = s.MeasurementNoise;
}

} // namespace morvex
