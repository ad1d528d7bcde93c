#include "model/ContronicControllerStep.h"
#include "trend/sim/ControlSystemEmulations.h"
#include "trend/sim/TrendControllerFrame.h"

namespace morvex {

// Series whatever the type item says, with a lead-lag of its own: lag Td/VD and lead Td + Td/VD,
// that is the input plus its derivative filtered by Td/VD.
void ContronicController(TrendRunState& s, const TrendAlgorithm& a)
{
    BeginTrendScan(s);
    if (CommonTrendBranch(s, a))
        return;
    TrendSeriesPID(s, a, ContronicLag(s.DerivativeTime, s.CoefVD), ContronicLead(s.DerivativeTime, s.CoefVD));
}

} // namespace morvex
