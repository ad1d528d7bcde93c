#pragma once
// The ideal PID whose derivative passes a lag of its own, shared by Emerson (lag a*Td) and Melody
// (lag Td/VD).
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

inline void TrendFilteredIdealPID(TrendRunState& s, const TrendAlgorithm& a, double lag)
{
    s.FilterState = FilteredDerivativeStep(s.FilterStateLast, TrendDerivativeChange(s, a.derivative), s.ScanInterval,
                                           lag, 60 * s.DerivativeTime);
    s.FilterStateLast = s.FilterState;
    TrendIdealPIDWith(s, a.proportional, s.FilterState);
}

} // namespace morvex
