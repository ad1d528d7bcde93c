#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// The PID is always the series lead-lag with the filter factor a, whatever the type item says.
void ABBMOD300controller(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    TrendStandardSeriesPID(s, a);
}

} // namespace morvex
