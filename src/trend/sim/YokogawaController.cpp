#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// The standard ideal PID with its derivative on the measured PV whatever the type and
// derivative items say.
void YokogawaController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    TrendIdealPID(s, {AlgorithmType::NonInteractive, a.proportional, ActionBasis::OnPV, a.actions});
}

} // namespace morvex
