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
    const double Td = s.DerivativeTime;
    TrendSeriesPID(s, a, 60 * Td / s.CoefVD, 60 * Td * (1 + 1 / s.CoefVD));
}

} // namespace morvex
