#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// Series, proportional on the error and derivative on the PV whatever the items say; the
// derivative is lagged by the fixed Tdf seconds.
void ValmetController(TrendRunState& s, const TrendAlgorithm& a)
{
    const TrendAlgorithm fixed{AlgorithmType::Interactive, ActionBasis::OnError, ActionBasis::OnPV, a.actions};
    BeginTrendScan(s);
    if (CommonTrendBranch(s, fixed))
        return;
    TrendSeriesPID(s, fixed, s.CoefTdf, 60 * s.DerivativeTime);
}

} // namespace morvex
